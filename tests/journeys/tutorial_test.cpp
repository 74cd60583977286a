// A new star's first visit to its house: the seventeen stages of the tutorial, and the house kept as left.
#include "support/game_test.h"
#include "support/house_plan.h"
#include "world/house/tutorial_stage.h"
#include "world/map/tile_map_layer.h"

namespace vantor::test {
namespace {

// Indexes of items as plistIndex has them. tileOf uses them to find where an item stands.
constexpr int microphone = 3;
constexpr int box = 5;

// Helpers for walking through the stages. tapInSight also checks that the target can be reached
// where the stage has left the camera, so it is used where the stage itself points at something.
class Tutorial : public BilingualGameTest {
protected:
    TileMapLayer& map() { return *house().tileMapLayer; }
    void press(const std::string& name) { tap("interaction_button_" + name + ".png"); }
    void next() { tap("shop_icon_back.png"); }
    /// As a player would, without moving the room first: what the stage asks for must be where the stage has
    /// put it, on the screen and under no other button or panel.
    void tapInSight(Point point, const MenuItem* itself = nullptr) {
        // Read before the touch, since the touch may move the tutorial on and the messages should
        // name the stage that was being checked.
        const int stage = house().tutorialStage();
        ASSERT_TRUE(Rect(0, 0, 480, 320).contains(point)) << stage;
        // When the target is itself a button, that one is left out of the search, as it naturally
        // contains the point.
        for (const MenuItem* button : buttons())
            EXPECT_FALSE(button != itself && screenBox(*button).contains(point)) << stage << describeScreen();
        // Asked for points on the map alone: a button lies above the map, so this check would not
        // suit it.
        EXPECT_FALSE(itself == nullptr && map().isCoveredAt(point)) << stage;
        touch(point);
        settle();
    }
    void tapInSight(Tile tile) {
        // The tile's place on the screen depends on the camera, so it must be worked out after the
        // glide has ended.
        wait(1); // for the camera's glide
        tapInSight(screenPointOf(tile));
    }
    // Checks both the stage counter and the text on the screen, as either could move on without
    // the other.
    void expectStage(int stage, const char* key) {
        EXPECT_EQ(house().tutorialStage(), stage);
        EXPECT_TRUE(showsKey(key)) << stage << describeScreen();
    }
    std::vector<int> look() const {
        std::vector<int> fields;
        // Goes through the table of look fields, so a field added there is compared here as well.
        for (const LookField& field : lookFields)
            fields.push_back(core().player->*field.member);
        return fields;
    }
};
IN_BOTH_LANGUAGES(Tutorial);

TEST_P(Tutorial, LeadsANewStarThroughTheHouseWhichStaysAsLeft) {
    launch();
    createStar("Nova");
    expectStage(0, "eTutorial_1_PlayerMove");
    EXPECT_FALSE(hasButton("hud_icon_shop.png"));
    picture("tutorial");
    tapTile({5, 5});
    // The stage is finished by arriving, not by the tap.
    waitUntil([&] { return !map().isWalking(); });

    expectStage(1, "eTutorial_1_RoomMove");
    drag({300, 150}, {300, 80}, 3); // the box goes under the dock
    next();

    expectStage(2, "eTutorial_1_Rubbish");
    const int coins = core().player->coins;
    EXPECT_FALSE(hasButton("hud_icon_shop.png"));
    tapInSight(tileOf(HouseLayer::tableLike, HouseItem::rubbishIndex));
    EXPECT_EQ(core().player->coins, coins + 5);

    expectStage(3, "eTutorial_1_MicrophoneBuy");
    // Wrong choices first: another dock icon and then other goods are each answered with an alert,
    // and the stage stays open for the right purchase.
    tap("hud_icon_wardrobe.png");
    answerAlert(AlertId::tutorialDockIcon);
    tap("hud_icon_shop.png");
    tap("shop_icon_furniture.png");
    tapGoods("3_0.png");
    answerAlert(AlertId::tutorialBuy);
    tap("shop_icon_instruments.png");
    tapGoods("4_2.png");

    expectStage(4, "eTutorial_1_MicrophonePlace");
    // Remembered before the tick, because the later stages tap the microphone on this tile.
    const Tile placed = tileOf(HouseLayer::instruments, microphone);
    press("tick");
    EXPECT_FALSE(hasButton("interaction_button_tick.png")) << "no second microphone is offered";

    expectStage(5, "eTutorial_1_InteractionExplain");
    EXPECT_TRUE(hasButton("hud_icon_shop.png"));
    next();

    expectStage(6, "eTutorial_1_MicrophoneBubble");
    tapInSight(placed);
    press("interact");
    // The second practice is tapped and refused with a hint, so Select then starts the first.
    tap("practice_box.png", 1);
    EXPECT_TRUE(showsKey("Interactions_Title")) << "only the first practice may be chosen";
    EXPECT_TRUE(showsKey("Interaction_TooLong_Tutorial"));
    picture("interactions");
    tap("Interaction_Select");
    EXPECT_TRUE(house().getLowerItemAtTileCoord(placed)->interaction);

    expectStage(7, "eTutorial_1_BoxMenu");
    tapTile(placed);
    EXPECT_FALSE(hasButton("interaction_button_move.png")) << "the microphone's menu waits";
    const Tile boxTile = tileOf(HouseLayer::tableLike, box);
    tapInSight(boxTile);
    // Selling is refused because the next two stages need the box to be moved.
    press("sell");
    answerAlert(AlertId::tutorialSell);

    expectStage(8, "eTutorial_1_BoxMoveIcon");
    picture("tutorial-item-menu");
    tapTile(boxTile);
    press("move");
    expectStage(9, "eTutorial_1_BoxMove2");
    const Tile boxTo{4, 3};
    tapTile(boxTo);
    press("tick");
    EXPECT_EQ(house().getLowerItemAtTileCoord(boxTo)->plistIndex, box);

    expectStage(10, "eTutorial_1_BoostExplain");
    tapInSight(placed);
    expectStage(11, "eTutorial_1_Boost2");
    // Cancelling the practice is refused as well, and the menu has to be opened anew before the
    // boost.
    press("cancel");
    answerAlert(AlertId::tutorialCancel);
    tapTile(placed);
    press("fastforward");
    answerAlert(AlertId::boost, confirmButton);

    expectStage(12, "eTutorial_1_BoostDone");
    next();
    expectStage(13, "eTutorial_1_InteractionLate");
    // Read after the boost was confirmed and still undiminished; the dollar goes when the bubble
    // is tapped.
    const int dollars = core().player->dollars;
    wait(1);
    const MenuItem* bubble = buttonsNamed("interaction_collect.png").at(0);
    tapInSight(screenBox(*bubble).centre(), bubble);
    EXPECT_EQ(core().player->dollars, dollars - 1) << "the boost is paid on collection";

    for (const auto& [stage, key] : {std::pair{14, "eTutorial_1_WellDoneA"},
                                     {15, "eTutorial_1_WellDoneB"},
                                     {16, "eTutorial_1_WellDoneC"}}) {
        expectStage(stage, key);
        if (stage == 16) { // the reward saves the star, and with it the tile where it stands
            tapTile({3, 6});
            waitUntil([&] { return !map().isWalking(); });
        }
        next();
    }
    EXPECT_EQ(house().tutorialStage(), TutorialStage::none);
    EXPECT_FALSE(house().tutorialHUD);
    // One dollar for the boost and two as the reward: 10 would become 9 and then 11.
    EXPECT_EQ(core().player->dollars, dollars - 1 + 2);
    // The same icon that was refused during the purchase stage now opens its screen.
    tap("hud_icon_wardrobe.png");
    tap("shop_icon_cross.png");
    picture("house-new");

    // Everything is noted before the new login and compared after it, so whatever was not saved
    // shows up as a difference.
    const auto plan = housePlan();
    const auto money = std::pair{core().player->coins, core().player->dollars};
    const auto clothes = look();
    const Tile standing = map().avatar->tileCoord;
    logInAgain();
    EXPECT_EQ(house().tutorialStage(), TutorialStage::none);
    EXPECT_EQ(housePlan(), plan);
    EXPECT_EQ(std::pair(core().player->coins, core().player->dollars), money);
    EXPECT_EQ(look(), clothes);
    EXPECT_EQ(map().avatar->tileCoord, standing);
}

} // namespace
} // namespace vantor::test
