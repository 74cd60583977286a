// Putting posters up at the places nearby.
#include "hud/social/posters/poster_create_hud_layer.h"
#include "hud/social/posters/poster_hud_layer.h"
#include "hud/social/posters/poster_rules.h"
#include "support/game_test.h"
#include "world/avatar/avatar_anim_sprite.h"

#include <climits>
#include <regex>

namespace vantor::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(PosterPopularity, RisesEvery28Changes) {
    // The pairs sit on the edges: 28 changes still give one star and 29 give two, 112 = 4 * 28 is
    // the last count with four. Counts below zero stay at one star, and the two extremes would
    // show arithmetic that overflows.
    for (const auto& [changes, stars] :
         {std::pair{INT_MIN, 1}, {0, 1}, {28, 1}, {29, 2}, {112, 4}, {113, 5}, {INT_MAX, 5}})
        EXPECT_EQ(posterPopularity(changes), stars) << changes;
}

/// Where the nodes of the poster browser that are of one kind come in the drawing order.
std::vector<size_t> drawnInBrowser(const std::function<bool(const Node&)>& isOfKind) {
    // The places are counted among all visible nodes and not within the browser alone, so the
    // results of several calls can be compared, as long as the screen does not change between
    // them.
    const Node* browser = house().posterHUD.get();
    const std::vector<Node*> drawn = visibleNodes();
    std::vector<size_t> places;
    for (size_t place = 0; place < drawn.size(); ++place) {
        const Node* above = drawn[place];
        // Climbs through the parents. It stops at the browser for a node inside it and at null for
        // one elsewhere. With no browser open each climb ends at null, and the list stays empty.
        while (above && above != browser)
            above = above->parent();
        if (above && isOfKind(*drawn[place]))
            places.push_back(place);
    }
    return places;
}

// The pattern must fit the whole name: the one for a digit takes check_in_poster_1.png and leaves
// check_in_poster_empty.png. A node that is not a sprite is no picture, whatever it shows.
bool isPicture(const Node& node, const std::regex& name) {
    const auto* picture = dynamic_cast<const Sprite*>(&node);
    return picture && std::regex_match(picture->pictureName(), name);
}

class PosterList : public GameTest {};

TEST_F(PosterList, APosterTakenDownIsListedOnlyWhenAloneAtItsPlace) {
    enterHouse({.fame = 1500});
    // Builds one entry of the reply. active goes in as "a", 1 for a poster that hangs and 0 for
    // one that was taken down, and the place serves as both its id and its name.
    const auto poster = [](int id, const char* place, int active) {
        return format(R"({"d":"1","cc":0,"a":%d,"fi":"%s","t":"0","n":"%s","pi":"%d","lc":"0","p":"0",)"
                      R"("fp":"0"})",
                      active, place, place, id);
    };
    // At "abc" one hangs and one was taken down; "def" has only one taken down; "ghi" has two.
    host.replyNext("getAllPosters.php", "[" + poster(1, "abc", 0) + "," + poster(2, "abc", 1) + "," +
                                            poster(3, "def", 0) + "," + poster(4, "ghi", 0) + "," +
                                            poster(5, "ghi", 0) + "]");
    core().server_getAllPosters();
    settle();
    std::vector<int> listed;
    for (const Poster* kept : core().posters)
        listed.push_back(kept->posterId);
    // Poster 2 hangs at "abc", so 1 is dropped beside it. 3 is down but alone at "def" and stays.
    // 4 and 5 are both down at "ghi", so neither is listed.
    EXPECT_EQ(listed, (std::vector{2, 3}));
    EXPECT_EQ(core().player->numPosters, 2);
}

class Posters : public BilingualGameTest {
protected:
    static constexpr Point nextPlace{450, 150};
    static constexpr Point nextDesign{450, 80};

    void openBrowser() {
        tap("hud_icon_poster.png");
        wait(0.2);
    }
    // Needs the designer to be open, so Posters_Claim has to be tapped first. Pop-ups that the
    // placement brings are closed before the test goes on.
    void putUp() {
        tap("Posters_Design_Button");
        closeNewsAndPopUps();
        wait(0.2);
    }
    // Launches the game anew and picks the star by its name, so the star must have been saved or
    // played before.
    void switchTo(const char* name) {
        launch();
        logIn(name);
        closeNewsAndPopUps();
    }
    // Searches backwards from the newest request, so it gives the last body sent to the script.
    // The script must have been asked for at least once, as the result of the search is used
    // directly.
    std::string lastBody(const char* script) const {
        return std::ranges::find(host.requests.rbegin(), host.requests.rend(), script, &Request::script)
            ->body;
    }
};
IN_BOTH_LANGUAGES(Posters);

TEST_P(Posters, OneIsPlacedPushedDownByAnotherStarAndReclaimed) {
    addSavedStar({.name = "Rival", .isMale = true, .fame = 3000});
    enterHouse({.name = "Ann", .fame = 1500});
    openBrowser();
    tap("Posters_Claim");
    // Adds a friend request to the poster. It is sent as add_friend 1 below, and the rival meets
    // it later as an alert that names Ann.
    tap("design_friend_icon.png");
    picture("poster-designer");
    touch(nextDesign); // placing while it turns takes the design that is coming to the centre
    // Long enough for the turn to begin and short enough to catch it under way: both the check of
    // the gliding design and the placing need the designs still in motion.
    wait(0.125);
    const Node* designer = house().posterCreateHUD.get();
    // The same picture may also hang in the browser behind, so the sprite wanted is the one whose
    // parent is the designer itself.
    const std::vector<Sprite*> firstDesigns = spritesShowing("check_in_poster_1.png");
    const auto backOne = std::ranges::find(firstDesigns, designer, &Sprite::parent);
    ASSERT_NE(backOne, firstDesigns.end());
    EXPECT_THAT(screenBox(**backOne).centre().x, testing::AllOf(testing::Gt(150), testing::Lt(330)))
        << "the design from the hidden slot glides round like the others";
    putUp();
    EXPECT_THAT(lastBody("setPoster.php"), HasSubstr(R"("design":"6", "add_friend":"1")"));
    EXPECT_TRUE(showsPicture("check_in_unable.png"));
    // Read after the placement and before its feedback. The pop-up that comes next tells of the
    // placement but must not add to the coins again.
    const int coins = core().player->coins;
    EXPECT_GE(coins, 25);
    tap("shop_icon_cross.png");
    EXPECT_TRUE(showsKey("Poster_Create_Feedback_Two_Single"));
    picture("posters-placed");
    tap("Generic_Continue");
    EXPECT_EQ(core().player->coins, coins);

    switchTo("Rival");
    openBrowser();
    tapAt({110, 72});
    const ShownAlert request = answerAlert();
    EXPECT_THAT(request.message, HasSubstr("Ann"));
    EXPECT_THAT(request.buttons, testing::ElementsAre("Ok"));
    tap("Posters_Claim");
    putUp();

    switchTo("Ann");
    // Position 0 is the front of the place. The rival's poster has taken it, so Ann's has moved
    // back to 1 until she reclaims it.
    EXPECT_EQ(core().posters.at(0)->position, 1);
    openBrowser();
    picture("posters");
    // Each frame hangs behind the posters; the owners stand in front of them, and their ranks in front of
    // them.
    const std::vector<std::vector<size_t>> backToFront = {
        drawnInBrowser(
            [](const Node& node) { return isPicture(node, std::regex("check_in_poster_review.png")); }),
        drawnInBrowser(
            [](const Node& node) { return isPicture(node, std::regex(R"(check_in_poster_\d\.png)")); }),
        drawnInBrowser(
            [](const Node& node) { return dynamic_cast<const AvatarAnimSprite*>(&node) != nullptr; }),
        drawnInBrowser([](const Node& node) {
            // The ranks are told from the browser's other labels by their turn of -30 alone.
            return dynamic_cast<const TrueTypeLabel*>(&node) != nullptr && node.rotation() == -30;
        }),
    };
    for (size_t layer = 0; layer < backToFront.size(); ++layer) {
        // This has to end the test on failure, because the comparison below takes the front and
        // the back of these lists, and an empty list has neither.
        ASSERT_EQ(backToFront[layer].size(), 4u) << "one for each poster, in layer " << layer;
        if (layer > 0) {
            // The places in each list rise, so it is enough to compare the last one of the layer
            // behind with the first one of the layer in front.
            EXPECT_LT(backToFront[layer - 1].back(), backToFront[layer].front()) << "layer " << layer;
        }
    }
    tap("Posters_Reclaim");
    closeNewsAndPopUps();
    wait(0.2);
    EXPECT_TRUE(showsPicture("check_in_unable.png"));
    // Asked of the server, so the poster is back at the front in what is saved and not just in the
    // browser.
    EXPECT_EQ(askServer("getAllPosters.php")[0]["p"].integer(), 0);
}

TEST_P(Posters, TheBackKeySendsThePlacingAwayTillItComesBackAndItGivesNothingItself) {
    enterHouse({.fame = 1500});
    openBrowser();
    tap("Posters_Claim");
    putUp();
    const int coins = core().player->coins;
    tap("shop_icon_cross.png");
    ASSERT_TRUE(showsKey("Poster_Create_Feedback_Two_Single"));
    pressBack();
    EXPECT_FALSE(showsKey("Poster_Create_Feedback_Two_Single"));
    EXPECT_TRUE(host.alerts.empty()) << "no question to leave the house";
    // The back key merely puts the feedback off. It returns by itself within this wait, and this
    // time Continue ends it; the coins stay the same throughout.
    waitUntil([] { return showsKey("Poster_Create_Feedback_Two_Single"); }, 10);
    tap("Generic_Continue");
    EXPECT_FALSE(showsKey("Poster_Create_Feedback_Two_Single"));
    EXPECT_EQ(core().player->coins, coins);
}

TEST_P(Posters, TheRoyaltiesPopUpPaysItsFameAndItsCloseGoesOnWithThePosterStep) {
    enterHouse({.fame = 1500});
    const int fame = core().player->famePoints;
    house().showPosterIncomeHUDWithFame(12345);
    ASSERT_TRUE(shows("12,345"));
    // Marks where the requests stood, so that the count below covers those made after Continue and
    // leaves out any that the login made for the same script.
    const size_t asked = host.requests.size();
    tap("Generic_Continue");
    EXPECT_EQ(core().player->famePoints, fame + 12345);
    const auto songNews =
        std::ranges::count_if(std::span(host.requests).subspan(asked),
                              [](const auto& request) { return request.script == "getSongNews.php"; });
    EXPECT_EQ(songNews, 1) << "the step after the posters asks for the song news";
}

TEST_P(Posters, TheListShowsTwoAtATime) {
    enterHouse({.fame = 1500});
    openBrowser();
    tap("check_in_previous.png");
    // With no poster up yet, the list shows its help instead.
    EXPECT_TRUE(showsKey("Posters_View_All_Help"));
    tap("shop_icon_cross.png");
    tap("Posters_Claim");
    EXPECT_FALSE(hasButton("Posters_Claim")) << "the claim has started";
    // Leaves the designer without placing anything. The browser behind must still have its places
    // and not be searching for them.
    tap("shop_icon_cross.png");
    EXPECT_FALSE(showsKey("Posters_Finding_Places"));

    for (int placed = 0; placed < 3; ++placed) {
        tap("Posters_Claim");
        // The three drags end 0, 20 and 40 points to the left, so the first is a press without any
        // movement.
        drag({300, 150}, {300 - 20 * placed, 150});
        putUp();
        tapAt(nextPlace);
    }
    // Three turns from the first place lead to the fourth. The text is checked up to the stroke,
    // so the number of places does not matter.
    EXPECT_TRUE(shows("4/"));
    skipTime(2 * 3600);
    tap("check_in_previous.png");
    picture("poster-list");
    // Three posters make one full pair here and leave a third alone at the end of the list.
    EXPECT_EQ(spritesShowing("position_1.png").size(), 2u);
    tap("arrow_down.png");
    tap("arrow_down.png");
    EXPECT_EQ(spritesShowing("position_1.png").size(), 1u);
}

TEST_P(Posters, EmptyRepliesAreToldAndPlacesThatShrinkWaitForATurnToAPlaceThatIsThere) {
    enterHouse();
    // The game asks five times before it gives up, so five empty replies are needed to bring the
    // error.
    host.replyNext("getPosterLocations.php", "{}", 5);
    openBrowser();
    const ShownAlert error = answerAlert();
    EXPECT_EQ(error.title, "Error");
    EXPECT_EQ(error.message, text("Posters_Location_Error"));
    EXPECT_THAT(error.buttons, testing::ElementsAre("Ok"));
    EXPECT_TRUE(showsKey("Posters_Finding_Places"));
    wait(30);
    EXPECT_EQ(answerAlert().message, text("Posters_Location_Timeout")) << "the wait is still timed";
    tap("shop_icon_cross.png");
    EXPECT_FALSE(showsKey("Posters_Finding_Places"));
    EXPECT_FALSE(house().posterHUD);

    openBrowser();
    // A refresh after a placement may still ask four more times before it gives up.
    tap("Posters_Claim");
    // One fewer than the five that brought the error above: the fifth request gets a real list,
    // and no alert comes.
    host.replyNext("getPosterLocations.php", "{}", 4);
    putUp();
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_TRUE(showsPicture("check_in_unable.png"));

    // The opposite side from nextPlace. From the first place it turns back to the last one, which
    // the next reply leaves out.
    tapAt({30, 150});
    tap("Posters_Claim");
    // The new list has a single place without posters, so the one on the screen is no longer in
    // it. Its page empties and offers no claim, and the next turn lands on 1/1 with four empty
    // frames.
    host.replyNext("getPosterLocations.php", R"({"bare":[]})");
    putUp();
    wait(0.4);
    EXPECT_TRUE(showsKey("Posters_Finding_Places")) << "the last place is gone, and its page stays empty";
    EXPECT_FALSE(shows("1/1"));
    EXPECT_FALSE(hasButton("Posters_Claim"));
    tapAt(nextPlace);
    wait(0.4);
    EXPECT_TRUE(shows("1/1"));
    EXPECT_EQ(spritesShowing("check_in_poster_empty.png").size(), 4u);
    EXPECT_FALSE(showsKey("Posters_Finding_Places"));
}

using PosterOwners = GameTest;

TEST_F(PosterOwners, BelowTheFirstLevelAStarBearsItsName) {
    enterHouse();
    host.tamper = [](const Request& request, std::string& reply) {
        // Every owner in the reply gets a fame of -5, which lies below the first level, so the
        // name of that level has to come from the lowest step.
        if (request.script == "getPosterLocations.php")
            reply = std::regex_replace(reply, std::regex(R"("fame":"\d+")"), R"("fame":"-5")");
    };
    tap("hud_icon_poster.png");
    wait(0.2);
    // The status bar names the star's own first level too.
    EXPECT_THAT(textsOnScreen(), Contains(core().fameLevelName(0)).Times(testing::Gt(1)));
}

TEST_F(PosterOwners, RoyaltiesAreRaisedByNothingButPayTheirFameOnce) {
    enterHouse();
    EXPECT_FALSE(house().posterIncomeHUD);
    const int fame = core().player->famePoints;
    // The pop-up is raised by hand, since entering the house has brought none.
    house().showPosterIncomeHUDWithFame(12345);
    EXPECT_TRUE(shows("12,345"));
    tap("Generic_Continue");
    closeNewsAndPopUps();
    EXPECT_FALSE(house().posterIncomeHUD);
    // The server is asked after all pop-ups are closed. A second payment would show here as 24690
    // more fame instead of 12345.
    EXPECT_EQ(askServer("getPlayer.php")[0]["fame"].integer(), fame + 12345);
}

} // namespace
} // namespace vantor::test
