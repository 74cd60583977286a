/*
 * Checks the static formatting and conversion functions of AppCoreLayer, and how
 * Packages::fromReply sorts a server's reply, against tables of inputs and expected results. Most
 * cases need no preparation. The durations look their units up in the assets, so the root is set
 * first, and the contact window needs a current Host for the distance from GMT.
 */
#include "core/app_core_layer.h"
#include "engine/resources.h"
#include "foundation/platform/host.h"
#include "foundation/ui/build.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using Core = AppCoreLayer;

// Padding counts digits and not commas: 1234 to six digits is 001234, grouped as "001,234". 3725 s
// is 1 h 2 min 5 s, of which the first time format drops the hour. Dots are added by letters, not
// bytes: "étés" has four letters, so a limit of three cuts it, while "abc" just fits.
TEST(Formats, NumbersTimesAndTitles) {
    const std::pair<EngineString, const char*> cases[] = {
        {Core::padNumberToString(7, 2, false), "07"},
        {Core::padNumberToString(999, 0, true), "999"},
        {Core::padNumberToString(1234, 6, true), "001,234"},
        {Core::padNumberToString(2147483647, 0, true), "2,147,483,647"},
        {Core::padNumberToString(-123, 0, true), "-123"},
        {Core::printableTimeFromTimeInterval(3725), "02:05"},
        {Core::printableTimeFromTimeInterval2(3725), " 1h 02m 05s"},
        {Core::addDotsToString("abc", 3), "abc"},
        {Core::addDotsToString("étés", 3), "été..."},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

// A full unit stays in the smaller one until it is exceeded: 86400 s is still 24 hours, and one
// second more is 2 days. Minutes change over sooner, as 60 of them already make 1 hour. An amount
// of 1 takes the singular key.
TEST(Formats, DurationsRoundUpToTheirLargestUnit) {
    resources::setRoot(VANTOR_ASSETS);
    const std::tuple<EngineString, const char*, const char*> cases[] = {
        {Core::durationSecsToString(60), "60 ", "Time_Sec_Abbrev"},
        {Core::durationSecsToString(61), "2 ", "Time_Mins_Abbrev"},
        {Core::durationSecsToString(86400), "24 ", "Time_Hours_Abbrev"},
        {Core::durationSecsToString(86401), "2 ", "Time_Days_Abbrev"},
        {Core::durationMinsToString(0.5), "30 ", "Time_Sec_Abbrev"},
        {Core::durationMinsToString(1), "1 ", "Time_Min_Abbrev"},
        {Core::durationMinsToString(60), "1 ", "Time_Hour_Abbrev"},
        {Core::durationMinsToString(90), "2 ", "Time_Hours_Abbrev"},
    };
    for (const auto& [got, amount, unit] : cases)
        EXPECT_EQ(got, amount + text(unit));
}

TEST(Formats, AContactWindowComesBackFromTheServerAsItWasChosen) {
    struct : Host {
        int getSecondsFromGMT() override { return 3600; }
    } host;
    Host::setCurrent(&host);
    // An hour moves an index by 4, so an index is a quarter of an hour and a day has 96. 2 - 4
    // wraps round to 94, and 44 - 4 is 40.
    EXPECT_EQ(Core::getUniversalDateIndexesWithIndex1({2, 44}), (ContactWindow{94, 40}));
    EXPECT_EQ(Core::getLocalDateIndexesWithIndex1({94, 40}), (ContactWindow{2, 44}));
    // The host lives on this stack frame, so it must not stay current after the test.
    Host::setCurrent(nullptr);
}

// A limit belongs to the lower reward: 89.9 s still earns 10, exactly 90 s earns 5.
TEST(Rewards, TheMultiplierFallsWithTheReturnTime) {
    for (const auto& [seconds, multiplier] :
         {std::pair{89.9, 10}, {90, 5}, {299.9, 5}, {300, 2}, {899, 2}, {900, 1}})
        EXPECT_EQ(Core::varovozovRewardMultiplierFromReturnTime(seconds), multiplier) << seconds;
}

TEST(Packages, AreSortedByTypeAndPricedByTheirNumber) {
    const auto package = [](int id, int type) {
        return format(
            R"({"calls":"0","cash_bonus":"0","currency":"0","emails":"0","extra_bonus":"0","iap":"own",)"
            R"("item_id":"%d","level":"0","sms":"0","type":"%d"},)",
            id, type);
    };
    // package() ends in a comma, so the entry of type 3 also closes the list. It appears in none
    // of the three lists, while type 0 appears in two. Numbers 5 and 12 replace the "own" product
    // and set a price; number 9 keeps "own" at 0.00.
    const auto packages = Packages::fromReply(
        Json::parse("[" + package(5, 2) + package(9, 0) + package(12, 1) + R"({"type":"3"}])"));
    const auto describe = [](const ObjectArray<IAPItem>& list) {
        EngineString all;
        for (const IAPItem* item : list)
            all.appendFormat("%s %.2f;", item->productId, item->price);
        return all;
    };
    EXPECT_EQ(describe(packages.currencyPackagesOther), "starcoins2 1.49;own 0.00;");
    EXPECT_EQ(describe(packages.currencyPackages), "own 0.00;silver_calls 1.49;");
    EXPECT_EQ(describe(packages.currencyPackagesTypeOne), "silver_calls 1.49;");
}

} // namespace
} // namespace vantor
