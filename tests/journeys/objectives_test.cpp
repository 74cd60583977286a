// What the events of the game count for, tried on objectives of the test's own making.
#include "support/game_test.h"

namespace vantor::test {
namespace {

using testing::ElementsAre;

// The params are stored as item0, item1 and so on, in the order given. depends names the id of the
// objective that must be completed first, with -1 for none.
struct Made {
    const char* section;
    int id;
    std::vector<const char*> params;
    const char* depends = "-1";
};

class ObjectiveChecks : public GameTest {
protected:
    /// In place of the star's own; those that depend on nothing start at once.
    void startOnly(const std::vector<Made>& entries) {
        std::map<std::string, ObjectDictionary> sections;
        // Naming a section creates it empty, so the file holds every section even when a test
        // fills just one.
        for (const char* name : objectiveSections)
            sections[name];
        for (const Made& made : entries) {
            ObjectDictionary params;
            for (size_t i = 0; i < made.params.size(); ++i)
                params.setText(format("item%d", static_cast<int>(i)), made.params[i]);
            ObjectDictionary entry;
            entry.setText("objectiveID", std::to_string(made.id));
            entry.setText("depID", made.depends);
            entry.setText("reward", "0 0 0");
            entry.setDictionary("params", params);
            // The section is taken by reference, so the entry lands in the map. Its key is made
            // from the count before it goes in, which numbers the entries in the order the test
            // lists them.
            ObjectDictionary& section = sections[made.section];
            section.setDictionary(ObjectDictionary::itemKey(section.count()), entry);
        }
        ObjectDictionary file;
        for (auto& [name, section] : sections)
            file.setDictionary(name, section);
        core().objectives.load(file);
        // The merge is given nothing, so no earlier progress reaches the loaded objectives before
        // they are set up.
        core().objectives.merge({});
        core().objectives.setupObjectives();
    }

    // The result of find is used directly, here and in completed, so the id must be one that
    // startOnly has loaded.
    static int counterOf(int id) { return core().objectives.find(std::to_string(id))->counter; }
    // Keeps the order of the ids asked about, so a test can compare the result with ElementsAre.
    static std::vector<int> completed(const std::vector<int>& ids) {
        std::vector<int> done;
        for (int id : ids) {
            if (core().objectives.find(std::to_string(id))->status == ObjectiveStatus::completed)
                done.push_back(id);
        }
        return done;
    }
};

TEST_F(ObjectiveChecks, ABoughtItemCountsByItsFirstGroupAndAnInstrumentByAny) {
    enterHouse();
    // The results below show how a shop entry reads: first the action, 0 for bought and 2 for
    // sold, then the group that the item must have.
    startOnly({{"shop", 901, {"0", "93"}},
               {"shop", 902, {"0", "97"}},
               {"shop", 903, {"2", "93"}},
               {"instrument", 904, {"1", "97"}},
               {"instrument", 905, {"1", "98"}}});
    const auto item = make<HouseItem>();
    // 93 is the first group and 97 the second. Shop objective 902 wants 97 and stays open, while
    // instrument objective 904 wants 97 too and completes. 905 wants 98, which the item lacks.
    item->typeGroups = "93 97";
    core().checkShopBuyAgainstObjectives(item.get(), ShopAction::bought);
    EXPECT_THAT(completed({901, 902, 903, 904, 905}), ElementsAre(901, 904));

    // The sale reaches 903, whose action is 2. 902 stays open because 97 is still not the first
    // group.
    core().checkShopBuyAgainstObjectives(item.get(), ShopAction::sold);
    EXPECT_THAT(completed({902, 903, 905}), ElementsAre(903));
}

TEST_F(ObjectiveChecks, PostersStartFromTheirThirdParameterAndARecountNeverJams) {
    enterHouse();
    startOnly(
        {{"poster", 512, {"0", "9", "3"}}, {"friends", 600, {"0", "0", "3"}}, {"friends", 601, {"0", "1"}}});
    // The same third parameter of 3 starts the poster objective at 3 but leaves the friends
    // objective at 0.
    EXPECT_EQ(counterOf(512), 3);
    EXPECT_EQ(counterOf(600), 0);
    // An empty id stands for a recount, which must not complete 601. The id of a friend counts as
    // a jam and does; at(1) needs a star with at least two friends.
    core().checkFriendsAgainstObjectives("");
    EXPECT_THAT(completed({600, 601}), ElementsAre());
    core().checkFriendsAgainstObjectives(core().friends.at(1)->userId);
    EXPECT_THAT(completed({600, 601}), ElementsAre(601));
}

TEST_F(ObjectiveChecks, AnObjectiveThatStartsLaterCountsWhatTheStarAlreadyHas) {
    enterHouse();
    startOnly({{"shop", 910, {"2", "93"}},
               {"style", 911, {"1", "99"}, "910"},
               {"poster", 512, {"0", "9", "3"}, "910"}});
    EXPECT_EQ(counterOf(911), 0);
    const auto item = make<HouseItem>();
    item->typeGroups = "93";
    // The sale completes 910, which the other two wait for. Their counters are set as they start:
    // 911 goes from 0 to the number of clothes in storage, and 512 takes its third parameter, 3.
    core().checkShopBuyAgainstObjectives(item.get(), ShopAction::sold);
    EXPECT_EQ(core().objectives.find("911")->status, ObjectiveStatus::active);
    EXPECT_EQ(counterOf(911), static_cast<int>(core().clothesStorage.size()));
    EXPECT_EQ(counterOf(512), 3);
}

TEST_F(ObjectiveChecks, APosterObjectiveThatStartsBehindThePostersUpCompletesAtOnce) {
    enterHouse();
    for (int up = 0; up < 6; ++up)
        core().posters.push_back(make<Poster>());
    // Six posters are up before the objective starts, against parameters of 3 and 1. Completing
    // 910 is therefore enough to complete 512 as well, with no poster put up afterwards.
    startOnly({{"shop", 910, {"2", "93"}}, {"poster", 512, {"0", "3", "1"}, "910"}});
    const auto item = make<HouseItem>();
    item->typeGroups = "93";
    core().checkShopBuyAgainstObjectives(item.get(), ShopAction::sold);
    EXPECT_THAT(completed({910, 512}), ElementsAre(910, 512));
}

} // namespace
} // namespace vantor::test
