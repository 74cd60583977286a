// The catalogues keep the rules that the game relies on.
#include "support/game_test.h"

#include <set>

namespace vantor::test {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int minutesPerDay = 24 * 60;

// launch runs in the constructor, so the catalogues in core() are there before a test's body
// starts.
class Catalogues : public GameTest {
protected:
    Catalogues() { launch(); }

    static const ObjectDictionary& file(const char* name) { return AppCoreLayer::getPlistDictionary(name); }

    // Gathers the goods of all tabs but leaves out those marked shopIgnore, so these never count
    // as something a player can buy.
    static ObjectArray<HouseItem> goods() {
        ObjectArray<HouseItem> all;
        for (const auto& tab : core().shopItemsByType)
            std::ranges::copy_if(tab, std::back_inserter(all),
                                 [](HouseItem* item) { return !item->shopIgnore; });
        return all;
    }

    static ObjectArray<Objective> objectives() {
        ObjectArray<Objective> all;
        // The place of a name in objectiveSections serves as its ObjectiveType, so the two must
        // keep the same order.
        for (size_t type = 0; type < objectiveSections.size(); ++type) {
            const ObjectDictionary& section = file("Objectives.plist").dictionary(objectiveSections[type]);
            for (int i = 0; i < section.count(); ++i)
                all.emplace_back(make<Objective>())
                    ->initWithDictionary(section.item(i), static_cast<ObjectiveType>(type));
        }
        return all;
    }
};

TEST_F(Catalogues, FameRisesFromNothingAndEveryLevelUnlocksSomething) {
    const auto& levels = core().fameLevels;
    ASSERT_GE(levels.size(), 30u);
    EXPECT_EQ(levels[0]->fame, 0);
    for (int i = 1; i < std::ssize(levels); ++i) {
        EXPECT_GT(levels[i]->fame, levels[i - 1]->fame) << i;
        EXPECT_GE(levels[i]->maxTime, levels[i - 1]->maxTime) << i;
        EXPECT_LE(levels[i]->maxTime, minutesPerDay) << "maxTime counts minutes, and a bubble waits a day";
        // Levels count from 1 and the array from 0: index 4 is level 5 and needs an item of level
        // 5. Index 0 is not asked about.
        EXPECT_TRUE(std::ranges::any_of(goods(), [=](HouseItem* item) { return item->level == i + 1; })) << i;
    }
}

TEST_F(Catalogues, EverythingHasOnePriceAndCanBeReached) {
    const int topLevel = static_cast<int>(core().fameLevels.size());
    for (const HouseItem* item : goods()) {
        SCOPED_TRACE(item->name);
        // Two bools that must differ: a price in coins or in dollars passes, both or neither
        // fails.
        EXPECT_NE(item->buyCoins > 0, item->buyDollars > 0);
        EXPECT_LE(item->level, topLevel);
        EXPECT_TRUE(item->isDownable || !item->isUppable);
        const ObjectDictionary& practices = item->interactionDefinitions();
        // Instruments have exactly five practices, other goods from none to five.
        EXPECT_THAT(practices.count(), AllOf(Ge(item->layerId == HouseLayer::instruments ? 5 : 0), Le(5)));
        for (int i = 0; i < practices.count(); ++i)
            EXPECT_THAT(practices.item(i).integer("durationMins"),
                        AllOf(Ge(1), Le(core().fameLevels.back()->maxTime)));
    }
    for (const auto& layer : core().wardrobeItems) {
        for (const ClothingItem* item : layer) {
            SCOPED_TRACE(format("clothes %d of layer %d", item->plistIndex, item->layerId));
            EXPECT_NE(item->buyCoins > 0, item->buyDollars > 0);
            EXPECT_LE(item->level, topLevel);
            EXPECT_FALSE(item->multiColour && item->layerId == ClothingLayer::eyes);
        }
    }
    // The expansions lie in order of size, index 0 for 7 up to index 3 for 10; the room goals
    // below count on the same offset of 7.
    for (int size = 7; size <= 10; ++size)
        EXPECT_EQ(HouseItem::withPlistIndex(size - 7, HouseLayer::expansion)->size, size);
}

TEST_F(Catalogues, TheTutorialsMicrophoneIsWithinANewStarsMeans) {
    // The microphone may cost 1 to 5 coins, and its first practice has to fit the longest time of
    // level 1; the half-hour test starts from this same item.
    const auto microphone = HouseItem::withPlistIndex(3, HouseLayer::instruments);
    EXPECT_THAT(microphone->buyCoins, AllOf(Ge(1), Le(5)));
    EXPECT_LE(microphone->level, 1);
    EXPECT_FALSE(microphone->multiColour);
    EXPECT_LE(microphone->interactionDefinitions().item(0).integer("durationMins"),
              core().fameLevels[0]->maxTime);
}

TEST_F(Catalogues, TheFirstHouseIsPlainAndReadyToTidy) {
    struct Fitting {
        int index;
        int layer;
    };
    for (const auto [index, layer] :
         {Fitting{2, HouseLayer::floors}, Fitting{2, HouseLayer::walls},
          Fitting{2, HouseLayer::doorsAndWindows}, Fitting{5, HouseLayer::tableLike}}) {
        const auto item = HouseItem::withPlistIndex(index, layer);
        SCOPED_TRACE(item->name);
        EXPECT_FALSE(item->name.empty());
        EXPECT_LE(item->level, 1);
        EXPECT_FALSE(item->multiColour) << "it is laid without a colour";
        EXPECT_FALSE(item->shopIgnore) << "a new star can buy one more, or sell it";
        // An equality between two bools tests both ways: the door or window must be window-like,
        // and the other three must not.
        EXPECT_EQ(item->isWindowLike, layer == HouseLayer::doorsAndWindows);
    }
    const auto box = HouseItem::withPlistIndex(5, HouseLayer::tableLike);
    EXPECT_TRUE(box->isTableLike && box->isDownable) << "the tutorial moves the box about the floor";
}

// Without the store, and leaving the objectives' rewards aside: after the tutorial the player keeps each
// practice item busy with the practice that brings fame fastest, losing some seconds at each start, and buys
// the cheapest practice item that its coins and level allow.
TEST_F(Catalogues, AnAttentivePlayerReachesTheStudioInHalfAnHourAndThePhoneWithinTheHour) {
    constexpr double tutorialMinutes = 3;
    // Times in this test are in minutes, so the loss of 10 seconds is 10.0 / 60.
    constexpr double minutesLostPerPractice = 10.0 / 60;
    constexpr int coinsAfterTutorial = 1010;
    const auto& levels = core().fameLevels;
    // The level is the number of thresholds not above the fame. With thresholds of 0, 10 and 25, a
    // fame of 12 gives level 2; as the first is 0, the result is at least 1 and
    // levels[levelFor(fame) - 1] exists.
    const auto levelFor = [&](int fame) {
        return static_cast<int>(
            std::ranges::count_if(levels, [=](const auto& level) { return level->fame <= fame; }));
    };

    ObjectArray<HouseItem> forSale;
    std::ranges::copy_if(goods(), std::back_inserter(forSale), [](const HouseItem* item) {
        return item->buyCoins > 0 && item->interactionDefinitions().count() > 0;
    });
    // Cheapest first, so the buying loop below spends the coins in that order.
    std::ranges::sort(forSale, {}, &HouseItem::buyCoins);
    struct Busy {
        double until = tutorialMinutes;
        int fame = 0;
        int coins = 0;
    };
    std::map<const HouseItem*, Busy> owned;
    // owned is keyed by pointer, so the microphone is looked up by name within forSale. Otherwise
    // the buying loop might not recognise it and pay for it again.
    owned[*std::ranges::find(forSale, HouseItem::withPlistIndex(3, HouseLayer::instruments)->name,
                             &HouseItem::name)];

    int fame = 0;
    int coins = coinsAfterTutorial;
    std::map<int, double> reachedAt;
    // Each turn is one second. The loop ends at the phone's level, or at 90 minutes if that is not
    // reached.
    for (double now = tutorialMinutes; now < 90 && !reachedAt.contains(phoneLevel); now += 1.0 / 60) {
        for (auto& [item, busy] : owned) {
            if (busy.until > now)
                continue;
            // Taking the reward sets it to 0, so an item that finds no practice to start cannot be
            // paid twice for the last one.
            fame += std::exchange(busy.fame, 0);
            coins += std::exchange(busy.coins, 0);
            const int longest = levels[levelFor(fame) - 1]->maxTime;
            double bestRate = 0;
            const ObjectDictionary& practices = item->interactionDefinitions();
            for (int i = 0; i < practices.count(); ++i) {
                const ObjectDictionary& practice = practices.item(i);
                const int minutes = practice.integer("durationMins");
                // The lost seconds weigh most on short practices: 5 fame in 1 minute is 5 / 1.167,
                // about 4.3 a minute, and 20 fame in 5 minutes is 20 / 5.167, about 3.9, so here
                // the short one still wins.
                const double rate = practice.integer("famePoints") / (minutes + minutesLostPerPractice);
                if (minutes <= longest && rate > bestRate) {
                    bestRate = rate;
                    busy = {now + minutes + minutesLostPerPractice, practice.integer("famePoints"),
                            practice.integer("starCoins")};
                }
            }
        }
        const int level = levelFor(fame);
        // A payment may lift the player over several levels at once, so all up to the present one
        // are entered; try_emplace keeps the first time of each.
        for (int passed = 1; passed <= level; ++passed)
            reachedAt.try_emplace(passed, now);
        for (const HouseItem* item : forSale) {
            if (!owned.contains(item) && item->level <= level && item->buyCoins <= coins) {
                coins -= item->buyCoins;
                owned[item].until = now;
            }
        }
    }
    // The check must stop the test here, as operator[] would enter a missing level with time 0,
    // and 0 would pass the limit of 60.
    ASSERT_TRUE(reachedAt.contains(studioLevel) && reachedAt.contains(phoneLevel));
    EXPECT_THAT(reachedAt[studioLevel], AllOf(Ge(20), Le(40)));
    EXPECT_LE(reachedAt[phoneLevel], 60);
}

// The goals that name something of the catalogues, by the level at which they start.
TEST_F(Catalogues, EveryKindOfGoalIsAskedForAndWhatItNamesIsOnSaleByItsLevel) {
    // With firstGroupOnly the group has to be the first word of typeGroups: for "a b", b is found
    // just without it.
    const auto onSale = [](const EngineString& group, int level, bool firstGroupOnly) {
        return std::ranges::any_of(goods(), [&](const HouseItem* item) {
            const auto groups = item->typeGroups.componentsSeparatedByString(" ");
            return item->level <= level &&
                   (firstGroupOnly ? groups.front() == group
                                   : std::ranges::find(groups, group) != groups.end());
        });
    };
    const auto practised = [&](const EngineString& name, const EngineString& group, int level) {
        return std::ranges::any_of(goods(), [&](const HouseItem* item) {
            const ObjectDictionary& practices = item->interactionDefinitions();
            bool named = false;
            for (int i = 0; i < practices.count(); ++i)
                named |= practices.item(i).text("name") == name &&
                         practices.item(i).integer("durationMins") <= core().fameLevels[level - 1]->maxTime;
            return named && onSale(group, level, false);
        });
    };
    std::set<std::pair<ObjectiveType, int>> kinds;
    for (const Objective* objective : objectives()) {
        SCOPED_TRACE(objective->objectiveID);
        // For a room param(0) is a size and not a kind, so all rooms are entered as kind 0.
        kinds.emplace(objective->type, objective->type == ObjectiveType::room ? 0 : objective->param(0));
        // depLevel counts from 0: a goal with depLevel 0 is judged by what level 1 offers.
        const int level = objective->depLevel + 1;
        const EngineString& subject = objective->params.text("item1");
        switch (objective->type) {
        case ObjectiveType::shop:
            if (objective->param(0) <= 2) {
                EXPECT_TRUE(onSale(subject, level, objective->param(0) != 1));
            }
            break;
        case ObjectiveType::instrument:
            if (objective->param(0) == 0) {
                EXPECT_TRUE(practised(subject, objective->params.text("item2"), level));
            } else if (objective->param(0) == 1) {
                EXPECT_TRUE(onSale(subject, level, false));
            }
            break;
        case ObjectiveType::room:
            EXPECT_EQ(HouseItem::withPlistIndex(objective->param(0) - 7, HouseLayer::expansion)->size,
                      objective->param(0));
            break;
        case ObjectiveType::style:
            if (objective->param(0) == 0) {
                // item1 lists layer numbers with blanks between them, and each layer needs
                // something to wear by that level.
                for (const EngineString& layer : subject.componentsSeparatedByString(" "))
                    EXPECT_TRUE(
                        std::ranges::any_of(core().wardrobeItems.at(std::stoi(layer)),
                                            [=](const ClothingItem* item) { return item->level <= level; }))
                        << layer;
            }
            break;
        default: break;
        }
    }
    using enum ObjectiveType;
    const std::set<std::pair<ObjectiveType, int>> everyKind{
        {shop, 0},       {shop, 1},       {shop, 2},       {shop, 3},       {instrument, 0},
        {instrument, 1}, {instrument, 2}, {instrument, 3}, {instrument, 4}, {profile, 0},
        {profile, 1},    {profile, 3},    {profile, 4},    {room, 0},       {style, 0},
        {style, 1},      {poster, 0},     {poster, 1},     {friends, 0},    {friends, 1}};
    // Comparing whole sets fails both ways, when a kind has no goal and when a goal is of a kind
    // not listed here.
    EXPECT_EQ(kinds, everyKind) << "every kind of goal is asked for";
}

TEST_F(Catalogues, EveryThemeScoresEveryGenre) {
    const ObjectDictionary& themes = file("SongThemes.plist");
    ASSERT_EQ(themes.count(), 12);
    for (int i = 0; i < themes.count(); ++i)
        EXPECT_EQ(themes.item(i).dictionary("Scores").count(), file("SongGenres.plist").count()) << i;
}

TEST_F(Catalogues, ObjectivesFormChainsThatAllEndAndFitTheirTabs) {
    constexpr int rowsInATab = 4;
    // An objective that depends on "-1" alone can start at once, since that id counts as reached.
    std::set<std::string> reached{"-1"};
    std::map<ObjectiveCategory, std::set<std::string>> chainsByTab;
    std::map<std::string, std::string> chainOf;
    std::set<std::string> continued;
    ObjectArray<Objective> left = objectives();
    ASSERT_GE(left.size(), 60u);

    // An objective carries on the chain of a dependency in its own tab, unless another already does.
    std::map<std::string, ObjectiveCategory> tabOf;
    // Each pass takes out the objectives whose dependencies are all reached, and the loop stops
    // when a pass removes none. Objectives that wait for each other, or for an id that does not
    // exist, stay in left and fail the check after it.
    while (std::erase_if(left, [&](const Objective* objective) {
        const auto dependencies = objective->depID.componentsSeparatedByString(" ");
        if (!std::ranges::all_of(dependencies, [&](const auto& id) { return reached.contains(id); }))
            return false;
        const std::string id = std::to_string(objective->objectiveID);
        EXPECT_TRUE(reached.insert(id).second) << id;
        EXPECT_LT(objective->depLevel, std::ssize(core().fameLevels)) << id;
        EXPECT_TRUE(!objective->showCount || objective->param(1) < 666) << id;
        // The insertion comes last in the test, so a dependency is claimed only when it is in the
        // same tab. If 2 and 3 both depend on 1 there, the one taken first carries on chain 1 and
        // the other starts a chain of its own, which takes a second row.
        const auto previous = std::ranges::find_if(dependencies, [&](const auto& other) {
            return tabOf.contains(other) && tabOf[other] == objective->category &&
                   continued.insert(other).second;
        });
        tabOf[id] = objective->category;
        chainsByTab[objective->category].insert(chainOf[id] =
                                                    previous == dependencies.end() ? id : chainOf[*previous]);
        return true;
    })) {
    }
    EXPECT_TRUE(left.empty()) << "some objectives can never start";
    for (const auto& [tab, chains] : chainsByTab)
        EXPECT_LE(std::ssize(chains), rowsInATab) << static_cast<int>(tab);
}

} // namespace
} // namespace vantor::test
