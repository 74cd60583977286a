/*
 * Checks the rules for a song: how its sales run, which title it may have and which badge it
 * earns. The sales tests step a SalesCurve, mostly until isFinished, because the totals for coins
 * and fame are compared at the end of the run. The title and badge tests call static functions and
 * need no layer.
 */
#include "hud/social/studio/sales_curve.h"
#include "hud/social/studio/song_choice_hud_layer.h"
#include "hud/social/studio/song_history_hud_layer.h"

#include <gtest/gtest.h>

#include <climits>

namespace vantor {
namespace {

SalesCurve runToTheEnd(int sales, int fameLevel) {
    SalesCurve curve(sales, fameLevel);
    while (!curve.isFinished())
        curve.step();
    return curve;
}

TEST(SalesCurve, AMillionSalesPeakAtNumberThreeOnTheFirstStepAndEndAtTheTwentyNinth) {
    SalesCurve curve(1000000, 0);
    curve.step();
    EXPECT_EQ(curve.sales(), 147856);
    EXPECT_EQ(curve.currentPosition(), 3); // a rate of 98
    EXPECT_FLOAT_EQ(curve.chartBar(), 0.95f);
    int worst = curve.currentPosition();
    while (!curve.isFinished()) {
        curve.step();
        if (curve.movedChart()) {
            // A larger number is a lower place, so after the peak on the first step the position
            // may only grow.
            EXPECT_GE(curve.currentPosition(), worst) << "falling as the rate drops, step " << curve.steps();
            worst = curve.currentPosition();
        }
    }
    EXPECT_EQ(curve.steps(), 29);
    EXPECT_FALSE(curve.movedChart()) << "the last step only rounds up";
    EXPECT_EQ(curve.bestPosition(), 3);
    EXPECT_EQ(curve.sales(), 1000000);
    EXPECT_EQ(curve.coins(), 4000);
    EXPECT_EQ(curve.fame(), 2000);
}

TEST(SalesCurve, WhatASongEarns) {
    struct Case {
        int sales;
        int fameLevel;
        int steps;
        int best;
        int coins;
        int fame;
    };
    // Coins are a 250th of the sales. Fame is a 500th times the fame level plus one, cut to a
    // whole number only at the end: 2147483647 * 31 / 500 gives 133143986.
    for (const Case& song : {
             Case{0, 5, 1, SalesCurve::offTheChart, 0, 0}, Case{1000000, 1, 29, 3, 4000, 4000},
             Case{2000000, 0, 29, 1, 8000, 4000},
             Case{INT_MAX, 30, 29, 1, 8589934, 133143986}, // the fame is worked out beyond 32 bits
         }) {
        const SalesCurve curve = runToTheEnd(song.sales, song.fameLevel);
        EXPECT_EQ(curve.steps(), song.steps) << song.sales;
        EXPECT_EQ(curve.bestPosition(), song.best) << song.sales;
        EXPECT_EQ(curve.coins(), song.coins) << song.sales;
        EXPECT_EQ(curve.fame(), song.fame) << song.sales;
    }
}

TEST(SalesCurve, TheChartAndTheBars) {
    // The position is 101 less the rate, but not below 1: a rate of 61 gives 40, and 250 still
    // gives 1.
    for (const auto& [rate, position] : {std::pair{0, 101}, {60, 41}, {61, 40}, {100, 1}, {250, 1}})
        EXPECT_EQ(SalesCurve::positionForRate(rate), position) << rate;

    SalesCurve tiny(100, 0);
    tiny.step();
    EXPECT_FLOAT_EQ(tiny.salesBar(), 1.0f / 360) << "any sale shows a sliver";
    // Half a bar at 1250000 puts the full bar at 2500000, so 3000000 is held at 1.
    EXPECT_FLOAT_EQ(runToTheEnd(1250000, 0).salesBar(), 0.5f);
    EXPECT_FLOAT_EQ(runToTheEnd(3000000, 0).salesBar(), 1);
}

TEST(SongChoice, ATitleIsTwoToThirtyLettersDigitsBlanksAndPlainMarks) {
    for (const char* title : {"Hi", "Oh, hello there!", "Why (not)?", "99 Luftballons."})
        EXPECT_TRUE(SongChoiceHUDLayer::isValidTitle(title)) << title;
    // The apostrophe, the hyphen and the accented letter are refused, and the last title has 34
    // characters.
    for (const char* title : {"", "A", "Don't", "Well-known", "Café", "A title that runs on beyond thirty"})
        EXPECT_FALSE(SongChoiceHUDLayer::isValidTitle(title)) << title;
}

TEST(SongHistory, GoldPlatinumAndMultiPlatinumFromHalfAMillionOneAndTwo) {
    // The first pair spells out its types, because nullptr alone would not make the second one a
    // const char*.
    for (const auto& [sales, badge] : {std::pair<int, const char*>{499999, nullptr},
                                       {500000, "song_gold_coin.png"},
                                       {999999, "song_gold_coin.png"},
                                       {1000000, "song_platinum_coin.png"},
                                       {1999999, "song_platinum_coin.png"},
                                       {2000000, "song_multi_coin.png"}}) {
        const char* shown = SongHistoryHUDLayer::badgeFor(sales);
        // A missing badge is compared as an empty text, so a null pointer is not turned into a
        // string and names are compared by content.
        EXPECT_EQ(shown ? std::string(shown) : "", badge ? std::string(badge) : "") << sales;
    }
}

} // namespace
} // namespace vantor
