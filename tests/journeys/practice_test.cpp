// Practising at home: a practice runs on while the game is closed, is collected, boosted or left too long.
#include "support/game_test.h"
#include "support/house_plan.h"
#include "world/map/tile_map_layer.h"

namespace vantor::test {
namespace {

using testing::Contains;

// Plays practices through the game's own buttons and checks what they pay, what they cost and what
// the notification says. A test enters a house, buys instruments, finds their tiles with tileOf
// and starts practices there; the tile is then the handle by which the instrument and its practice
// are looked up again. Time moves by the host's clock, by skipTime or by wait, and the calls and
// requests that the host recorded show what the game announced and sent. The steps of a test build
// on one another, so their order matters.
constexpr int microphone = 3;
constexpr int guitar = 1;
// Added to a practice's own duration, so it is counted from the end: a practice of 3600 s would be
// skipped by 3600 + 90000 + 60 = 93660 s.
constexpr double overdueSeconds = 90000;

class Practice : public GameTest {
protected:
    // Builds the file name of a bubble's button, so "tick" taps interaction_button_tick.png, and
    // then clears away news and pop-ups so that none lies over the next tap.
    void press(const std::string& name) {
        tap("interaction_button_" + name + ".png");
        closeNewsAndPopUps();
    }
    // Does not say where the instrument landed; callers ask tileOf. The cross closes the shop
    // again, so that the room can be tapped.
    void buyInstrument(const char* frame) {
        tap("hud_icon_shop.png");
        tapGoods(frame);
        press("tick");
        tap("shop_icon_cross.png");
    }
    /// The nth practice of the list, counted from 0.
    const Interaction& startPractice(Tile tile, int nth = 0) {
        tapTile(tile);
        press("interact");
        tap("Interaction_Select", nth);
        closeNewsAndPopUps();
        // Refers to the practice that the item holds, not to a copy. The item lets go of it when
        // it is collected, so values needed later must be copied before that.
        return *house().getLowerItemAtTileCoord(tile)->interaction;
    }
    // Looks the item up afresh, so it can be asked again after a new login, when a reference kept
    // from startPractice may no longer be good. Null means that no practice is there.
    const Interaction* practiceAt(Tile tile) const {
        return house().getLowerItemAtTileCoord(tile)->interaction.get();
    }
    // Counts from the start of the test, so callers compare the number before and after a step.
    long notifications() const {
        return std::ranges::count_if(
            host.calls, [](const std::string& call) { return call.starts_with("notification "); });
    }
    std::string lastNotification() const {
        // Searches from the newest call backwards. Without a match, "none" equals no expected
        // text, so a missing notification fails with a readable message.
        for (auto call = host.calls.rbegin(); call != host.calls.rend(); ++call) {
            if (call->starts_with("notification "))
                return *call;
        }
        return "none";
    }
};

TEST_F(Practice, RunsWhileTheGameIsClosedAndIsCollectedBoostedOrLeftTooLong) {
    enterHouse({.fame = 120, .coins = 1000, .dollars = 10});
    buyInstrument("4_2.png");
    buyInstrument("4_0.png");
    const Tile mic = tileOf(HouseLayer::instruments, microphone);
    const Tile strings = tileOf(HouseLayer::instruments, guitar);

    const Interaction& warmUp = startPractice(mic);
    // Copied by value, because the practice is gone once collected while seconds is needed up to
    // the last part of the test.
    const auto [fame, coins, seconds] = std::tuple{warmUp.famePoints, warmUp.coins, warmUp.duration};
    EXPECT_EQ(lastNotification(), format("notification %s 1", text("Notification_Text")));
    EXPECT_FALSE(hasButton("interaction_collect.png"));

    // Closed while it runs, and opened again once its time is up.
    settle();
    // Moves the clock without running the game, which is what a closed game sees; the extra 60 s
    // put the new login past the end.
    host.now += seconds + 60;
    logInAgain();
    ASSERT_TRUE(practiceAt(mic));
    wait(1);
    const Player& star = *core().player;
    const int famePoints = star.famePoints;
    const int coinsBefore = star.coins;
    EXPECT_EQ(lastNotification(), format("notification %s 1", text("Notification_Text"))) << "restored";
    const long told = notifications();
    tap("interaction_collect.png");
    closeNewsAndPopUps();
    EXPECT_EQ(notifications(), told + 1);
    EXPECT_EQ(lastNotification(), format("notification %s 0", text("Notification_Text")));
    EXPECT_EQ(star.famePoints, famePoints + fame);
    // Fame is compared exactly but coins only as a lower bound, so coins that come in from
    // elsewhere in the same step do no harm.
    EXPECT_GE(star.coins, coinsBefore + coins);
    EXPECT_FALSE(practiceAt(mic));
    EXPECT_GE(house().getLowerItemAtTileCoord(mic)->practiceTime, seconds);

    // A boost finishes one at once, and is paid for when it is collected.
    const Interaction& longer = startPractice(strings, 1);
    const double longerSeconds = longer.duration;
    EXPECT_EQ(lastNotification(), format("notification %s 1", text("Notification_Text")));
    tapTile(strings);
    press("fastforward");
    const long beforeBoost = notifications();
    answerAlert(AlertId::boost, confirmButton);
    wait(1);
    EXPECT_EQ(notifications(), beforeBoost) << "a boosted practice is still to be collected";
    const int dollars = star.dollars;
    tap("interaction_collect.png");
    closeNewsAndPopUps();
    EXPECT_EQ(lastNotification(), format("notification %s 0", text("Notification_Text")));
    // The price depends on the length: up to and including 7200 s costs 1 dollar, anything longer
    // 2.
    EXPECT_EQ(star.dollars, dollars - (longerSeconds <= 7200 ? 1 : 2));
    EXPECT_FALSE(practiceAt(strings));

    // One left far too long pays nothing, and its bubble is made once.
    startPractice(mic);
    skipTime(seconds + overdueSeconds + 60);
    ASSERT_EQ(buttonsNamed("interaction_late.png").size(), 1u);
    // Holding a Ref keeps the first bubble alive, so a bubble made anew could not get the same
    // address and pass the comparison below.
    const Ref<MenuItem> late = buttonsNamed("interaction_late.png").at(0);
    wait(3);
    EXPECT_EQ(buttonsNamed("interaction_late.png").at(0), late.get());
    EXPECT_FALSE(hasButton("interaction_collect.png"));
    const int fameBeforeLate = star.famePoints;
    const int coinsBeforeLate = star.coins;
    const double timeBeforeLate = house().getLowerItemAtTileCoord(mic)->practiceTime;
    tap("interaction_late.png");
    EXPECT_EQ(star.famePoints, fameBeforeLate);
    EXPECT_EQ(star.coins, coinsBeforeLate);
    // The time still counts as practised although nothing is paid, but just the practice's own
    // length, not the hours it was overdue.
    EXPECT_EQ(house().getLowerItemAtTileCoord(mic)->practiceTime, timeBeforeLate + seconds);

    // A sold instrument leaves the room first, then its finished practice ends.
    skipTime(startPractice(strings).duration + 60);
    const size_t asked = host.requests.size();
    tapTile(strings);
    press("sell");
    answerAlert(AlertId::sellItem, confirmButton);
    settle();
    std::vector<std::string> sale;
    for (size_t index = asked; index < host.requests.size(); ++index) {
        // Other requests may come in between; the order of these two is checked, and that neither
        // is sent twice.
        if (const std::string& script = host.requests[index].script;
            script == "removeRoomItem.php" || script == "setInteraction.php")
            sale.push_back(script);
    }
    EXPECT_THAT(sale, testing::ElementsAre("removeRoomItem.php", "setInteraction.php"));

    // A new login builds on what the server kept, so neither the late practice nor the sold one
    // may come back.
    logInAgain();
    EXPECT_FALSE(practiceAt(mic));
    EXPECT_FALSE(practiceAt(strings));
    EXPECT_FALSE(hasButton("interaction_late.png"));
}

TEST_F(Practice, TheNotificationCountsEveryStartAndRestoreUpAndEveryCollectCancelAndSaleDown) {
    enterHouse({.fame = 120, .coins = 3000, .dollars = 10});
    for (const char* frame : {"4_0.png", "4_1.png", "4_2.png"})
        buyInstrument(frame);
    // The order decides each one's fate below: the guitar's practice is collected, the second is
    // cancelled and the microphone is sold.
    const std::array tiles{tileOf(HouseLayer::instruments, guitar), tileOf(HouseLayer::instruments, 2),
                           tileOf(HouseLayer::instruments, microphone)};
    const auto told = [this](int count) {
        return format("notification %s %d", text("Notification_Text"), count);
    };
    for (const Tile tile : tiles)
        startPractice(tile);
    EXPECT_EQ(lastNotification(), told(3));
    tapTile(tiles[0]);
    press("fastforward");
    answerAlert(AlertId::boost, confirmButton);
    wait(1);
    tap("interaction_collect.png");
    closeNewsAndPopUps();
    EXPECT_EQ(lastNotification(), told(2)) << "three started, one collected";

    // A new login counts from nothing again: each one restored adds one.
    const long before = notifications();
    logInAgain();
    // Two practices are left, so the restore announces 1 and then 2.
    EXPECT_EQ(notifications(), before + 2);
    EXPECT_EQ(lastNotification(), told(2));

    tapTile(tiles[1]);
    press("cancel");
    EXPECT_EQ(lastNotification(), told(1)) << "cancelled";
    // The practice is over but not collected when its instrument is sold, and the sale must still
    // take the count from 1 to 0.
    skipTime(practiceAt(tiles[2])->duration + 60);
    tapTile(tiles[2]);
    press("sell");
    answerAlert(AlertId::sellItem, confirmButton);
    settle();
    EXPECT_EQ(lastNotification(), told(0)) << "sold";
}

TEST_F(Practice, ABoostTheStarCannotPayForSaysWhatItCosts) {
    enterHouse({.fame = 120, .coins = 1000, .dollars = 0});
    buyInstrument("4_2.png");
    const Tile mic = tileOf(HouseLayer::instruments, microphone);
    startPractice(mic);
    tapTile(mic);
    press("fastforward");
    // The join as it stands, though the text ends in the blank that the bubble's own alert needs.
    EXPECT_EQ(answerAlert(AlertId::cannotAffordBoost).message,
              format("%s %d %s", text("Boost_Afford_Error_Message"), 1, text("Boost_Afford_Error_Message2")));
}

TEST_F(Practice, EveryBoostPutsOffTheNextRubbish) {
    enterHouse({.fame = 120, .coins = 1000, .dollars = 10});
    buyInstrument("4_2.png");
    const Tile mic = tileOf(HouseLayer::instruments, microphone);
    const auto rubbishInHouse = [] {
        return std::ranges::count_if(house().placedItems(),
                                     [](const HouseItem* item) { return item->isRubbish(); });
    };

    // Rubbish comes at least 40 s after the tick starts, so a boost every 30 s keeps the room clean.
    for (int boost = 0; boost < 4; ++boost) {
        startPractice(mic);
        tapTile(mic);
        press("fastforward");
        answerAlert(AlertId::boost, confirmButton);
        // Four rounds of 28 s make 112 s, far beyond the 40 s after which rubbish could come,
        // while no single round reaches them.
        wait(28);
        tap("interaction_collect.png");
        closeNewsAndPopUps();
        EXPECT_EQ(rubbishInHouse(), 0) << boost;
    }
}

TEST_F(Practice, ABoostSoundsEvenWhenThePracticeEndedWhileTheQuestionWasUp) {
    enterHouse({.fame = 120, .coins = 1000, .dollars = 10});
    buyInstrument("4_2.png");
    const Tile mic = tileOf(HouseLayer::instruments, microphone);
    for (const bool endsFirst : {false, true}) {
        const Interaction& practice = startPractice(mic);
        tapTile(mic);
        press("fastforward");
        // The alert stays open while the practice runs out, so the answer below comes too late to
        // shorten anything.
        if (endsFirst)
            skipTime(practice.duration + 1);
        // Cleared after the taps above, so that the sound found must come from the answer.
        effectsPlayed.clear();
        const int dollars = core().player->dollars;
        answerAlert(AlertId::boost, confirmButton);
        wait(1);
        EXPECT_THAT(effectsPlayed, Contains("ff_complete.mp3")) << endsFirst;
        tap("interaction_collect.png");
        closeNewsAndPopUps();
        // The boost that did its work costs 1 dollar; the one confirmed after the practice had
        // ended costs nothing.
        EXPECT_EQ(core().player->dollars, endsFirst ? dollars : dollars - 1) << endsFirst;
    }
}

} // namespace
} // namespace vantor::test
