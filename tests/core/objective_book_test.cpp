/*
 * Drives an ObjectiveBook with small objective files built in memory, while the fixture acts as
 * its delegate and records what it sends and announces. A test loads a file, then either merges
 * the rows a server had stored or sets up a new star, and then runs checks that complete
 * objectives. A row holds an objective's number, whether it is active, and its counter. Loading
 * again starts the same book afresh.
 */
#include "core/objectives/objective_book.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantor {
namespace {

using testing::ElementsAre;
using Row = ObjectiveProgress;

// The defaults describe an objective that depends on nothing, needs no level and replaces no older
// one. Several numbers go into one string, as in "10 15".
struct Entry {
    int id;
    const char* depends = "-1";
    int level = 0;
    const char* jump = "";
};

class ObjectiveBookTest : public testing::Test, public ObjectiveBook::Delegate {
protected:
    void load(const std::vector<Entry>& entries) {
        ObjectDictionary section;
        for (const Entry& entry : entries) {
            ObjectDictionary record;
            record.setText("objectiveID", std::to_string(entry.id));
            record.setText("depID", entry.depends);
            record.setText("depLevel", std::to_string(entry.level));
            record.setText("jumpID", entry.jump);
            // The key is made from the count before the record is added, so the first record gets
            // itemKey(0).
            section.setDictionary(ObjectDictionary::itemKey(section.count()), record);
        }
        ObjectDictionary file;
        file.setDictionary("shop", section);
        book.load(file);
    }

    std::vector<int> activeIds() const {
        std::vector<int> ids;
        for (const Objective* objective : book.active())
            ids.push_back(objective->objectiveID);
        return ids;
    }

    // Forgets the rows sent so far, so that the test sees just those this completion causes. The
    // rule holds for one number, which keeps a successor started by it from completing in the same
    // check.
    void complete(int id) {
        sent.clear();
        book.check([=](const Objective& objective) { return objective.objectiveID == id; });
    }

    int starFameLevel() const override { return level; }
    // Differs from the 0 that setupObjectives sends, so a row shows which way its objective was
    // started.
    int startingCounter(const Objective&) const override { return 7; }
    void server_setObjectives(const std::vector<Row>& rows) override {
        // One check can send several batches, so rows are added to those already there.
        sent.insert(sent.end(), rows.begin(), rows.end());
    }
    void objectivesStarted() override {}
    void objectivesCompleted(const ObjectArray<Objective>& completed) override {
        for (const Objective* objective : completed)
            announced.push_back(objective->objectiveID);
    }
    void objectivesRemain() override {}
    void objectivesFinished() override {}

    ObjectiveBook book{*this};
    int level = 0;
    std::vector<Row> sent;
    std::vector<int> announced;
};

// Numbers are ordered as text, where "10" comes before "9". 20 is not started, since it depends on
// 10.
TEST_F(ObjectiveBookTest, ANewStarStartsOnWhatDependsOnNothingInTextOrder) {
    load({{9}, {10}, {20, "10"}});
    book.merge({});
    ASSERT_EQ(book.state(), ObjectivesState::noProgress);
    book.setupObjectives();
    EXPECT_THAT(sent, ElementsAre(Row{10, true, 0}, Row{9, true, 0}));
}

// That 30 is active means 20 was completed, and so was 10. Those two depend on each other, so the
// walk back has to stop at what it has already completed. Row 99 has no entry in the file and
// leaves no trace among the active ones.
TEST_F(ObjectiveBookTest, StoredProgressCompletesEverythingItDependsOnEvenInACircle) {
    load({{10, "20"}, {20, "10"}, {30, "20"}, {40, "30"}});
    book.merge({{30, true, 4}, {99, true, 1}});
    EXPECT_THAT(activeIds(), ElementsAre(30));
    EXPECT_EQ(book.find("30")->counter, 4);
    EXPECT_EQ(book.find("10")->status, ObjectiveStatus::completed);
    EXPECT_EQ(book.find("40")->status, ObjectiveStatus::waiting);
}

// Completing 10 leaves 20 waiting for 15. Completing 20 leaves 30 waiting, since the level is
// still 0; once it is 3, startWaiting starts it. An objective completed with its counter at 0 is
// sent with -999, one started at 7 keeps its 7.
TEST_F(ObjectiveBookTest, ASuccessorWaitsForAllItsDependenciesAndItsLevel) {
    load({{10}, {15}, {20, "10 15"}, {30, "20", 3}});
    book.setupObjectives();
    complete(10);
    EXPECT_THAT(sent, ElementsAre(Row{10, false, -999}));
    complete(15);
    EXPECT_THAT(sent, ElementsAre(Row{15, false, -999}, Row{20, true, 7}));
    complete(20);
    EXPECT_THAT(sent, ElementsAre(Row{20, false, 7}));
    level = 3;
    EXPECT_TRUE(book.startWaiting());
    EXPECT_THAT(activeIds(), ElementsAre(30));
}

TEST_F(ObjectiveBookTest, OneEventRunsDownAChainAndTheLastCompletionLeavesItsMark) {
    load({{10}, {20, "10"}});
    book.setupObjectives();
    book.check([](const Objective&) { return true; });
    EXPECT_THAT(announced, ElementsAre(10, 20));
    // The mark 666 goes on the row of 10, although 20 was completed last. Merged back, it
    // outweighs the row that still calls 20 active: the book is finished.
    ASSERT_EQ(sent.back(), (Row{10, false, 666}));

    load({{10}, {20, "10"}});
    book.merge({{20, true, 0}, sent.back()});
    EXPECT_EQ(book.state(), ObjectivesState::finished);
    EXPECT_THAT(activeIds(), ElementsAre());
}

TEST_F(ObjectiveBookTest, WhatACheckCountedIsSentOnceAsItStandsAtTheEnd) {
    // Objective 10 counts 5 and completes, which starts 20; the next pass counts 20 at 3 and settles.
    const ObjectiveBook::Rule rule = [this](Objective& objective) {
        objective.counter = objective.objectiveID == 10 ? 5 : 3;
        book.counted(objective);
        return objective.objectiveID == 10;
    };
    for (const bool sendsCounted : {true, false}) {
        load({{10}, {20, "10"}});
        book.setupObjectives();
        sent.clear();
        book.check(rule, {.sendsCounted = sendsCounted});
        // Completing 10 sends its 5 and starts 20 at 7. The counts follow at the end, one row for
        // each objective; without sendsCounted the 3 is not sent.
        std::vector<Row> expected{{10, false, 5}, {20, true, 7}};
        if (sendsCounted)
            expected.insert(expected.end(), {{10, false, 5}, {20, true, 3}});
        EXPECT_EQ(sent, expected) << sendsCounted;
    }
}

TEST_F(ObjectiveBookTest, AJumpIsMadeOnce) {
    // The new objective depends on 999, which is not in the file, so only the jump can start it.
    const std::vector<Entry> file{{200, "999", 0, "101 102,103"}};
    // The jump is made from an old objective whether it was active or completed. The old counter
    // of 5 is not carried over: 200 starts at 0, and the old row is sent twice, ending inactive.
    for (const Row old : {Row{102, true, 5}, Row{103, false, 0}}) {
        sent.clear();
        load(file);
        book.merge({old});
        EXPECT_THAT(sent, ElementsAre(Row{200, true, 0}, Row{old.id, true, 0}, Row{old.id, false, 0}));
    }
    // With a row for 200 already stored, the old row of 103 starts nothing again.
    load(file);
    book.merge({{103, false, 0}, {200, false, -999}});
    EXPECT_THAT(activeIds(), ElementsAre());
}

} // namespace
} // namespace vantor
