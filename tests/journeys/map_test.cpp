// Getting about the house: walks, drags and pinches, and the menus and bubbles over the furniture.
#include "engine/touch_dispatcher.h"
#include "server/town/homes.h"
#include "support/game_test.h"
#include "world/map/map_geometry.h"
#include "world/map/tile_map_layer.h"

namespace vantor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// In the sunny flat
constexpr Tile microphone{6, 4};
constexpr Tile coffeeTable{4, 6};
// The window's picture hangs one tile further up on the screen than the tile it belongs to. A tap
// on {6, 0} therefore selects the window at {7, 1}, and a tap on {0, 3} puts it at {1, 4}.
constexpr Tile window{7, 1};

TileMapLayer& map() {
    return *house().tileMapLayer;
}

/// The buttons over the selected item, from left to right.
std::vector<std::string> menuButtons() {
    // Keeps what lies between the prefix and the first dot, so "interaction_button_tick_2.png"
    // becomes "tick_2". A button whose face is not a sprite gets an empty name and is passed over.
    const std::string prefix = "interaction_button_";
    std::vector<std::string> names;
    for (const MenuItem* item : buttons()) {
        const auto* face = dynamic_cast<const Sprite*>(item->face());
        if (const std::string name = face ? face->pictureName() : ""; name.starts_with(prefix))
            names.push_back(name.substr(prefix.size(), name.find('.') - prefix.size()));
    }
    return names;
}

class Map : public GameTest {
protected:
    using GameTest::GameTest;

    void moveInto(const server::FloorPlan& home) {
        // The house takes its size from the plan before the furniture goes in, so that every tile
        // of the plan exists.
        enterHouse({.dollars = 3, .houseSize = home.size()});
        furnish(home);
    }
    void press(const std::string& name) { tap("interaction_button_" + name + ".png"); }
    // Returns once the star stands still. Use tapTile instead where the walk itself is to be
    // watched or interrupted.
    void walkTo(Tile tile) {
        tapTile(tile);
        waitUntil([] { return !map().isWalking(); });
    }
    void startPractice(Tile tile) {
        tapTile(tile);
        press("interact");
        tap("Interaction_Select");
    }
    /// On the picture of what stands on a table.
    void tapOnTable(Tile tile) { tapAt(screenPointOf(tile) + Point(0, 30)); }
    // Height of the sprite above the corner of its tile, measured on the map, so camera moves do
    // not change it. Zero means that the item stands on the floor. The layer must have a sprite at
    // that tile, as the result is used unchecked.
    static float liftOf(int layer, Tile tile) {
        return map().getTileSpriteFromLayer(layer, tile)->position().y - tileCoordToTileCorner(tile).y;
    }
};

TEST_F(Map, TheStarWalksRoundFurnitureAndTurnsToASecondTap) {
    enterHouse();
    walkTo({7, 4});
    tapTile({7, 6});
    std::vector<Tile> trodden;
    // The condition also records the route: it runs again and again during the wait and notes a
    // tile when it differs from the last one noted.
    waitUntil([&] {
        if (trodden.empty() || trodden.back() != map().avatar->tileCoord)
            trodden.push_back(map().avatar->tileCoord);
        return !map().isWalking();
    });
    // The direct way from {7, 4} to {7, 6} is blocked at {7, 5}, so the star steps aside to column
    // 6 and back.
    EXPECT_THAT(trodden, ElementsAre(Tile{7, 4}, Tile{6, 4}, Tile{6, 5}, Tile{6, 6}, Tile{7, 6}));
    EXPECT_EQ(map().avatar->position(), tileCoordToTileCorner({7, 6}));

    tapTile({2, 6});
    // The star is still on her way when the next tap comes, and she must end at the newer goal.
    wait(1);
    walkTo({5, 3});
    EXPECT_EQ(map().avatar->tileCoord, (Tile{5, 3}));

    // A second walk to the tile that is just being reached ends there, and leaves the star free.
    tapTile({2, 3});
    waitUntil([] { return map().avatar->tileCoord == Tile{4, 3}; });
    map().moveAvatarUsingTileCoord({4, 3});
    // A limit of 1 instead of the default, as the walk should end almost at once. The walk to {4,
    // 4} afterwards shows that she still takes orders.
    waitUntil([] { return !map().isWalking(); }, 1);
    walkTo({4, 4});
    EXPECT_EQ(map().avatar->tileCoord, (Tile{4, 4}));
}

TEST_F(Map, DragsAndPinchesMoveTheCameraAndAreNoTaps) {
    enterHouse();
    const Point hold = screenPointOf({4, 5});
    // Three steps of 10 points each, which is enough to count as a drag. The slide below covers
    // the same 30 points in 60 steps of half a point.
    drag(hold, hold + Point(30, 0), 3);
    EXPECT_NEAR(screenPointOf({4, 5}).x, hold.x + 30, 0.01);
    // Each step of a drag is measured from the one before it, so a slow slide is no drag at all.
    const Point slide = screenPointOf({4, 3});
    drag(slide - Point(15, 0), slide + Point(15, 0), 60);
    EXPECT_NEAR(screenPointOf({4, 5}).x, hold.x + 30, 0.01);
    // Since the slide did not count as a drag, it ends as a tap and sends the star walking.
    EXPECT_TRUE(map().isWalking());
    waitUntil([] { return !map().isWalking(); });

    // With the shop's tray out, the room can be looked over, but not walked in.
    tap("hud_icon_shop.png");
    const Point above{240, 250};
    const float before = screenPointOf({4, 5}).y;
    drag(above, above + Point(0, 30), 3);
    EXPECT_NEAR(screenPointOf({4, 5}).y, before + 30, 0.01);
    touch(above);
    EXPECT_FALSE(map().isWalking());
    tap("shop_icon_cross.png");
    // More pinches than the zoom has room for, so the camera must stop at its lower limit.
    for (int notch = 0; notch < 10; ++notch)
        pinch(-50);
    EXPECT_NEAR(map().camera().zoom(), MapCamera::minZoom, 0.001);

    auto& fingers = TouchDispatcher::sharedDispatcher();
    // The fingers begin 40 points apart and end 140 apart, and both move in a single event.
    // Neither lift may count as a tap, which the check for walking confirms.
    const std::array<TouchDispatcher::Finger, 2> spread{{{0, {170, 120}}, {1, {310, 120}}}};
    fingers.touchBegan({0, {220, 120}});
    fingers.touchBegan({1, {260, 120}});
    fingers.touchesMoved(spread);
    for (const auto& finger : spread)
        fingers.touchEnded(finger);
    EXPECT_NEAR(map().camera().zoom(), 0.7, 0.001);
    EXPECT_FALSE(map().isWalking());

    drag(screenPointOf({4, 5}), screenPointOf({4, 5}) + Point(2, 2));
    EXPECT_TRUE(map().isWalking()) << "an unsteady tap is still a tap";
}

TEST_F(Map, TheCityFillsTheViewWhereverTheCameraGoes) {
    enterHouse();
    const Sprite* city = spritesShowing("background_800.png").at(0);
    const Sprite* tower = spritesShowing("background_large_10.png").at(0);
    // The pinch comes after the body, so the first round tests the opening zoom and each later one
    // a smaller view, until the limit is reached.
    for (int notch = 0; notch <= 8; ++notch, pinch(-50)) {
        for (const Point way : {Point{-900, -900}, {900, -900}, {900, 900}, {-900, 900}}) {
            drag(screenCentre, screenCentre + way, 1);
            // Each drag is far longer than the camera can follow, so the view stands at one of its
            // extremes. Two opposite corners inside the box mean that the whole 480 by 320 screen
            // is covered.
            EXPECT_TRUE(screenBox(*city).contains({0, 0}) && screenBox(*city).contains({480, 320})) << notch;
            EXPECT_LE(screenBox(*tower).y, 0) << notch;
        }
    }
}

TEST_F(Map, TapsOffTheGridOrOnAPanelDoNothing) {
    launch();
    createStar("Nova");
    // Moves the room until tile {4, 4} lies behind the objective bubble. The assertion confirms
    // this, because otherwise the tap would prove nothing about panels.
    drag({240, 60}, {240, 180});
    ASSERT_TRUE(screenBox(*spritesShowing("objective_bubble.png").at(0)).contains(screenPointOf({4, 4})));
    touch(screenPointOf({4, 4}));
    EXPECT_FALSE(map().isWalking());
    drag({240, 20}, {240, 190});
    touch(screenPointOf({12, 11}));
    EXPECT_FALSE(map().isWalking());
}

TEST_F(Map, AnOpenMenuClosesAtATapOnTheSkyAsOnATile) {
    moveInto(server::homes::sunnyFlat());
    // One floor tile, and one with a negative coordinate that lies in the sky. Either tap closes
    // the menu and does no more, so the star stays where she is.
    for (const Tile elsewhere : {Tile{5, 5}, Tile{-3, 3}}) {
        tapTile(coffeeTable);
        ASSERT_FALSE(menuButtons().empty());
        tapTile(elsewhere);
        EXPECT_TRUE(menuButtons().empty()) << elsewhere.x;
        EXPECT_FALSE(map().isWalking());
    }
}

TEST_F(Map, ATableCarriesItsLoadAndAnAbandonedMoveGoesBack) {
    moveInto(server::homes::sunnyFlat());
    // The pointer follows the item through the move, so its tilePosition shows where the table is
    // now. After the new login the items are looked up afresh.
    const HouseItem* table = house().getLowerItemAtTileCoord(coffeeTable);
    const int direction = table->direction;
    tapTile(coffeeTable);
    EXPECT_THAT(menuButtons(), ElementsAre("move", "sell", "tick"));
    press("move");
    EXPECT_FALSE(map().isAvatarOnMap());
    // Neither a tile outside the floor nor one that is already taken is accepted, so the table
    // stays where it was until {5, 5} is tapped.
    tapTile({1, 4});
    tapTile(microphone);
    EXPECT_EQ(table->tilePosition, coffeeTable);
    tapTile({5, 5});
    press("rotate");
    EXPECT_EQ(liftOf(HouseLayer::upable, {5, 5}), table->tableHeight);
    EXPECT_FALSE(map().getTileSpriteFromLayer(HouseLayer::upable, coffeeTable));

    // A trip to the background leaves the move as it was; leaving the house gives it up.
    goToBackground();
    comeToForeground();
    EXPECT_EQ(table->tilePosition, (Tile{5, 5}));
    EXPECT_NE(table->direction, direction);
    EXPECT_THAT(menuButtons(), Contains("tick"));
    logInAgain();
    EXPECT_EQ(house().getUpperItemAtTileCoord(coffeeTable)->name, "Tulips");
    EXPECT_EQ(house().getLowerItemAtTileCoord(coffeeTable)->direction, direction);
    // The table must be fully opaque again, with no trace left of the abandoned move.
    EXPECT_EQ(map().getTileSpriteFromLayer(HouseLayer::tableLike, coffeeTable)->opacity(), 255);
    EXPECT_TRUE(menuButtons().empty());
    EXPECT_TRUE(map().isAvatarOnMap());

    tapOnTable(coffeeTable);
    press("move");
    tapTile({5, 5});
    press("tick");
    EXPECT_EQ(liftOf(HouseLayer::upable, {5, 5}), 0);
    logInAgain();
    EXPECT_EQ(house().getLowerItemAtTileCoord({5, 5})->name, "Tulips");
}

TEST_F(Map, AMenuLeavesTheCameraAloneUnlessItWouldStandOffTheScreen) {
    moveInto(server::homes::sunnyFlat());
    tapTile(coffeeTable);
    press("tick");
    // Where it stands now its menu has room; near the top of the screen it has none.
    for (const bool nearTheTop : {false, true}) {
        if (nearTheTop)
            drag(screenCentre, screenCentre + Point(0, 250 - screenPointOf(coffeeTable).y), 3);
        const Point before = map().camera().position();
        touch(screenPointOf(coffeeTable));
        ASSERT_FALSE(menuButtons().empty()) << nearTheTop;
        wait(1);
        const Rect tick = screenBox(*buttonsNamed("interaction_button_tick.png").at(0));
        EXPECT_LE(tick.y + tick.height, 272) << nearTheTop;
        // Tests both directions at once: the camera must not move at all when the menu has room,
        // and must move when it has not.
        EXPECT_EQ(map().camera().position() == before, !nearTheTop) << nearTheTop;
        press("tick");
    }
}

TEST_F(Map, AWindowMovesAlongTheWallsOnly) {
    moveInto(server::homes::sunnyFlat());
    const HouseItem* item = house().getUpperItemAtTileCoord(window);
    tapTile({6, 0});
    press("move");
    EXPECT_THAT(menuButtons(), ElementsAre("tick_2"));
    tapTile({4, 4});
    EXPECT_EQ(item->tilePosition, window);
    tapTile({0, 3});
    EXPECT_EQ(item->tilePosition, (Tile{1, 4}));
    press("tick_2");
    logInAgain();
    // On the other wall the window faces the other way, and that direction has to come back from
    // the server along with the tile.
    EXPECT_EQ(house().getUpperItemAtTileCoord({1, 4})->direction, 1);
}

TEST_F(Map, AnItemMovedInMidBounceLandsOnTheFloor) {
    moveInto(server::homes::sunnyFlat());
    drag(screenCentre, screenCentre + Point(0, 60));
    for (const auto& [from, to] : {std::pair{microphone, Tile{5, 4}}, {Tile{5, 4}, microphone}}) {
        // Waits for the item to be more than 3 points up, so that the move begins in the middle of
        // a bounce. The second round takes it back, which leaves it on its first tile for the last
        // check.
        waitUntil([from = from] { return liftOf(HouseLayer::instruments, from) > 3; });
        touch(screenPointOf(from));
        press("move");
        tapTile(to);
        EXPECT_EQ(liftOf(HouseLayer::instruments, to), 0);
        press("tick");
    }
    waitUntil([] { return liftOf(HouseLayer::instruments, microphone) > 3; });
    wait(1.2);
    EXPECT_EQ(liftOf(HouseLayer::instruments, microphone), 0);
}

TEST_F(Map, AMenuAtTheEdgeOfTheViewIsBroughtWithinReach) {
    moveInto(server::homes::skyPalace());
    for (const Tile tile : allTiles) {
        // The palace's floor runs from 2 to 11 both ways, so these are the tiles along its four
        // edges, where a menu is most likely to stand off the screen.
        const bool isOutermost = tile.x == 2 || tile.y == 2 || tile.x == 11 || tile.y == 11;
        if (!isOutermost || !house().isTileCoordInsideHouse(tile) ||
            house().isLowerItemBlankAtTileCoord(tile))
            continue;
        tapTile(tile);
        for (const char* name : {"interaction_button_move.png", "interaction_button_tick.png"}) {
            const Rect box = screenBox(*buttonsNamed(name).at(0));
            EXPECT_TRUE(box.x >= 0 && box.x + box.width <= 480 && box.y >= 0 && box.y + box.height <= 272)
                << tile.x << ", " << tile.y;
        }
        // Closes the menu, as the tap on the next tile would otherwise only do that and open
        // nothing.
        press("tick");
    }
}

TEST_F(Map, ABubbleFollowsItsItemAndTurnsOverdueOnce) {
    moveInto(server::homes::sunnyFlat());
    startPractice(microphone);
    tapTile(microphone);
    // The practice ends while the menu is open. The menu changes to its finished form at once, but
    // the bubble holds back until the menu is closed.
    skipTime(3600);
    EXPECT_THAT(menuButtons(), ElementsAre("move", "sell", "tick"));
    EXPECT_FALSE(hasButton("interaction_collect.png"));
    press("tick");
    wait(0.5);
    ASSERT_TRUE(hasButton("interaction_collect.png"));

    tapTile(microphone);
    press("move");
    tapTile({5, 5});
    press("tick");
    EXPECT_EQ(screenBox(*buttonsNamed("interaction_collect.png").at(0)).centre().x, screenPointOf({5, 5}).x);

    skipTime(90000);
    // Held by a Ref so that the object stays alive during the wait. Otherwise a new bubble could
    // be given the same address and pass for the old one.
    const Ref<MenuItem> bubble = buttonsNamed("interaction_late.png").at(0);
    wait(2);
    EXPECT_THAT(buttonsNamed("interaction_late.png"), ElementsAre(bubble.get()));
    EXPECT_FALSE(hasButton("interaction_collect.png"));
    const int coins = core().player->coins;
    tap("interaction_late.png");
    // An overdue practice pays nothing when its bubble is tapped, unlike one collected in time,
    // and the item is left with a practice time above zero.
    EXPECT_EQ(core().player->coins, coins);
    EXPECT_GT(house().getLowerItemAtTileCoord({5, 5})->practiceTime, 0);
}

class ItemMenu : public Map, public testing::WithParamInterface<Language> {
protected:
    // GetParam can be used this early because the parameter is set before the test object is
    // built. Map passes the language on through the constructors it inherits from GameTest.
    ItemMenu() : Map(GetParam()) {}
};

TEST_P(ItemMenu, OffersWhatThePracticeAllows) {
    moveInto(server::homes::sunnyFlat());
    walkTo({5, 5});
    tapTile(microphone);
    EXPECT_THAT(menuButtons(), ElementsAre("move", "interact", "sell", "tick"));
    tapTile({7, 6});
    EXPECT_TRUE(menuButtons().empty());
    EXPECT_FALSE(map().isWalking()) << "the tap only closes the menu";

    startPractice(microphone);
    touch(screenPointOf(microphone));
    // Refers to the running practice on the item, so it must not be read after the cancel below,
    // which removes it.
    const Interaction& practice = *house().getLowerItemAtTileCoord(microphone)->interaction;
    EXPECT_THAT(textsOnScreen(), Not(Contains(HasSubstr(practice.displayName))))
        << "the bar waits for the tick";
    wait(1);
    EXPECT_THAT(menuButtons(), ElementsAre("move", "cancel", "fastforward", "tick"));
    EXPECT_THAT(textsOnScreen(), Contains(testing::StartsWith(practice.displayName + " - ")));
    picture("item-menu");

    press("cancel");
    // The login shows that the cancel reached the server, and not just the item in memory.
    logInAgain();
    EXPECT_FALSE(house().getLowerItemAtTileCoord(microphone)->interaction);
}

IN_BOTH_LANGUAGES(ItemMenu);

} // namespace
} // namespace vantor::test
