/*
 * Plays both the game and the device around the platform services: alerts, purchases, the social
 * login, screenshots, dates and random numbers. Calls to the host and callbacks to the game go
 * into one list, so a test can check which came first. Answers from the device are made by calling
 * the native entry points with the ids of the alerts or products.
 */
#include "foundation/common.h"
#include "foundation/fixture.h"
#include "foundation/platform/alert_view.h"
#include "foundation/platform/date.h"
#include "foundation/platform/facebook_service.h"
#include "foundation/platform/native_entries.h"
#include "foundation/platform/random.h"
#include "foundation/platform/services.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes into the host's list, so that a test sees the order of both sides.
struct Game : EngineObject, AlertViewDelegate, PurchaseReceiver, SocialRequestTracker, FacebookDelegate {
    // The list belongs to the fixture's host. The host is a member of the base class, so it is
    // made before the game and outlives the fixture's reference to it.
    explicit Game(std::vector<std::string>& list) : calls(list) {}

    void alertViewButtonPressedWithID(AlertId id, int button) override {
        calls.push_back(format("answer %d %d", id, button));
        // Raises a second alert while the first is still being answered.
        if (id == AlertId::boost)
            question("Title", std::string("Really?"), AlertId::sellItem, this);
    }
    bool isStarLoaded() const override { return starLoaded; }
    void iapPurchaseComplete(const EngineString& product) override { calls.push_back("credit " + product); }
    void setSocialRequestKind(SocialRequestKind kind) override { calls.push_back(format("kind %d", kind)); }
    void receivedResponseFailure(SocialRequestKind kind) override {
        calls.push_back(format("failed %d", kind));
    }

    std::vector<std::string>& calls;
    bool starLoaded = false;
};

struct Platform : FoundationTest {
    Ref<Game> game = make<Game>(host.calls);
};

TEST_F(Platform, OnlyTheLastAlertIsAnsweredAndOnlyOnce) {
    Common::sharedCommon().language = Language::french;
    question("Title", std::string("One"), AlertId::quitGame, game.get());
    question("Title", std::string("Two"), AlertId::quitHouse, game.get());
    // 1071 is turned away, as the alert that came last has the id 1070. That one takes its first
    // answer, and a second finds nothing waiting. The bar at the end of each line is the empty
    // third button.
    native::alertViewDidSelectButton(1071, 0);
    AlertResponse::sharedInstance().alertResponse(1070, 1);
    native::alertViewDidSelectButton(1070, 0);
    EXPECT_THAT(host.calls, ElementsAre("Bonjour|One|Non|Oui|", "Bonjour|Two|Non|Oui|", "answer 1070 1"));
}

TEST_F(Platform, AnAnswerMayRaiseTheNextAlert) {
    question("Title", std::string("Boost?"), AlertId::boost, game.get());
    // The alert must be forgotten before its delegate is called. Forgetting it afterwards would
    // wipe out the alert that the answer has just raised, and 1009 would reach nobody.
    native::alertViewDidSelectButton(1055, 1);
    native::alertViewDidSelectButton(1009, 0);
    EXPECT_EQ(host.calls.back(), "answer 1009 0");
}

TEST_F(Platform, AnAlertWithoutAnIdGetsOneAndShowsThreeButtons) {
    const auto alert = make<AlertView>();
    alert->initWithTitleTextandButtons("T", "M", "a");
    // Four buttons are given in all, but the host has room for three, so "d" is left out.
    for (const char* title : {"b", "c", "d"})
        alert->addButton(title);
    alert->setDelegate(game.get());
    alert->showAlertView();
    EXPECT_NE(host.alertId, 0);
    native::alertViewDidSelectButton(host.alertId, 2);
    EXPECT_THAT(host.calls, ElementsAre("T|M|a|b|c", format("answer %d 2", host.alertId)));
}

TEST_F(Platform, AnAnswerForADelegateThatIsGoneReachesNobody) {
    question("Title", std::string("Sell?"), AlertId::sellItem, game.get());
    // The waiting alert must not keep its delegate alive, so the list holds only the alert itself.
    game = nullptr;
    native::alertViewDidSelectButton(1009, 1);
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(Platform, APurchaseIsConfirmedOnlyWhenAStarCanTakeIt) {
    // The same purchase comes in three times: with no receiver, with one whose star is not loaded,
    // and with a loaded star. Only the last is confirmed, so the earlier two are not lost to the
    // player, and the confirmation goes out before the credit.
    native::iapPurchaseComplete("gold");
    Common::sharedCommon().purchaseReceiver = game.get();
    native::iapPurchaseComplete("gold");
    EXPECT_THAT(host.calls, IsEmpty());
    game->starLoaded = true;
    native::iapPurchaseComplete("gold");
    EXPECT_THAT(host.calls, ElementsAre("confirm gold", "credit gold"));
}

TEST_F(Platform, ASocialRequestIsRecordedBeforeTheHostHearsOfIt) {
    FacebookService& service = FacebookService::sharedInstance();
    Common::sharedCommon().socialRequestTracker = game.get();
    service.setDelegate(game.get());
    // The kind is noted before the host is asked, so that it is already known when an answer
    // comes.
    service.login();
    service.facebookRequestFailure(4);
    game = nullptr;
    service.facebookRequestFailure(4);
    EXPECT_THAT(host.calls, ElementsAre("kind 4", "fbLogin", "failed 4"));
}

TEST_F(Platform, ScreenshotsStayInTheDataFolder) {
    // A name that leads out of the data folder never reaches the host.
    ScreenshotService::sharedInstance().takeScreenshot("../escape.png");
    ScreenshotService::sharedInstance().takeScreenshot("screenshot.png");
    EXPECT_THAT(host.calls, ElementsAre("take " + (dataFolder / "screenshot.png").string()));
    // The host here only notes the call, so the service must have made the file itself.
    EXPECT_TRUE(exists(dataFolder / "screenshot.png"));
}

TEST_F(Platform, DatesFormatAndSubtract) {
    const Date date{.minutes = 5, .hours = 9, .days = 5, .months = 3, .years = 2012, .time = 100};
    EXPECT_EQ(date.formatHHmm(), " 9:05");
    EXPECT_EQ(date.formatDDMMYYYY(), "05-03-2012");
    // The clock's 190.7 is cut to 190. The distance to 100 is 90 in both directions, so the order
    // of the two dates does not matter.
    host.now = 190.7;
    EXPECT_EQ(date.intervalWith(Date::date()).time, 90);
    EXPECT_EQ(Date::date().intervalWith(date).time, 90);
}

TEST_F(Platform, TheSeededGeneratorFollowsTheClockUnlessFixed) {
    fixRandom(std::nullopt);
    const struct {
        double now;
        ClockSeed kind;
        long seed;
    } cases[] = {
        {1700000000, ClockSeed::wholeSeconds, 1700000000},
        {1700000100.7, ClockSeed::wholeSeconds, 1700000101},
        {1700000100.7, ClockSeed::singlePrecision, 1700000128}, // the nearest float, then truncated
        {1700000063.9, ClockSeed::singlePrecision, 1700000000},
    };
    for (const auto& each : cases) {
        host.now = each.now;
        seedRandomFromClock(each.kind);
        // The C library's own generator, given the expected seed, says what the next five numbers
        // must be.
        srand48(each.seed);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(nextRandom(), lrand48()) << each.now;
    }

    const auto draw = [this] {
        fixRandom(7);
        // The clock moves on between the two draws, so they can only agree if the fixed seed
        // overrides it, for the strong numbers as well.
        host.now += 60;
        seedRandomFromClock();
        return std::pair(nextRandom(), strongRandom());
    };
    EXPECT_EQ(draw(), draw());
}

} // namespace
} // namespace vantor
