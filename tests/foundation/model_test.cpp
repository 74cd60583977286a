/*
 * Checks the records of the game (house items, clothes, songs, practices, posters, news and
 * players) against the few entries that the fixture writes. Each test makes its records by index
 * from those property lists or fills them by hand, calls one rule and compares the result with
 * numbers worked out beforehand. Sales and language reach the records through the shared Common,
 * which the fixture resets after each test. Changing an entry in the fixture therefore changes the
 * numbers expected here.
 */
#include "foundation/common.h"
#include "foundation/fixture.h"
#include "foundation/model/clothing_item.h"
#include "foundation/model/news_item.h"
#include "foundation/model/objective.h"
#include "foundation/model/poster.h"
#include "foundation/model/song.h"
#include "foundation/platform/random.h"

#include <climits>
#include <set>

namespace vantor {
namespace {

using testing::ElementsAre;
using Records = FoundationTest;

// Puts one slot on sale at a time. The same slot number serves shop types and clothing layers, so
// a test moves the sale by setting `slot` before it makes the item.
struct Sale : EngineObject, SaleFactors {
    std::optional<double> shopSaleFactor(int type) const override {
        return type == slot ? factor : std::nullopt;
    }
    std::optional<double> styleSaleFactor(int layer) const override { return shopSaleFactor(layer); }

    int slot = 0;
    std::optional<double> factor;
};

// Instruments count from 1 here: index 1 is item0 of HouseItems_4.plist, the Mic for 101 coins,
// and index 2 is item1, which costs 2 dollars. Clothes and expansions count from 0.
Ref<HouseItem> instrument(int index) {
    return HouseItem::withPlistIndex(index, HouseLayer::instruments);
}

TEST_F(Records, TilesFollowLayerIndexAndDirection) {
    // Layer 0 uses the index itself. Layers 1 and 2 have two tiles for an item and layers 3 and 4
    // have four, counted from 1, with the direction added: index 3 on layer 4 in direction 2 gives
    // (3 - 1) x 4 + 1 + 2 = 11. Index 0 and a layer below 0 give tile 0.
    const std::array<int, 4> cases[] = {{3, 0, 0, 3},  {3, 1, 0, 5}, {3, 2, 1, 6}, {3, 4, 2, 11},
                                        {6, 3, 0, 21}, {0, 4, 0, 0}, {3, -1, 0, 0}};
    for (const auto& [index, layer, direction, tile] : cases)
        EXPECT_EQ(HouseItem::withPlistIndex(index, layer, direction)->tileId, tile)
            << index << " of " << layer;

    // Index 2 has the tiles 5 to 8 and starts at 5, so one turn back wraps round to 8 and one turn
    // forward returns to 5.
    const auto item = instrument(2);
    item->rotateItem(false);
    EXPECT_EQ(item->tileId, 8);
    item->rotateItem(true);
    EXPECT_EQ(item->tileId, 5);
}

TEST_F(Records, SalesScaleTheBuyingPriceOnly) {
    EXPECT_EQ(instrument(1)->buyCoins, 101);
    const auto sale = make<Sale>();
    Common::sharedCommon().saleFactors = sale.get();
    // 101 x 0.75 = 75.75 is rounded to 76, -1.5 gives 151 without the sign, and a huge factor
    // stops at INT_MAX instead of overflowing. The selling price and the price in dollars stay as
    // they are.
    for (const auto& [factor, price] : {std::pair{0.75, 76}, {-1.5, 151}, {1e300, INT_MAX}}) {
        sale->factor = factor;
        EXPECT_EQ(instrument(1)->buyCoins, price);
        EXPECT_EQ(instrument(1)->sellPrice, 33);
        EXPECT_EQ(instrument(2)->buyDollars, 2);
    }
    EXPECT_EQ(instrument(2)->sellPrice, 1000);

    // An expansion for 1000 coins falls to 500, and 45 coins for hair fall to 22.5, which is
    // rounded up to 23.
    sale->factor = 0.5;
    sale->slot = ShopType::expansions;
    const auto expansion = HouseItem::withPlistIndex(0, HouseLayer::expansion);
    EXPECT_EQ(std::pair(expansion->buyCoins, expansion->size), std::pair(500, 7));
    sale->slot = ClothingLayer::hair;
    EXPECT_EQ(ClothingItem::withPlistIndex(0, ClothingLayer::hair)->buyCoins, 23);
}

TEST_F(Records, WhatTheDataFilesLackGivesAHarmlessRecord) {
    // These pairs reach past the end of a list, name a layer without a file, or are negative. The
    // direction 3 and the colour 99 are passed along with them.
    for (const auto& [index, layer] : {std::pair{99, 4}, {INT_MAX, 4}, {1, 99}, {99, -2}, {-5, 2}}) {
        const auto item = HouseItem::withPlistIndex(index, layer, 3, 99);
        EXPECT_EQ(item->name, "");
        EXPECT_FALSE(item->hasInteractions);
        EXPECT_EQ(ClothingItem::withPlistIndex(index, layer)->buyCoins, 0);
    }
    const auto song = create<Song>();
    EXPECT_FALSE(song->choseInstrumentAtIndex(13));
    song->choseInstrumentAtIndex(0);
    // Genre and theme are out of range here, together or one at a time, and each time the song
    // must sell nothing.
    for (const auto& [genre, theme] : {std::pair{-1, -1}, {9, 0}, {0, 9}}) {
        song->genre = genre;
        song->theme = theme;
        song->calculateNumberOfSales(5);
        EXPECT_EQ(song->sales, 0);
    }
}

// The palette depends on the entry as well as on the layer. The hat among the hair stays white,
// and the beard among the lips takes colour 5 of the hair palette, while plain lips take colour 5
// of the general one.
TEST_F(Records, HairAndBeardsHaveTheirOwnPalette) {
    const auto tint = [](int index, int layer, int colour) {
        return ClothingItem::withPlistIndex(index, layer, colour)->colour;
    };
    EXPECT_EQ(tint(0, ClothingLayer::hair, 0), (Colour{250, 240, 159}));
    EXPECT_EQ(tint(1, ClothingLayer::hair, 0), colours::white);
    EXPECT_EQ(tint(1, ClothingLayer::lips, 5), (Colour{34, 6, 0}));
    EXPECT_EQ(tint(0, ClothingLayer::lips, 5), (Colour{107, 218, 39}));
    EXPECT_EQ(tint(0, ClothingLayer::lips, 12), (Colour{255, 255, 0}));
    EXPECT_EQ(getPapHairColourForIndex(6), (Colour{255, 255, 0}));
    EXPECT_EQ(getPapSkinColourForIndex(4), (Colour{165, 102, 56}));
}

TEST_F(Records, CataloguesSortByLevelAndPrice) {
    // Instrument 1 has no level and instrument 2 has level 3, so the first comes earlier. Neither
    // entry for hair has a level, so the price decides: 1 dollar sorts after 45 coins.
    EXPECT_EQ(instrument(1)->shopItemsCompare(*instrument(2)), -1);
    EXPECT_EQ(instrument(1)->shopItemsCompare(*instrument(1)), 0);
    EXPECT_EQ(ClothingItem::withPlistIndex(1, ClothingLayer::hair)
                  ->styleItemsCompare(*ClothingItem::withPlistIndex(0, ClothingLayer::hair)),
              1);
}

TEST_F(Records, APracticeRunsFinishesAndExpires) {
    Common::sharedCommon().language = Language::french;
    const auto mic = instrument(1);
    const auto practice = make<Interaction>();
    practice->initWithDictionary(mic->interactionDefinitions().item(0), 0);
    EXPECT_EQ(practice->displayName + practice->englishName, "GammesScales");
    mic->chosenInteraction(practice);
    // The second choice must not replace the first, since the checks below go on watching
    // `practice`.
    mic->chosenInteraction(make<Interaction>());
    mic->interactionGotStartTime(1000);

    // The comma matters: the check updates the status first, and only then is it read.
    const auto statusAt = [&](double now) { return mic->checkTimeLeftUsingNowTime(now), practice->status; };
    // The practice lasts 30 minutes, so a start at 1000 ends at 1000 + 1800 = 2800. It expires
    // once more than 90000 seconds, or 25 hours, have passed since then: 92800 is still in time,
    // 92801 is not.
    EXPECT_EQ(statusAt(2799), InteractionStatus::running);
    EXPECT_EQ(statusAt(2800), InteractionStatus::finished);
    practice->status = InteractionStatus::bubbleShown;
    EXPECT_EQ(statusAt(92800), InteractionStatus::bubbleShown);
    EXPECT_EQ(statusAt(92801), InteractionStatus::expired);
    mic->endPractise();
    EXPECT_EQ(mic->checkTimeLeftUsingNowTime(0), 0);

    // Levels go by the seconds practised. Level 2 begins at exactly 28800, or 8 hours, as one
    // second less still gives level 1.
    for (const auto& [seconds, level] : {std::pair{7199, 0}, {28799, 1}, {28800, 2}, {460800, 4}}) {
        mic->practiceTime = seconds;
        EXPECT_EQ(mic->getInstrumentLevelFromTime(), level);
    }
}

TEST_F(Records, EveryMusicianGetsOneInstrumentNumberedWithoutGaps) {
    const auto song = create<Song>();
    EXPECT_TRUE(song->choseInstrumentAtIndex(4));
    EXPECT_FALSE(song->choseInstrumentAtIndex(7));
    song->addBandMember(make<Player>());
    song->addBandMember(make<Player>());
    // With two more members there is room for three instruments. Choosing 4 a second time puts it
    // back, so 7 and 2 remain and move up from the numbers 1 and 2 to 0 and 1.
    for (int index : {7, 2, 4})
        EXPECT_TRUE(song->choseInstrumentAtIndex(index));
    EXPECT_EQ(song->getInstrumentAtIndex(7)->selectionNumber, 0);
    EXPECT_EQ(song->getInstrumentAtIndex(2)->selectionNumber, 1);
    EXPECT_EQ(song->getInstrumentSize(), 2);
}

TEST_F(Records, SalesFollowFameInstrumentsAndScore) {
    // Looks for the first seed whose next `draws` draws below 10 are all 0, then seeds with it
    // again, because the search has used those draws up. The song then meets the same zeros. Three
    // zeros turn up about once in 1000 seeds, so the search is short.
    const auto seedWorstLuck = [](int draws) {
        for (std::uint32_t seed = 0;; ++seed) {
            seedRandom(seed);
            int zeros = 0;
            while (zeros < draws && randomBelow(10) == 0)
                ++zeros;
            if (zeros == draws)
                return seedRandom(seed);
        }
    };
    const auto song = create<Song>();
    song->genre = song->theme = 0;
    song->choseInstrumentAtIndex(0);
    seedWorstLuck(2);
    song->calculateNumberOfSales(0);
    EXPECT_EQ(std::pair(song->score, song->sales), std::pair(10, 1265));

    song->addBandMember(make<Player>());
    song->band[0]->fameLevel = 4;
    song->choseInstrumentAtIndex(5);
    song->getInstrumentAtIndex(5)->practiceTime = 28800;
    song->genre = 1;
    seedWorstLuck(3);
    song->calculateNumberOfSales(1);
    // The product is 17718.75, and the fraction is cut off.
    EXPECT_EQ(song->sales, 17718); // 7 / 4 x 0.9 x (0.9 + 2.7) x 0.5 x 6250
}

TEST_F(Records, AnObjectiveReadsItsRewardsOnlyWhenThereAreThree) {
    const auto rewards = [](const char* text) {
        ObjectDictionary entry;
        entry.setText("reward", text);
        Objective goal;
        goal.initWithDictionary(entry, ObjectiveType::style);
        EXPECT_EQ(goal.category, ObjectiveCategory::style);
        return std::array{goal.rewardCash, goal.rewardCoins, goal.rewardFame};
    };
    // The three numbers are read in the order cash, coins, fame. With one missing, the two that
    // are there are not used either.
    EXPECT_THAT(rewards("5 100 20"), ElementsAre(5, 100, 20));
    EXPECT_THAT(rewards("5 100"), ElementsAre(0, 0, 0));
}

TEST_F(Records, PostersCountDownADayAndSortByUrgency) {
    const auto after = [](double elapsed, int active = 1) {
        Poster poster;
        poster.active = active;
        poster.lastCollected = 1000;
        poster.updateTimeLeft(1000 + elapsed);
        return poster;
    };
    // After 23 hours and 10 minutes 50 minutes are left, and from then on `timeLeft` counts
    // minutes instead of hours. After 25 hours a new day has begun with 23 hours left, and a time
    // before the last collection leaves 0.
    const double lastHour = 23 * 3600 + 600;
    for (const auto& [elapsed, left] :
         {std::pair{0.0, 24}, {3600, 23}, {lastHour, 50}, {25 * 3600, 23}, {-5, 0}}) {
        EXPECT_EQ(after(elapsed).timeLeft, left);
        EXPECT_EQ(after(elapsed).timeLeftInMinutes, elapsed == lastHour);
    }
    // An active poster comes before an inactive one, however little time that one has left. Among
    // active ones the unit counts too: 50 minutes come before 23 hours, although 50 is the larger
    // number.
    EXPECT_EQ(after(0).postersCompare(after(lastHour, 0)), -1);
    EXPECT_EQ(after(lastHour).postersCompare(after(3600)), -1);
    EXPECT_EQ(after(0).postersCompare(after(3600)), 1);
}

TEST_F(Records, NewsPaysOnce) {
    struct : Purse {
        void givePlayerCoins(int amount) override { paid.appendFormat("%d coins ", amount); }
        void givePlayerDollars(int amount) override { paid.appendFormat("%d dollars ", amount); }
        void increaseFamePoints(int amount) override { paid.appendFormat("%d fame", amount); }
        EngineString paid;
    } purse;
    NewsItem news;
    news.coins = 1;
    news.dollars = 2;
    news.famePoints = 3;
    // Collecting twice must leave one set of payments, in the order coins, dollars, fame.
    news.collect(purse);
    news.collect(purse);
    EXPECT_EQ(purse.paid, "1 coins 2 dollars 3 fame");
}

TEST_F(Records, ALookIsCopiedWholeAndAlone) {
    Player model;
    model.isMale = true;
    model.setupAsNew();
    EXPECT_EQ(model.hair, 6);
    // Each field of the look gets a number of its own from 101 up, so that no two are alike in the
    // copy.
    int value = 100;
    for (const LookField& field : lookFields)
        model.*field.member = ++value;

    Player copy;
    copy.getStlyeFromPlayer(model);
    std::set<int> values;
    for (const LookField& field : lookFields)
        values.insert(copy.*field.member);
    EXPECT_EQ(values.size(), 17u);
    // The model's house has a size after setupAsNew, but it is no part of the look, so the copy
    // keeps 0.
    EXPECT_EQ(copy.houseSize, 0);
}

TEST_F(Records, ANewStarDressesByItsGenderAndStandsInASmallHouse) {
    for (const bool isMale : {false, true}) {
        Player star;
        // The gender must be set before setupAsNew, which picks the hair by it. Name and gender
        // outlast the call, while the 50 coins are set back to 0.
        star.isMale = isMale;
        star.name = "Vuri";
        star.coins = 50;
        star.setupAsNew();
        EXPECT_EQ(star.hair, isMale ? 6 : 3);
        EXPECT_EQ(star.name, "Vuri");
        EXPECT_EQ(star.isMale, isMale);
        EXPECT_THAT((std::array{star.skinColour, star.shirt, star.shirtColour, star.trousers, star.eyes,
                                star.mouth, star.shoes, star.headAcc, star.handAcc, star.hairColour}),
                    ElementsAre(2, 11, 0, 2, 12, 5, 0, -1, -1, 0));
        EXPECT_THAT((std::array{star.eyesColour, star.mouthColour, star.shoesColour, star.trousersColour,
                                star.handAccColour, star.headAccColour}),
                    testing::Each(-1));
        EXPECT_EQ(star.lastTile, (Tile{2, 4}));
        EXPECT_THAT((std::array{star.houseSize, star.fameLevel, star.famePoints, star.coins, star.dollars}),
                    ElementsAre(6, -1, 0, 0, 0));
    }
}

TEST_F(Records, PasswordsAreTenLettersAndDigits) {
    // Lifts the fixture's fixed random numbers, so that the two passwords are drawn freely. With
    // 36 signs in ten places they practically never match.
    fixRandom(std::nullopt);
    EXPECT_THAT(Player::generatePassword(), testing::MatchesRegex("[A-Z0-9]{10}"));
    EXPECT_NE(Player::generatePassword(), Player::generatePassword());
}

} // namespace
} // namespace vantor
