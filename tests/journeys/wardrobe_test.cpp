// Dressing the star: trying clothes on, buying them, and what happens when the money does not reach.
#include "hud/home/wardrobe_hud_layer.h"
#include "support/game_test.h"
#include "world/map/tile_map_layer.h"

namespace vantor::test {
namespace {

class Wardrobe : public BilingualGameTest {
protected:
    const Player& star() const { return *core().player; }
    // Matches the word in the language under test and sees only what is on screen, so the number
    // depends on which list is open.
    static long ownedOnShow() { return std::ranges::count(textsOnScreen(), text("Wardrobe_Owned")); }
};
IN_BOTH_LANGUAGES(Wardrobe);

// The visits build on one another: what the first one buys is what the third puts on again for
// nothing, and what the last login must still find.
TEST_P(Wardrobe, ClothesAreTriedOnAndBoughtOnlyWithTheMoneyForThem) {
    enterHouse({.fame = 120, .coins = 100});
    // Copies, because star() refers to the live player and the purchase changes both values.
    const int shirt = star().shirt;
    const int trousers = star().trousers;

    tap("hud_icon_wardrobe.png");
    ASSERT_TRUE(house().inHUDWardrobe());
    tapGoods("top_1_4.png");
    EXPECT_TRUE(shows("20"));
    tap("wardrobe_icon_bottoms.png");
    // Taken before anything is bought, to be compared with the same list once a pair is owned in
    // one colour.
    const long ownedBottoms = ownedOnShow();
    tapGoods("bottom_0_4.png");
    // The second tap picks colour 6 of the same trousers. It replaces nothing else in the basket,
    // so the total becomes 20 for the shirt plus 10 for the trousers.
    tapGoods("bottom_0_4.png", 6);
    EXPECT_TRUE(shows("30"));
    EXPECT_EQ(star().shirt, shirt) << "nothing is the star's before it is paid for";
    tap("shop_rotate_cw.png");
    picture("wardrobe");

    // Leaving asks first; staying keeps what was tried on.
    tap("shop_icon_cross.png");
    // Button 0 keeps the star in the wardrobe, while confirmButton leaves it, as the last visit
    // does.
    answerAlert(AlertId::leaveWardrobe, 0);
    ASSERT_TRUE(house().inHUDWardrobe());
    tap("shop_icon_back.png");
    tap("shop_icon_tick.png");
    answerAlert(AlertId::buyClothes, confirmButton);
    EXPECT_FALSE(house().inHUDWardrobe());
    EXPECT_EQ(star().coins, 100 - 20 - 10);
    EXPECT_EQ(star().shirt, 1);
    EXPECT_EQ(std::pair(star().trousers, star().trousersColour), std::pair(0, 6));
    EXPECT_EQ(house().tileMapLayer->avatar->look().shirt.index, 1);
    // The local player and the avatar could be right without a save, so the record is also read
    // from the server: 100 - 30 leaves 70.
    const Json saved = askServer("getPlayer.php")[0];
    EXPECT_EQ(std::pair(saved["shirt"].integer(), saved["coins"].integer()), std::pair(1, 70));
    closeNewsAndPopUps();
    // Read again once the pop-ups are closed. The later visits compare with this balance and not
    // with a fixed 70.
    const int coins = star().coins;

    // Too dear: the purchase screen opens instead, and nothing is bought.
    tap("hud_icon_wardrobe.png");
    EXPECT_TRUE(core().itemInClothesStorageIndex(1, ClothingLayer::tops, -1));
    EXPECT_TRUE(core().itemInClothesStorageIndex(0, ClothingLayer::bottoms, 6));
    tapGoods("top_9_4.png");
    // The same tick that asked buyClothes before now leads straight to the purchase screen, with
    // no alert to answer.
    tap("shop_icon_tick.png");
    EXPECT_TRUE(house().inHUDInAppPurchases());
    EXPECT_FALSE(house().inHUDWardrobe());
    EXPECT_EQ(star().shirt, 1);
    EXPECT_EQ(star().coins, coins);
    pressBack();
    ASSERT_FALSE(house().inHUDInAppPurchases());

    // What the star owns already costs nothing and needs no question.
    tap("hud_icon_wardrobe.png");
    tap("wardrobe_icon_bottoms.png");
    EXPECT_EQ(ownedOnShow(), ownedBottoms) << "a pair owned in one colour is priced in the list";
    // An unowned pair is tried on first and then replaced by the owned one. If it stayed in the
    // basket, the tick below would have something to charge for.
    tapGoods("bottom_2_4.png");
    tap("wardrobe_icon_tops.png");
    tapGoods("top_1_4.png");
    tap("wardrobe_icon_bottoms.png");
    tapGoods("bottom_0_4.png");
    // The colours of trousers 0 are on show now, and just the one that was bought, colour 6, is
    // marked as owned.
    EXPECT_EQ(ownedOnShow(), 1);
    tapGoods("bottom_0_4.png", 6);
    tap("shop_icon_back.png");
    tap("shop_icon_tick.png");
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_FALSE(house().inHUDWardrobe());
    EXPECT_EQ(star().coins, coins);

    // A skin tone is free, and a change left unbought is gone.
    tap("hud_icon_wardrobe.png");
    tap("wardrobe_icon_skin.png");
    tapGoods("base_0_4.png", 3);
    EXPECT_TRUE(host.alerts.empty());
    tap("wardrobe_icon_tops.png");
    tapGoods("top_4_4.png");
    tap("shop_icon_cross.png");
    answerAlert(AlertId::leaveWardrobe, confirmButton);
    EXPECT_EQ(star().shirt, 1);
    // Shows that the star did not start with trousers 0, so the checks for 0 prove a purchase and
    // not a default.
    EXPECT_NE(star().trousers, trousers);

    // Replaces the local state with what the server kept, so these checks fail if a purchase was
    // never saved.
    logInAgain();
    EXPECT_EQ(core().player->shirt, 1);
    EXPECT_EQ(std::pair(core().player->trousers, core().player->trousersColour), std::pair(0, 6));
    EXPECT_EQ(core().player->coins, coins);
}

TEST_P(Wardrobe, ATotalIsRedOnlyWhileTheStarHasLessThanIt) {
    enterHouse({.coins = 500, .dollars = 2});
    tap("hud_icon_wardrobe.png");
    using Totals = std::vector<std::pair<std::string, Colour>>;
    // Takes only labels directly under the wardrobe layer, which leaves out those nested deeper.
    // The expected pairs rely on the coins label coming before the cash one.
    const auto totals = [this] {
        Totals shown;
        for (const BitmapLabel* label : visible<BitmapLabel>()) {
            if (label->parent() == house().wardrobeHUD.get())
                shown.emplace_back(label->text(), label->colour());
        }
        return shown;
    };
    EXPECT_EQ(totals(), (Totals{{"0", colours::black}, {"0", colours::black}}));
    // Each currency is judged on its own and equality is still affordable: with 500 coins, 500
    // stays black and 501 turns red, while 3 in cash is red against 2.
    for (const auto& [coins, cash, shown] :
         {std::tuple{500, 2, Totals{{"500", colours::black}, {"2", colours::black}}},
          {501, 0, Totals{{"501", colours::red}, {"0", colours::black}}},
          {0, 3, Totals{{"0", colours::black}, {"3", colours::red}}}}) {
        // Sets the totals directly, so no clothes with matching prices are needed.
        house().wardrobeHUD->newBasketTotalsCoins(coins, cash);
        EXPECT_EQ(totals(), shown) << coins << " " << cash;
    }
}

} // namespace
} // namespace vantor::test
