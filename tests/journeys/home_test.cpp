// The screens of the own house: the dock, objectives, level-ups, purchases, settings, the profile, the
// screenshot, help and credits.
#include "engine/sound_engine.h"
#include "engine/sprite.h"
#include "foundation/platform/native_entries.h"
#include "hud/home/fame_level_pop_up_layer.h"
#include "hud/home/menu_hud_layer.h"
#include "support/game_test.h"

namespace vantor::test {
namespace {

using testing::Contains;
using testing::Not;

// Opening the profile completes objective 300. Once 300 is paid it stops being active and 301
// takes its place, so the two ids have to stay a consecutive pair.
constexpr const char* profileObjective = "300";
constexpr const char* friendsProfileObjective = "301";

class Home : public BilingualGameTest {
protected:
    // A point instead of a picture name, because on the settings screen a tap on
    // shop_icon_cross.png by name lands on the cross beside the address.
    static constexpr Point closeButton{440, 283};
    // Tabs are counted from 0, so this is the fourth one, the tab in which objective 300 is
    // listed.
    static constexpr int specialTab = 3;

    // The button wears one of two pictures, so the test looks for the "new" one first and falls
    // back to the plain one.
    void openObjectives() {
        tap(hasButton("objective_PA_new.png") ? "objective_PA_new.png" : "objective_PA.png");
    }
    // An id that is not in the list counts as inactive. A false result therefore does not prove
    // that the objective exists, and a lookup by find() is needed where that matters.
    static bool isActive(const char* objective) {
        const Objective* found = core().objectives.find(objective);
        return found && found->active;
    }
    // Searches the whole screen, not one tab, so the answer means something only while the
    // objectives screen is open on the tab in question.
    static bool inTab(const std::string& description) { return shows(description); }
    // Asks the server instead of reading core().player, so a reward that was added in the game but
    // never sent makes the comparison fail.
    int storedCoins() { return askServer("getPlayer.php")[0]["coins"].integer(); }
    int storedDollars() { return askServer("getPlayer.php")[0]["dollars"].integer(); }
};
IN_BOTH_LANGUAGES(Home);

TEST_P(Home, AnObjectiveIsAnnouncedPaidOnceAndFollowedBySuccessor) {
    enterHouse({.fame = 15, .coins = 100});
    // A copy, because its rewards and description are still compared after the payment and after a
    // new login, when the list may hold other values.
    const Objective profile = *core().objectives.find(profileObjective);
    const std::string description = inPlayersLanguage(profile.description, profile.descriptionFr);

    openObjectives();
    EXPECT_FALSE(inTab(description)) << "the shop tab opens first";
    picture("objectives");
    tap("objective_tab.png", specialTab);
    EXPECT_TRUE(inTab(description));
    tap("shop_icon_cross.png");

    // Opening the profile completes the objective, and the pop-up comes before the profile.
    // Continue pays the reward and lets the profile through, which is why characterHUD is checked
    // only after that tap.
    tap("hud_bar_star_empty.png");
    ASSERT_TRUE(house().objectiveCompletedHUD);
    EXPECT_TRUE(shows(description));
    picture("objective-completed");
    tap("Generic_Continue");
    EXPECT_FALSE(house().objectiveCompletedHUD);
    EXPECT_EQ(core().player->coins, 100 + profile.rewardCoins);
    EXPECT_EQ(core().player->famePoints, 15 + profile.rewardFame);
    EXPECT_TRUE(house().characterHUD) << "the profile comes back after the pop-up";
    picture("character");

    // Seeing the profile again pays nothing more, nor does the next login.
    tap("shop_icon_cross.png");
    tap("hud_bar_star_empty.png");
    EXPECT_FALSE(house().objectiveCompletedHUD);
    tap("shop_icon_cross.png");
    EXPECT_FALSE(isActive(profileObjective));
    EXPECT_TRUE(isActive(friendsProfileObjective));
    // The new login reads everything back from the server: the coins must show one reward, 300
    // must stay inactive and 301 must still be active.
    logInAgain();
    EXPECT_EQ(storedCoins(), 100 + profile.rewardCoins);
    EXPECT_FALSE(isActive(profileObjective));
    ASSERT_TRUE(isActive(friendsProfileObjective));
    openObjectives();
    tap("objective_tab.png", specialTab);
    const Objective& next = *core().objectives.find(friendsProfileObjective);
    EXPECT_TRUE(inTab(inPlayersLanguage(next.description, next.descriptionFr)));
    EXPECT_FALSE(inTab(description));
}

TEST_P(Home, ObjectivesThatCountShowHowFarTheyHaveGot) {
    enterHouse();
    openObjectives();
    struct Row {
        const char* objective;
        int tab;
        bool counts;
    };
    // Covers four tabs, with a counting and a plain objective side by side in the first two. An id
    // placed under the wrong tab fails, because its row is not on screen there.
    for (const auto& [id, tab, counts] : {Row{"100", 0, false}, Row{"120", 0, true}, Row{"400", 1, false},
                                          Row{"420", 1, true}, Row{"200", 2, false}, Row{"300", 3, false}}) {
        tap("objective_tab.png", tab);
        const Objective& objective = *core().objectives.find(id);
        std::string row = inPlayersLanguage(objective.description, objective.descriptionFr);
        if (counts)
            row += format(" (%d/%d)", objective.counter, objective.param(1));
        // Contains compares whole strings. A counter of 0 with a param(1) of 5 must read as the
        // description plus " (0/5)", and a row that does not count fails if it carries any such
        // suffix.
        EXPECT_THAT(textsOnScreen(), Contains(row)) << id;
    }
}

TEST_P(Home, ALevelUpShowsWhatItUnlocks) {
    // Two points short of the level that opens the studio: the profile objective brings them.
    startGame();
    wait(4.5);
    // Levels are indexed from 0, so studioLevel - 1 is the entry of the studio's level: level 4,
    // for example, is entry 3. The figure is needed before enterHouse, since the star's starting
    // fame is derived from it.
    const int studio = core().fameLevelAt(studioLevel - 1).fame;
    enterHouse({.fame = studio - 2});
    const int dollars = core().player->dollars;
    tap("hud_bar_star_empty.png");
    tap("Generic_Continue");
    ASSERT_TRUE(house().fameLevelPopUp);
    EXPECT_EQ(core().player->fameLevel, studioLevel - 1);
    // The dollars of the new level come on top of the starting sum, which is why that sum is read
    // before the profile is opened.
    EXPECT_EQ(core().player->dollars, dollars + core().fameLevelAt(studioLevel - 1).dollars);
    EXPECT_TRUE(showsKey("FameLevel_ShopUnlocks"));
    EXPECT_TRUE(showsKey("FameLevel_Money"));
    picture("level-up");
    // Three things for the house and two hats, each from its slot's bottom left corner at its own size.
    std::vector<const Node*> unlocks;
    for (const auto& holder : house().fameLevelPopUp->children()) {
        // typeid matches the exact class, so only plain Node holders are collected. A dynamic_cast
        // would let sprites, labels and every other subclass through and spoil the count of five.
        if (typeid(*holder) == typeid(Node))
            unlocks.push_back(holder);
    }
    ASSERT_EQ(unlocks.size(), 5u);
    // A std::function, because the lambda calls itself for the children. The whole tree is
    // checked, since a holder at scale 1 could still contain a picture that was shrunk to fit.
    const std::function<bool(const Node&)> atOwnSize = [&](const Node& node) {
        return node.scaleX() == 1 && node.scaleY() == 1 &&
               std::ranges::all_of(node.children(), [&](const Node* child) { return atOwnSize(*child); });
    };
    for (size_t slot = 0; slot < unlocks.size(); ++slot) {
        // The slots are 50 points apart, so the five holders stand at x 95, 145, 195, 245 and 295,
        // all at height 87.
        EXPECT_EQ(unlocks[slot]->position(), Point(95 + 50 * static_cast<float>(slot), 87)) << slot;
        EXPECT_TRUE(atOwnSize(*unlocks[slot])) << slot;
    }

    // Without a social session the share ends in an alert. The level-up pop-up has to outlive it,
    // as the next tap needs its Continue button.
    tap("FameLevel_ShareButton");
    EXPECT_EQ(answerAlert().title, text("FBNotLoggedIn_Error_Title"));
    tap("Generic_Continue");
    EXPECT_FALSE(house().fameLevelPopUp);
    EXPECT_TRUE(showsKey("Tooltip_StudioUnlock"));
    logInAgain();
    EXPECT_EQ(core().player->fameLevel, studioLevel - 1);
    EXPECT_FALSE(house().fameLevelPopUp) << "a level is greeted once";
}

TEST_P(Home, TheDockEnablesEveryIconAgainEachSecondWhileItIsOut) {
    enterHouse();
    MenuItem* wardrobe = buttonsNamed("hud_icon_wardrobe.png").at(0);
    MenuItem* studio = buttonsNamed("hud_icon_studio.png").at(0);
    // The icons are switched off by hand so that the dock has something to restore. The wait of
    // 1.05 goes just past one of its one-second rounds.
    wardrobe->setEnabled(false);
    studio->setEnabled(false);
    wait(1.05);
    EXPECT_TRUE(wardrobe->isEnabled());
    EXPECT_TRUE(studio->isEnabled());

    tap("hud_icon_shop.png");
    ASSERT_FALSE(house().menuHUD->isActive());
    wardrobe->setEnabled(false);
    // Long enough for two rounds, so a dock that kept working behind the shop would have enabled
    // the icon by now.
    wait(2.05);
    EXPECT_FALSE(wardrobe->isEnabled()) << "a dock put away leaves its icons as they are";
    tap("shop_icon_cross.png");
    wait(1.05);
    EXPECT_TRUE(wardrobe->isEnabled());
}

TEST_P(Home, CoinAndCashPacksAreBoughtAndACancelledOneCostsNothing) {
    enterHouse({.coins = 10, .dollars = 1});
    tap("hud_bar_coin.png");
    EXPECT_THAT(textsOnScreen(), Contains("Vuri Coins"));
    EXPECT_THAT(textsOnScreen(), Not(Contains("Vuri Cash")));
    picture("purchases");

    tap("InAppPurchase_BuyForCurrency_New");
    ASSERT_THAT(host.calls.back(), testing::StartsWith("buy starcoins"));
    // Cuts off the four characters of "buy ", so "buy starcoins1" becomes "starcoins1", the
    // product name that the completion call expects.
    const std::string coinPack = host.calls.back().substr(4);
    tap("shop_icon_cross.png");
    EXPECT_TRUE(house().inAppHUD) << "the screen waits for the store";
    // Plays the part of the store's answer. The call comes from outside the game's own loop, so
    // settle() runs before the balance is read.
    native::iapPurchaseComplete(coinPack);
    settle();
    const int coins = core().player->coins;
    EXPECT_GT(coins, 10);
    EXPECT_EQ(storedCoins(), coins);

    tap("shop_icon_back.png", 1);
    EXPECT_THAT(textsOnScreen(), Contains("Vuri Cash"));
    tap("InAppPurchase_BuyForCurrency_New", 1);
    ASSERT_THAT(host.calls.back(), testing::StartsWith("buy starcash"));
    native::iapPurchaseComplete(host.calls.back().substr(4));
    settle();
    const int dollars = core().player->dollars;
    EXPECT_GT(dollars, 1);

    // The store covers the game while it asks; a cancel brings the game back with nothing bought.
    tap("InAppPurchase_BuyForCurrency_New");
    goToBackground();
    comeToForeground();
    closeNewsAndPopUps();
    EXPECT_FALSE(house().inAppHUD);
    EXPECT_FALSE(showsKey("InAppPurchase_Buying"));
    // Both balances are read from the server and compared with the sums after the two completed
    // purchases, so a third pack credited by mistake would show.
    EXPECT_EQ(storedCoins(), coins);
    EXPECT_EQ(storedDollars(), dollars);
    tap("hud_bar_cash.png");
    EXPECT_THAT(textsOnScreen(), Contains("Vuri Cash"));
}

TEST_P(Home, EveryReturnShowsTheNewsWaitingTheStoresSheetIncluded) {
    enterHouse();
    const std::string loginWithNews =
        R"({"login":1, "shop_sales":[0], "style_sales":[0], "news":[{"msg":"Hello", "title":"Hi",)"
        R"( "button":"", "alert":"", "link":""}], "backstage":{"backstageOn":0, "backstageGame":"",)"
        R"( "backstageTime":""}, "tapjoy":[0]})";
    // The first round leaves a purchase pending when the game goes to the background, the second
    // has just the purchase screen open. Both must end with the news shown and the dock usable.
    for (const bool viaStore : {true, false}) {
        tap("hud_bar_coin.png");
        if (viaStore)
            tap("InAppPurchase_BuyForCurrency_New");
        // Queued before the trip to the background, because the return is what asks for login.php
        // and takes this reply.
        host.replyNext("login.php", loginWithNews);
        goToBackground();
        comeToForeground();
        EXPECT_TRUE(house().newsHUD) << viaStore;
        closeNewsAndPopUps();
        tap("hud_icon_shop.png");
        EXPECT_TRUE(house().inHUDShop()) << "the house answers again";
        tap("shop_icon_cross.png");
    }
}

TEST_P(Home, PacksSentWhileThePurchaseScreenIsOpenShowAtThePageTurn) {
    enterHouse({.coins = 10});
    // Every value is sent as a string, numbers included. The arguments of format follow the order
    // of the fields in the text, so coins come before product and id.
    const auto pack = [](int id, const char* product, int coins) {
        return format(R"({"calls":"0", "cash_bonus":"0", "currency":"%d", "emails":"0", "extra_bonus":"0",
                          "iap":"%s", "item_id":"%d", "level":"0", "sms":"0", "type":"2"})",
                      coins, product, id);
    };
    // Picks the button with the smallest x on screen, so the result does not depend on the order
    // in which buttonsNamed lists them.
    const auto buyFirstPack = [this] {
        const auto packs = buttonsNamed("InAppPurchase_BuyForCurrency_New");
        const auto first = std::ranges::min(packs, {}, [](const auto& pack) { return screenBox(*pack).x; });
        tapAt(screenBox(*first).centre());
    };
    // The server sends pack 7 ahead of pack 4, so the leftmost cell changes from starcoins1 to
    // starcoins4 once the new list is shown. That makes old and new cells easy to tell apart.
    host.replyNext("getStoreItems.php",
                   "[" + pack(7, "starcoins4", 100000) + "," + pack(4, "starcoins1", 10000) + "]");
    tap("hud_bar_coin.png");
    settle();
    EXPECT_THAT(textsOnScreen(), Contains("25000")) << "the packs held when the screen opened";
    buyFirstPack();
    EXPECT_EQ(host.calls.back(), "buy starcoins1") << "what the cell shows";
    // Completes the pending purchase first, because the screen does not react to its buttons while
    // it waits for the store.
    native::iapPurchaseComplete("starcoins1");
    settle();

    // One turn leaves the coin page and the second returns to it. The page is then built from the
    // new packs, so 25000 is gone.
    tap("shop_icon_back.png");
    tap("shop_icon_back.png");
    EXPECT_THAT(textsOnScreen(), Not(Contains("25000")));
    buyFirstPack();
    EXPECT_EQ(host.calls.back(), "buy starcoins4");
}

TEST_P(Home, TheOfferWallAndTheWayBack) {
    const std::string id = enterHouse();
    tap("hud_bar_cash.png");
    tap("Tapjoy_CallToAction");
    EXPECT_EQ(host.calls.back(), "cashOffers " + id);
    EXPECT_EQ(core().currentScene, SceneId::offerWall);

    goToBackground();
    // Credited while the game is in the background, so that the return finds it and offers it as
    // news. The 3 are dollars, which the stored balance confirms after the collection.
    host.server->creditOffer(id, 3, 0);
    comeToForeground();
    EXPECT_EQ(core().currentScene, SceneId::house);
    ASSERT_TRUE(house().newsHUD);
    tap("News_CollectButton");
    tap("shop_icon_tick.png");
    EXPECT_EQ(storedDollars(), 3);

    tap("hud_bar_coin.png");
    tap("Tapjoy_CallToAction");
    EXPECT_EQ(host.calls.back(), "coinOffers " + id);
}

TEST_P(Home, MusicAndSoundSwitchesSurviveARestart) {
    enterHouse();
    tap("hud_icon_settings.png");
    picture("settings");
    // The button is named after the present state, so tapping "On" switches the music off and the
    // button then reads "Off".
    tap("Settings_ThemeMusicOn");
    EXPECT_EQ(SoundEngine::sharedEngine().backgroundMusic(), "");
    // Emptied after the music switch, so that only sounds caused by the next tap are counted.
    effectsPlayed.clear();
    tap("Settings_SFXOn");
    EXPECT_TRUE(effectsPlayed.empty()) << "switching the sounds off is silent";
    EXPECT_TRUE(hasButton("Settings_ThemeMusicOff"));

    logInAgain();
    EXPECT_FALSE(core().options.musicOn);
    EXPECT_FALSE(core().options.sfxOn);
    EXPECT_EQ(SoundEngine::sharedEngine().backgroundMusic(), "");
    tap("hud_icon_settings.png");
    EXPECT_TRUE(hasButton("Settings_ThemeMusicOff"));
    EXPECT_TRUE(hasButton("Settings_SFXOff"));
    tap("Settings_SFXOff");
    EXPECT_FALSE(effectsPlayed.empty()) << "switching the sounds on clicks";
    tap("Settings_ThemeMusicOff");
    EXPECT_NE(SoundEngine::sharedEngine().backgroundMusic(), "");
}

TEST_P(Home, ALongAddressIsKeptInsideItsBar) {
    enterHouse();
    tap("hud_icon_settings.png");
    const std::string address = "a.very.long.address.of.a.real.star@mail.example.org";
    tapAt({240, 220});
    type(address);
    // The field shows as much of the end of the address as fits in the bar.
    const Rect bar = screenBox(*spritesShowing("profile_bar.png").at(0));
    bool seen = false;
    for (const Label* line : visible<Label>()) {
        // An empty label is a suffix of any text, and a short one could match by chance, so only
        // labels longer than 10 characters are taken for the field.
        if (line->text().size() > 10 && address.ends_with(line->text())) {
            seen = true;
            const Rect box = screenBox(*line);
            EXPECT_GE(box.x, bar.x);
            EXPECT_LE(box.x + box.width, bar.x + bar.width);
        }
    }
    // Without this the loop would pass even if no label showed the address.
    EXPECT_TRUE(seen);
    tap("friends_icon_add.png");
    EXPECT_EQ(askServer("getPlayer.php")[0]["email"].text(), "") << "nothing is sent before the close";
    tapAt(closeButton); // the cross beside the address would remove it
    EXPECT_EQ(askServer("getPlayer.php")[0]["email"].text(), address);

    tap("hud_icon_settings.png");
    tap("shop_icon_cross.png");
    EXPECT_EQ(askServer("getPlayer.php")[0]["email"].text(), "") << "a removal is saved at once";
    tapAt({240, 220});
    // An address with a plus sign is refused with an alert, after which the explanation stands
    // there again.
    type("star+tag@mail.example.org");
    tap("friends_icon_add.png");
    answerAlert(AlertId::invalidEntry);
    EXPECT_TRUE(showsKey("Profile_EmailExplain"));
}

TEST_P(Home, LoggingOutLeavesNothingForTheNextStar) {
    addSavedStar({.name = "Bea", .fame = 5, .coins = 7});
    enterHouse({.name = "Ann", .fame = 600, .coins = 900, .dollars = 40});
    // The first star completes and is paid for the profile objective here. If her list survived
    // the logout, the same objective would be missing for the second star below.
    tap("hud_bar_star_empty.png");
    tap("Generic_Continue");
    tap("shop_icon_cross.png");
    tap("hud_icon_settings.png");
    tap("Logout_Title");
    EXPECT_EQ(core().currentScene, SceneId::start);

    // Logs in within the same run, without a relaunch, so anything the game still holds in memory
    // from the first star would come to light.
    logIn("Bea");
    closeNewsAndPopUps();
    const Player& star = *core().player;
    EXPECT_EQ(star.name, "Bea");
    EXPECT_EQ(star.coins, 7);
    EXPECT_EQ(star.dollars, 0);
    EXPECT_TRUE(isActive(profileObjective)) << "the objectives are Bea's own";
    EXPECT_TRUE(shows("7"));
    EXPECT_FALSE(shows("900"));
    tap("hud_bar_star_empty.png");
    EXPECT_TRUE(house().objectiveCompletedHUD);
    EXPECT_TRUE(shows(inPlayersLanguage(core().objectives.find(profileObjective)->description,
                                        core().objectives.find(profileObjective)->descriptionFr)));
}

TEST_P(Home, AScreenshotIsSavedAndAFailedUploadLetsGo) {
    enterHouse();
    tap("hud_icon_camera.png");
    ASSERT_TRUE(house().screenshotHUD);
    picture("screenshot");
    tap("Screenshot_Button_Save");
    EXPECT_THAT(host.calls, Contains("saveScreenshot"));
    EXPECT_EQ(answerAlert().message, text("Screenshot_Image_Saved"));
    tap("Screenshot_Button_Share");
    EXPECT_EQ(answerAlert().title, text("FBNotLoggedIn_Error_Title"));

    // A session is now open but the network is down, so the share gets past the login check and
    // fails during the upload. The waiting message must then go while the screen stays open.
    host.socialSessionOpen = true;
    host.socialNetworkDown = true;
    tap("Screenshot_Button_Share");
    answerAlert(AlertId::shareScreenshot, confirmButton);
    EXPECT_FALSE(showsKey("Photo_Upload_Wait"));
    EXPECT_TRUE(house().screenshotHUD);
    tap("shop_icon_cross.png");
    EXPECT_FALSE(house().screenshotHUD);
}

TEST_P(Home, HelpPagesTurnRoundAndLeadToTheCredits) {
    enterHouse();
    tap("hud_icon_help.png");
    ASSERT_TRUE(house().helpHUD);
    EXPECT_TRUE(showsKey("Help_Title_Items")) << "the page of what is open";
    picture("help");
    EXPECT_FALSE(hasButton("Credits_Button"));
    // Three turns back lead from Items to About, and one turn forward from About gives Shop, which
    // shows that the pages form a ring. The next turn back returns to About, the page with the
    // credits button.
    for (int page = 0; page < 3; ++page)
        tap("shop_icon_back.png");
    EXPECT_TRUE(showsKey("Help_Title_About"));
    tap("help_icon_forward.png");
    EXPECT_TRUE(showsKey("Help_Title_Shop"));
    tap("shop_icon_back.png");
    tap("Credits_Button");
    ASSERT_TRUE(house().creditsHUD);
    for (const char* name : {"SDL2", "SQLite", "Dosis", "FluidR3"})
        EXPECT_THAT(textsOnScreen(), Contains(testing::HasSubstr(name)));
    picture("credits");
    // The credits lie over the help, so the first cross uncovers the help page and a second one is
    // needed to close it.
    tap("shop_icon_cross.png");
    EXPECT_FALSE(house().creditsHUD);
    EXPECT_TRUE(house().helpHUD);
    tap("shop_icon_cross.png");
    EXPECT_FALSE(house().helpHUD);
}

} // namespace
} // namespace vantor::test
