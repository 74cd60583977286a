// What each kind of objective asks for. Its first parameter picks the goal; the second says which or how
// many.
#include "core/app_core_layer.h"
#include "engine/log.h"

#include <algorithm>
#include <set>

namespace vantor {
namespace {

// The type and the first parameter together identify a goal, since the kinds start again from 0
// within each type.
struct Goal {
    ObjectiveType type;
    int kind;
};

constexpr Goal getItem{ObjectiveType::shop, 0};
constexpr Goal placeFromStorage{ObjectiveType::shop, 1};
constexpr Goal sellItem{ObjectiveType::shop, 2};
constexpr Goal ownFurniture{ObjectiveType::shop, 3};
constexpr Goal practise{ObjectiveType::instrument, 0};
constexpr Goal ownInstrument{ObjectiveType::instrument, 1};
constexpr Goal sellWell{ObjectiveType::instrument, 2};
constexpr Goal reachChartPosition{ObjectiveType::instrument, 3};
constexpr Goal recordWithBand{ObjectiveType::instrument, 4};
constexpr Goal giveEmail{ObjectiveType::profile, 0};
constexpr Goal connectSocialNetwork{ObjectiveType::profile, 1};
constexpr Goal buyClothes{ObjectiveType::style, 0};
constexpr Goal ownClothes{ObjectiveType::style, 1};
constexpr Goal placePosters{ObjectiveType::poster, 0};
constexpr Goal reclaimPoster{ObjectiveType::poster, 1};
constexpr Goal jam{ObjectiveType::friends, 0};
constexpr Goal haveFriends{ObjectiveType::friends, 1};

/// Gold, platinum and multi-platinum.
constexpr std::array salesTargets{500'000, 1'000'000, 2'000'000};

bool asks(const Objective& objective, Goal goal) {
    return objective.type == goal.type && objective.param(0) == goal.kind;
}

const EngineString& subjectOf(const Objective& objective) {
    return objective.params.text("item1");
}

// Matches whole words, so a list of "12 13" does not contain "1".
bool lists(const EngineString& words, const EngineString& word) {
    const auto list = words.componentsSeparatedByString(" ");
    return std::ranges::find(list, word) != list.end();
}

// Stores the count and hands the objective to the running check, which can send it when it ends.
// The counter is updated even when the target in the second parameter is not reached.
bool countReaches(ObjectiveBook& book, Objective& objective, int count) {
    objective.counter = count;
    book.counted(objective);
    return count >= objective.param(1);
}

/// Shop, style and friends send what they counted once, when the event has settled.
const ObjectiveBook::Check sendingCountsOnce{.sendsCounted = true};

bool satisfies(const Song& song, const Objective& objective) {
    const int wanted = objective.param(1);
    // The second parameter is an index into the sales targets: 1 asks for 1,000,000 sales. An
    // index outside the table sets no target, so any song will do.
    if (asks(objective, sellWell))
        return wanted < 0 || wanted >= std::ssize(salesTargets) || song.sales >= salesTargets[wanted];
    if (asks(objective, reachChartPosition))
        return wanted != -1 && song.chart == wanted;
    return asks(objective, recordWithBand) && song.getBandSize() == wanted;
}

} // namespace

// Counts every placed item whose name the shop lists, so two of the same chair count as two. Items
// without a name are left out.
int AppCoreLayer::furnitureCount() const {
    return static_cast<int>(std::ranges::count_if(house->placedItems(), [this](const HouseItem* placed) {
        const auto sameName = [=](const HouseItem* listed) { return listed->name == placed->name; };
        return !placed->name.empty() && std::ranges::any_of(shopItems_, sameName);
    }));
}

// Counts each combination of item, layer and colour once, whatever the number of copies in
// storage, and leaves out layers outside the known range.
int AppCoreLayer::clothingCount() const {
    std::set<std::array<int, 3>> distinct;
    for (const StorageItem* item : clothesStorage) {
        if (item->layerId >= 0 && item->layerId < ClothingLayer::count)
            distinct.insert({item->plistIndex, item->layerId, item->colourIndex});
    }
    return static_cast<int>(distinct.size());
}

/// The first friend comes with the game and does not count.
int AppCoreLayer::mutualFriendCount() const {
    return static_cast<int>(std::ranges::count_if(friends, [this](const Player* star) {
        // Both sides must have accepted. Reading the first friend is fine here, as this runs only
        // when the list has an entry.
        return star->friendAccepted && star->userAccepted && star->userId != friends.front()->userId;
    }));
}

// Gives a newly started objective its first count, so that what the star already owns shows at
// once. Posters take theirs from the third parameter, and goals that count nothing start at 0.
int AppCoreLayer::startingCounter(const Objective& objective) const {
    if (asks(objective, placePosters))
        return objective.param(2);
    if (asks(objective, ownFurniture))
        return furnitureCount();
    if (asks(objective, ownClothes))
        return clothingCount();
    return asks(objective, haveFriends) ? mutualFriendCount() : 0;
}

// The item may be null when the house only needs looking over again. Goals about getting, placing
// or owning then go by what stands in the house, while selling needs a real item and cannot be
// met.
void AppCoreLayer::checkShopBuyAgainstObjectives(const HouseItem* item, ShopAction action) {
    const EngineString itemGroups = item ? item->typeGroups : "";
    const EngineString firstGroup = itemGroups.componentsSeparatedByString(" ").front();
    EngineString houseGroups;
    // The space after each item keeps its last group apart from the next item's first. The text is
    // built once, before the check, and serves all its passes.
    for (const HouseItem* placed : house->placedItems())
        houseGroups += placed->typeGroups + " ";

    objectives.check(
        [&](Objective& objective) {
            const EngineString& group = subjectOf(objective);
            const bool isTheItem = item && firstGroup == group;
            // A purchase counts only if the wanted group is the item's first. Any other action
            // accepts a placed item that has the group anywhere in its list, so an objective can
            // be met by something already in the house.
            if (asks(objective, getItem))
                return action == ShopAction::bought ? isTheItem : lists(houseGroups, group);
            if (asks(objective, placeFromStorage))
                return action == ShopAction::placedFromStorage ? isTheItem : lists(houseGroups, group);
            if (asks(objective, sellItem))
                return action == ShopAction::sold && isTheItem;
            // Unlike the goals above, a purchase may match on any of its groups, not just the
            // first.
            if (asks(objective, ownInstrument))
                return lists(action == ShopAction::bought ? itemGroups : houseGroups, group);
            return asks(objective, ownFurniture) && countReaches(objectives, objective, furnitureCount());
        },
        sendingCountsOnce);
}

void AppCoreLayer::checkStyleBuyAgainstObjectives(const ClothingItem& item) {
    objectives.check(
        [&](Objective& objective) {
            // Here the subject is a list of layer numbers: "3 5" accepts a garment of layer 3 or
            // 5.
            if (asks(objective, buyClothes))
                return lists(subjectOf(objective), std::to_string(item.layerId));
            return asks(objective, ownClothes) && countReaches(objectives, objective, clothingCount());
        },
        sendingCountsOnce);
}

// An empty id means that nobody was jammed with, and then only the friend count can complete an
// objective.
void AppCoreLayer::checkFriendsAgainstObjectives(const EngineString& jammedUserId) {
    const bool withFirstFriend = !friends.empty() && friends.front()->userId == jammedUserId;
    objectives.check(
        [&](Objective& objective) {
            // A second parameter of 0 asks for a jam with the first friend, any other value for a
            // jam with someone else. The two sides must agree, so a jam with the first friend does
            // not meet the second kind.
            if (asks(objective, jam))
                return !jammedUserId.empty() && withFirstFriend == (objective.param(1) == 0);
            return asks(objective, haveFriends) && countReaches(objectives, objective, mutualFriendCount());
        },
        sendingCountsOnce);
}

void AppCoreLayer::checkPosterAgainstObjectives(bool reclaimed) {
    const auto aroundCompletions = [](bool before) {
        logLine(before ? "#OBJ_STYLE# - about to checkCompletedAgainstObjectives"
                       : "#OBJ_STYLE# - about to remove All objects");
    };
    objectives.check(
        [&](Objective& objective) {
            // The counter is replaced by the number of posters up, not added to, and is sent on
            // every pass instead of being gathered for the end of the check.
            if (asks(objective, placePosters)) {
                objective.counter = static_cast<int>(posters.size());
                server_setObjective(objective);
                return objective.counter >= objective.param(1);
            }
            return asks(objective, reclaimPoster) && reclaimed;
        },
        {.aroundCompletions = aroundCompletions});
}

void AppCoreLayer::checkExpansionAgainstObjectives() {
    objectives.check([this](const Objective& objective) {
        return objective.type == ObjectiveType::room && player->houseSize >= objective.param(0);
    });
}

void AppCoreLayer::checkProfileAgainstObjectives(ProfileEvent event) {
    objectives.check([&](const Objective& objective) {
        if (asks(objective, giveEmail))
            return !player->email.empty();
        if (asks(objective, connectSocialNetwork))
            return FacebookService::sharedInstance().isSessionValid();
        // The remaining profile goals are matched by number, so the values of ProfileEvent must
        // stay in step with the kinds in the data. Email and social network are judged by their
        // present state, whatever the event was.
        return asks(objective, {ObjectiveType::profile, static_cast<int>(event)});
    });
}

void AppCoreLayer::checkStudioAgainstObjectives(const ObjectArray<Song>& songs) {
    objectives.check([&](const Objective& objective) {
        // One song must meet the goal by itself; sales are not added up across songs.
        return std::ranges::any_of(songs, [&](const Song* song) { return satisfies(*song, objective); });
    });
}

void AppCoreLayer::checkInteractionAgainstObjectives(const HouseItem& item) {
    if (!item.interaction)
        return;
    // An objective with exactly three parameters also names a group the practised item must belong
    // to. With any other number, every item offering the interaction will do.
    const auto isThisPractice = [&](const Objective& objective) {
        const bool onAnyItem = objective.params.size() != 3;
        return asks(objective, practise) && item.interaction->englishName == subjectOf(objective) &&
               (onAnyItem || lists(item.typeGroups, objective.params.text("item2")));
    };
    // With a single pass, one practice cannot also complete a follow-up objective that it has just
    // started.
    objectives.check(isThisPractice, {.passes = ObjectiveBook::Passes::one});
}

// A new level can open objectives that were waiting for it. They are started first, so that the
// checks after it can complete those already met.
void AppCoreLayer::checkFameAgainstObjectives() {
    objectives.startWaiting();
    checkShopBuyAgainstObjectives(nullptr, ShopAction::placedFromStorage);
    countPostersUp();
}

/// An objective to put posters up starts from a head start that may be below what the star has up, and the
/// next posters reply may be a login away: it counts them at once.
void AppCoreLayer::countPostersUp() {
    const auto isBehind = [this](const Objective* objective) {
        return asks(*objective, placePosters) && objective->counter < std::ssize(posters);
    };
    // Checking sets the counters to the number of posters up, so a nested call from
    // objectivesRemain finds nothing behind and the calls come to an end.
    if (std::ranges::any_of(objectives.active(), isBehind))
        checkPosterAgainstObjectives(false);
}

void AppCoreLayer::objectivesStarted() {
    house->statusBar().objectiveNewIsVisible(true);
}

// The book calls this after marking the objectives completed and passing their rows to the server.
// All that were completed in one pass share a single event and a single pop-up.
void AppCoreLayer::objectivesCompleted(const ObjectArray<Objective>& completed) {
    std::vector<ObjectiveReward> rewards;
    for (const Objective* objective : completed) {
        FlurryService::sharedInstance().addParam("objectiveID", std::to_string(objective->objectiveID));
        rewards.push_back({objective->description, objective->descriptionFr, objective->rewardFame,
                           objective->rewardCash, objective->rewardCoins});
    }
    FlurryService::sharedInstance().logEvent("OBJECTIVE_COMPLETE");
    house->showObjectiveCompletedHUDWithRewards(rewards);
}

/// What has just started may be satisfied by what the star already has.
void AppCoreLayer::objectivesRemain() {
    // Without an item, this action makes the shop goals look at what is already placed.
    checkShopBuyAgainstObjectives(nullptr, ShopAction::placedFromStorage);
    countPostersUp();
    checkStudioObjectivesGetSongs();
}

void AppCoreLayer::objectivesFinished() {
    house->statusBar().objectivesVisible(false);
}

} // namespace vantor
