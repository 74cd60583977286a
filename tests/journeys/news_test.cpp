// The news that waits at a login.
#include "support/game_test.h"

namespace vantor::test {
namespace {

// The tests credit a gift or add entries to the login reply, bring the list up by a login or a
// return to the foreground, and close it in different ways. chainHasEnded then tells whether the
// steps behind the list have run to their end.
class News : public BilingualGameTest {
protected:
    /// The next login brings these entries ahead of the server's own.
    void addServerNews(const std::string& entries) {
        host.tamper = [entries](const Request& request, std::string& reply) {
            // Position 1 is just behind the opening brace, so the entries become the first member
            // of the reply and the comma joins them to the rest. The hook is not cleared, so each
            // later login in the test gets them too.
            if (request.script == "login.php")
                reply.insert(1, R"("news":[)" + entries + "],");
        };
    }
    static std::string entry(const char* title, const char* link) {
        return format(R"({"title":"%s","msg":"Words","button":"Look","alert":"Sure?","link":"%s"})", title,
                      link);
    }
    // The gift is credited while the game is in the background, so that the return finds it. Zeros
    // bring the game back with nothing new.
    void comeBackTo(int dollars, int coins) {
        goToBackground();
        host.server->creditOffer(core().player->userId, dollars, coins);
        comeToForeground();
    }
    // A list that is still open counts as unfinished, whatever the two flags say.
    static bool chainHasEnded() { return !core().isStartingUp && !core().isWakingUp && !house().newsHUD; }
};
IN_BOTH_LANGUAGES(News);

TEST_P(News, IsCollectedSinglyAndAllAtOnce) {
    const std::string id = addSavedStar({.name = "Ann"});
    host.server->creditOffer(id, 2, 150);
    launch();
    logIn("Ann");
    // The 2 dollars and the 150 coins take one tap each. With nothing left to collect the button
    // for all is gone, but the chain waits until the tick closes the list.
    tap("News_CollectButton");
    tap("News_CollectButton");
    EXPECT_EQ(core().player->coins, 150);
    EXPECT_FALSE(hasButton("News_CollectAllButton"));
    EXPECT_TRUE(core().isStartingUp);
    tap("shop_icon_tick.png");
    EXPECT_TRUE(chainHasEnded());

    // The fame of the last gift brings a level-up over the list.
    addServerNews(entry("One", "https://example.org") + "," + entry("Two", "1") + "," + entry("Three", "") +
                  "," + entry("Four", "10"));
    comeBackTo(0, 100);
    picture("news");
    // "Two" pays coins, dollars and fame: all three stay inside the screen.
    ASSERT_TRUE(showsPicture("fame_star.png"));
    for (const Sprite* star : spritesShowing("fame_star.png")) {
        const Rect box = screenBox(*star);
        EXPECT_LE(box.x + box.width, 470);
    }
    tap("Look");
    answerAlert(AlertId::newsLink, confirmButton);
    EXPECT_THAT(host.calls, testing::Contains("param link https://example.org"));
    tap("arrow_down.png");
    EXPECT_TRUE(shows("Four"));
    tap("News_CollectButton");
    tap("Generic_Continue");
    tap("News_CollectAllButton");
    tap("shop_icon_tick.png");
    EXPECT_TRUE(chainHasEnded());
    // 150 coins from the launch and 100 from the return make 250; the other 11 came with the rest
    // of what was collected. The server is asked, so the sum is the saved one and not just the one
    // on the screen.
    EXPECT_EQ(askServer("getPlayer.php")[0]["coins"].integer(), 261);
}

TEST_P(News, HoweverItClosesTheChainEndsAndOnlyAYesGivesRewardsUp) {
    enterHouse();
    comeBackTo(0, 100);
    pressBack();
    EXPECT_TRUE(chainHasEnded());

    comeBackTo(0, 20);
    goToBackground();
    EXPECT_TRUE(chainHasEnded());
    comeToForeground();
    tap("News_CollectAllButton");
    // 100 from the first return and 20 from the second: neither the back key nor the background
    // gave anything up.
    EXPECT_EQ(core().player->coins, 120);
    touch({440, 283});
    tapAt({440, 283});
    EXPECT_TRUE(chainHasEnded());

    comeBackTo(0, 3);
    tap("shop_icon_tick.png");
    answerAlert(AlertId::newsNotCollected, confirmButton);
    // The yes gave the 3 coins up for good. This return credits nothing, so the chain ends with no
    // list to close, and the star still has 120 coins and not 123.
    comeBackTo(0, 0);
    EXPECT_TRUE(chainHasEnded());
    EXPECT_EQ(core().player->coins, 120);
}

} // namespace
} // namespace vantor::test
