/*
 * Sends house and storage requests as a player and reads the answers back, so a test sees what a
 * later request would find. The fixture lays two items on one tile, at levels 0 and 1, and the
 * tests then save over them, move them, remove them or practise on them. The helpers build the
 * longer bodies and start from that same tile.
 */
#include "server/fixture.h"

namespace vantor::server::test {
namespace {

class House : public ServerTest {
protected:
    // The player is a member, so she has joined before this body sends with her, although she is
    // declared last.
    House() {
        ada.send(
            "setRoomItems",
            R"([{"x":3.000000, "y":4.000000, "level":0, "item_id":2, "layer_id":0, "rotation":0, "colour":-1, "tiTime":0.000000},)"
            R"({"x":3.000000, "y":4.000000, "level":1, "item_id":4, "layer_id":6, "rotation":1, "colour":7, "tiTime":0.000000}])");
    }

    // Status 0 begins a practice and 1 ends it. The start time sent is 0, but the answer carries
    // the server's own time.
    Node practise(int status) {
        return ada.ask(
            "setInteraction",
            R"([{"x":3.000000, "y":4.000000, "level":1, "start_time":0.000000, "duration":60.000000, "status":)" +
                std::to_string(status) + R"(, "task_id":2, "interaction_id":0}])");
    }

    // Takes what stands at (3, 4) on level 1. The body names no colour, so a moved item has to
    // keep the stored one.
    static std::string move(const std::string& item, const std::string& toX, const std::string& toLevel) {
        return body({{"x", "3.000000"},
                     {"y", "4.000000"},
                     {"level", "1"},
                     {"x1", toX},
                     {"y1", "4.000000"},
                     {"level1", toLevel},
                     {"item_id", item},
                     {"layer_id", "6"},
                     {"rotation", "3"},
                     {"tiTime", "7200.000000"}});
    }

    Player ada = join("Ada");
};

TEST_F(House, ItemsAreKeyedByTileAndLevel) {
    ada.send(
        "setRoomItems",
        R"([{"x":3.0, "y":4.0, "level":0, "item_id":1, "layer_id":0, "rotation":0, "colour":5, "tiTime":0}])");
    // Item 1 has replaced item 2 at level 0, colour 5 for -1, while level 1, absent from the
    // request, keeps its 7.
    EXPECT_THAT(ada.houseOf(ada.id).column("colour"), ElementsAre("5", "7"));
    EXPECT_THAT(ada.houseOf(ada.id).column("x"), ElementsAre("3", "3"));

    ada.send("removeRoomItem", R"({"x":3.000000, "y":4.000000, "level":1, "item_id":9, "layer_id":6})");
    EXPECT_EQ(ada.houseOf(ada.id).size(), 2) << "that is not the item that stands there";
    ada.send("removeRoomItem", R"({"x":3.000000, "y":4.000000, "level":1, "item_id":4, "layer_id":6})");
    EXPECT_THAT(ada.houseOf(ada.id).column("level"), ElementsAre("0"));
}

TEST_F(House, APracticeFollowsItsItem) {
    const Node started = practise(0)[0];
    EXPECT_EQ(std::stod(started["start_time"].text()), now);
    ada.send("moveRoomItems", move("4", "5.000000", "2"));

    const Node item = ada.houseOf(ada.id).where("x", "5");
    // Level 2 and rotation 3 come from the move, colour 7 from the item as it was saved.
    EXPECT_EQ(item["level"].text() + item["rotation"].text() + item["colour"].text(), "237");
    EXPECT_EQ(std::stod(item["tiTime"].text()), 7200);
    const Node running = ada.ask("getInteractions").where("interaction_id", started["interaction_id"].text());
    EXPECT_EQ(running["x"].text() + running["level"].text() + running["task_id"].text() +
                  running["status"].text(),
              "5220");

    ada.send("removeRoomItem", R"({"x":5.000000, "y":4.000000, "level":2, "item_id":4, "layer_id":6})");
    EXPECT_EQ(ada.send("getInteractions"), "[]");
}

TEST_F(House, APracticeOutlastsSavingTheHouseUntilItIsEnded) {
    practise(0);
    // Moves the item onto its own place, which must not end the practice as removing it would.
    ada.send("moveRoomItems", move("4", "3.000000", "1"));
    ada.send(
        "setRoomItems",
        R"([{"x":3.0, "y":4.0, "level":1, "item_id":4, "layer_id":6, "rotation":0, "colour":7, "tiTime":9}])");
    EXPECT_EQ(ada.ask("getInteractions").size(), 1);
    practise(1);
    EXPECT_EQ(ada.send("getInteractions"), "[]");
}

TEST_F(House, MovingWhatIsNotThereSucceedsAndChangesNothing) {
    Player bob = join("Bob");
    // Taken after Bob has joined, so that his joining does not count as a change.
    const std::string before = everythingStored();
    EXPECT_EQ(ada.send("moveRoomItems", move("9", "3.000000", "0")), "1");
    EXPECT_EQ(bob.send("moveRoomItems", move("4", "5.000000", "1")), "1");
    EXPECT_TRUE(everythingStored() == before);
}

TEST_F(House, StorageCountsItsItemsAndTakesTheGamesOddBodies) {
    const std::string carpet = R"({"item_id":1, "layer_id":0, "colour":3, "clothes":0})";
    const std::string houseStorage = body({{"clothes", "0"}});
    ada.send("addStorage",
             "[" + carpet + "," + carpet + R"(,{"item_id":1, "layer_id":0, "colour":3, "clothes":1}])");
    EXPECT_EQ(ada.send("addStorage", "["), "1");
    EXPECT_EQ(ada.send("getStorage", houseStorage), R"([{"item_id":1,"layer_id":0,"colour":3,"count":2}])");

    // The trailing comma makes the body malformed, and the third round finds no carpet left, yet
    // the answer stays 1.
    for (int taken = 0; taken < 3; ++taken)
        EXPECT_EQ(ada.send("removeStorage", carpet + ","), "1");
    EXPECT_EQ(ada.send("getStorage", houseStorage), "[]");
    EXPECT_EQ(ada.ask("getStorage", body({{"clothes", "1"}})).size(), 1);
}

} // namespace
} // namespace vantor::server::test
