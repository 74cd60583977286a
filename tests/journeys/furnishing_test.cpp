// Making a home: buying, arranging and selling furniture, new floors and walls, and a bigger house.
#include "support/game_test.h"
#include "support/house_plan.h"
#include "world/map/tile_map_layer.h"

namespace vantor::test {
namespace {

class Furnishing : public BilingualGameTest {
protected:
    /// Pays out any objective that the press completes.
    void press(const std::string& name) {
        tap("interaction_button_" + name + ".png");
        closeNewsAndPopUps();
    }
    /// On the picture of what stands on a table.
    void tapOnTable(Tile tile) { tapAt(screenPointOf(tile) + Point(0, 30)); }
    void shop(const std::string& tab) {
        if (!house().inHUDShop())
            tap("hud_icon_shop.png");
        tap("shop_icon_" + tab + ".png");
    }
    int floorsOf(int plistIndex) const {
        int count = 0;
        for (int x = 2; x < house().houseSize() + 2; ++x) {
            for (int y = 2; y < house().houseSize() + 2; ++y)
                count += house().getFloorItemAtTileCoord({x, y})->plistIndex == plistIndex;
        }
        return count;
    }
    int stored(int plistIndex, int layer, int colour) const {
        return house().itemInHouseStorageIndex(plistIndex, layer, colour);
    }
    /// What the server holds at this tile and level, as "layer_index".
    std::string serverItemAt(Tile tile, int level) {
        for (const Json& item : askServer("getRoomItems.php", format(R"({"user_id":"%s"})", starId))) {
            if (item["x"].integer() == tile.x && item["y"].integer() == tile.y &&
                item["level"].integer() == level)
                return format("%d_%d", item["layer_id"].integer(), item["item_id"].integer());
        }
        return "none";
    }

    std::vector<std::string> storageRequestsSince(size_t first) const {
        std::vector<std::string> scripts;
        for (size_t index = first; index < host.requests.size(); ++index) {
            if (host.requests[index].script.find("Storage") != std::string::npos)
                scripts.push_back(host.requests[index].script);
        }
        return scripts;
    }

    std::string starId;
};
IN_BOTH_LANGUAGES(Furnishing);

TEST_P(Furnishing, ALevelReachedByAPurchaseUnlocksTheShopsGoodsAtOnce) {
    // A palm completes the first objective, whose fame brings level 4: the level-4 goods lose their lock.
    constexpr int levelFour = 100;
    starId = enterHouse({.fame = levelFour - 2, .coins = 2000});
    ASSERT_EQ(core().fameLevelAt(3).fame, levelFour);
    shop("furniture");
    EXPECT_TRUE(shows("Level 4")) << "in English in every language";
    tapGoods("5_2.png");
    press("tick");
    ASSERT_EQ(core().player->fameLevel, 3);
    EXPECT_TRUE(house().inHUDShop());
    EXPECT_FALSE(shows("Level 4"));
    EXPECT_TRUE(shows("Level 5"));
}

TEST_P(Furnishing, ARoomIsFurnishedRearrangedAndEnlargedAndComesBackTileForTile) {
    starId = enterHouse({.fame = 120, .coins = 2000, .dollars = 3});
    const Player& star = *core().player;

    shop("instruments");
    picture("shop");
    shop("furniture");
    tapGoods("3_0.png"); // a coffee table
    const Tile table = tileOf(HouseLayer::tableLike, 1);
    press("tick");
    EXPECT_EQ(star.coins, 2000 - 35);

    shop("upable");
    tapGoods("6_0.png"); // a cactus, offered the table first, as it is the first free place
    EXPECT_EQ(house().getUpperItemAtTileCoord(table)->layerId, HouseLayer::upable);
    press("tick");
    tap("shop_icon_cross.png");

    // Down to the floor, and back up.
    const Tile floor{4, 4};
    tapOnTable(table);
    press("move");
    tapTile(floor);
    press("tick");
    EXPECT_EQ(house().getLowerItemAtTileCoord(floor)->layerId, HouseLayer::upable);
    EXPECT_TRUE(house().isUpperItemBlankAtTileCoord(table));
    EXPECT_EQ(serverItemAt(floor, PlacementLevel::lower), "6_1");
    tapTile(floor);
    press("move");
    tapTile(table);
    press("tick");
    EXPECT_EQ(house().getUpperItemAtTileCoord(table)->layerId, HouseLayer::upable);
    EXPECT_TRUE(house().isLowerItemBlankAtTileCoord(floor));

    // The table turns and moves, and carries the cactus along.
    const Tile tableTo{3, 5};
    const int facing = house().getLowerItemAtTileCoord(table)->direction;
    tapTile(table);
    press("move");
    tapTile(tableTo);
    press("rotate");
    press("tick");
    EXPECT_NE(house().getLowerItemAtTileCoord(tableTo)->direction, facing);
    EXPECT_EQ(house().getUpperItemAtTileCoord(tableTo)->layerId, HouseLayer::upable);
    EXPECT_EQ(serverItemAt(tableTo, PlacementLevel::upper), "6_1");

    // A beanbag in the fourth colour.
    shop("furniture");
    tap("shop_icon_furniture.png");
    tapGoods("5_0.png");
    picture("shop-colours");
    tapGoods("5_0.png", 3);
    EXPECT_EQ(house().getLowerItemAtTileCoord(tileOf(HouseLayer::modern, 1))->colourIndex, 3);
    press("tick");

    // Enough to make a home of it.
    for (const auto& [tab, goods] : {std::pair{"instruments", "4_0.png"},
                                     {"instruments", "4_1.png"},
                                     {"furniture", "5_2.png"},
                                     {"poster", "2_2.png"}}) {
        shop(tab);
        tapGoods(goods);
        press("tick");
    }

    // Two carpets through the offer of another copy; the boards that they replace are kept.
    shop("floors");
    tapGoods("0_0.png");
    tapGoods("0_0.png", 2);
    press("tick");
    press("tick");
    press("cross_2");
    EXPECT_EQ(floorsOf(1), 2);
    EXPECT_EQ(stored(2, HouseLayer::floors, -1), 2);

    // The kept boards go back down for nothing, and the carpets go into storage in their turn.
    ASSERT_TRUE(house().inHUDShop());
    tap("shop_icon_back.png");
    const int coinsBeforeBoards = star.coins;
    EXPECT_TRUE(shows(format("%s %d", text("Shop_Owned"), 2)));
    const size_t asked = host.requests.size();
    tapGoods("0_1.png");
    press("tick");
    EXPECT_THAT(storageRequestsSince(asked), testing::ElementsAre("addStorage.php", "removeStorage.php"))
        << "the carpet is kept before the boards come out";
    press("tick");
    EXPECT_EQ(stored(2, HouseLayer::floors, -1), 0);
    EXPECT_TRUE(house().inHUDShop()) << "no tile is left without boards";
    EXPECT_EQ(floorsOf(1), 0);
    EXPECT_EQ(stored(1, HouseLayer::floors, 2), 2);
    EXPECT_EQ(star.coins, coinsBeforeBoards);

    // The carpets' colours: the kept ones counted in the third, every caption at the same place in its cell.
    tapGoods("0_0.png");
    EXPECT_TRUE(shows(format("%s %d", text("Shop_Owned"), 2)));
    std::vector<Point> captions;
    for (const TrueTypeLabel* caption : visible<TrueTypeLabel>())
        captions.push_back(caption->position());
    EXPECT_EQ(captions, std::vector<Point>(paletteSize, {11, -25}));
    picture("shop-colours-owned");

    // New paint on two walls.
    shop("walls");
    tapGoods("1_0.png");
    tapGoods("1_0.png", 5);
    press("tick");
    press("tick");
    press("cross_2");
    EXPECT_EQ(stored(2, HouseLayer::walls, -1), 2);
    tap("shop_icon_back.png");
    tap("shop_icon_cross.png");

    // A sold table puts down what stood on it, here and on the server.
    const int coins = star.coins;
    tapTile(tableTo);
    press("sell");
    answerAlert(AlertId::sellItem, confirmButton);
    EXPECT_EQ(house().getLowerItemAtTileCoord(tableTo)->layerId, HouseLayer::upable);
    EXPECT_TRUE(house().isUpperItemBlankAtTileCoord(tableTo));
    EXPECT_EQ(serverItemAt(tableTo, PlacementLevel::lower), "6_1");
    EXPECT_EQ(serverItemAt(tableTo, PlacementLevel::upper), "none");
    EXPECT_GT(star.coins, coins);

    // One size up.
    shop("upgrade");
    picture("shop-expansions");
    tapGoods("shop_item_expand.png");
    answerAlert(AlertId::expandHouse, confirmButton);
    EXPECT_EQ(house().houseSize(), 7);
    EXPECT_EQ(star.houseSize, 7);
    EXPECT_EQ(house().getFloorItemAtTileCoord({8, 8})->plistIndex, 2);
    EXPECT_FALSE(house().inHUDShop());
    closeNewsAndPopUps();
    pinch(-40);
    drag(screenPointOf({5, 5}), screenCentre + Point(0, -20));
    picture("house-furnished");

    const auto plan = housePlan();
    const auto money = std::pair{star.coins, star.dollars};
    logInAgain();
    EXPECT_EQ(housePlan(), plan);
    EXPECT_EQ(std::pair(core().player->coins, core().player->dollars), money);
    EXPECT_EQ(stored(1, HouseLayer::floors, 2), 2);
    EXPECT_EQ(stored(2, HouseLayer::walls, -1), 2);
}

using PopUps = GameTest;

TEST_F(PopUps, TheBackKeyPutsAPopUpAsideAndItComesBackToPay) {
    enterHouse({.coins = 100});
    tap("hud_icon_shop.png");
    tap("shop_icon_upable.png");
    tapGoods("6_0.png");
    tap("interaction_button_tick.png");
    ASSERT_TRUE(house().inHUDObjectiveCompleted());

    pressBack();
    EXPECT_TRUE(host.alerts.empty()) << "no question to leave the house";
    EXPECT_FALSE(house().inHUDObjectiveCompleted());
    EXPECT_FALSE(house().inHUDShop());
    tap("hud_icon_wardrobe.png");
    EXPECT_TRUE(house().inHUDWardrobe()) << "the house answers";

    const int coins = core().player->coins;
    waitUntil([] { return hasButton("Generic_Continue"); }, 10);
    tap("Generic_Continue");
    EXPECT_GT(core().player->coins, coins);
    EXPECT_TRUE(house().inHUDWardrobe()) << "and what was open is still there";
    EXPECT_TRUE(hasButton("shop_icon_cross.png"));
}

TEST_F(PopUps, AnItemsMenuOrAPlacementIsNoScreenToTheBackKeyOrTheBackground) {
    enterHouse({.coins = 100});
    const Tile box{7, 5};
    const auto stillThereAfter = [this](ItemMenuState state, const char* step) {
        pressBack();
        answerAlert(AlertId::quitHouse, declineButton);
        EXPECT_EQ(house().tileMapLayer->itemMenuState(), state) << step << ": back";
        goToBackground();
        comeToForeground();
        closeNewsAndPopUps();
        EXPECT_EQ(house().tileMapLayer->itemMenuState(), state) << step << ": background";
    };
    tapTile(box);
    stillThereAfter(ItemMenuState::open, "menu");
    tap("interaction_button_move.png");
    stillThereAfter(ItemMenuState::moving, "move");
}

} // namespace
} // namespace vantor::test
