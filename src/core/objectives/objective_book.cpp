/*
 * Holds the objectives by id and moves them from waiting to active to completed. Loading fills the
 * book; then either saved rows are merged or the opening objectives are set up. A check runs a
 * rule over the active objectives, completes those that pass and starts those whose dependencies
 * and level are met. That can call back into the delegate and run further checks before the first
 * has returned, so counts are gathered separately for each check.
 */
#include "core/objectives/objective_book.h"

#include "engine/log.h"

#include <algorithm>
#include <utility>

namespace vantor {
namespace {

// Counters that the server's rows use as marks.
constexpr int allFinishedMark = 666;
constexpr int endOfChainMark = -999;

// Of the first objectives, those with these ids count posters from a head start.
constexpr int firstPosterId = 500;
constexpr int lastPosterId = 599;

ObjectiveProgress rowOf(const Objective& objective) {
    return {objective.objectiveID, objective.active, objective.counter};
}

std::vector<EngineString> dependenciesOf(const Objective& objective) {
    return objective.depID.componentsSeparatedByString(" ");
}

// Compares whole ids as text, so 12 is not found in a list holding only 112.
bool names(const std::vector<EngineString>& ids, int id) {
    return std::ranges::find(ids, EngineString(std::to_string(id))) != ids.end();
}

// Keeps the flag and the status in step. Switching off means completed; nothing here returns an
// objective to waiting.
void setActive(Objective& objective, bool active) {
    objective.active = active;
    objective.status = active ? ObjectiveStatus::active : ObjectiveStatus::completed;
}

} // namespace

// Returns a separate list, so a check can walk it while its rule or the delegate changes which
// objectives are active.
ObjectArray<Objective> ObjectiveBook::active() const {
    ObjectArray<Objective> list;
    for (const auto& [key, objective] : objectives_) {
        if (objective->active)
            list.push_back(objective);
    }
    return list;
}

Objective* ObjectiveBook::find(const std::string& id) const {
    const auto found = objectives_.find(id);
    return found == objectives_.end() ? nullptr : found->second.get();
}

void ObjectiveBook::clear() {
    objectives_.clear();
    state_ = ObjectivesState::noProgress;
}

void ObjectiveBook::load(const ObjectDictionary& file) {
    clear();
    if (file.size() != objectiveSections.size())
        logLine("#OBJ_LOAD Error: mismatching objectives plist");
    for (size_t type = 0; type < objectiveSections.size(); ++type) {
        const ObjectDictionary& section = file.dictionary(objectiveSections[type]);
        for (int i = 0; i < section.count(); ++i) {
            std::string key = std::to_string(section.item(i).integer("objectiveID"));
            // The first entry with an id wins, and later duplicates are skipped in whatever
            // section they stand.
            if (objectives_.contains(key))
                continue;
            logLine("init with dictionary objectiveID");
            auto objective = make<Objective>();
            // The type comes from the section's position, so the order of objectiveSections must
            // match ObjectiveType.
            objective->initWithDictionary(section.item(i), static_cast<ObjectiveType>(type));
            objectives_.emplace(std::move(key), objective);
        }
    }
}

void ObjectiveBook::merge(const std::vector<ObjectiveProgress>& rows) {
    // One row with the mark finishes the whole book, and the other rows are not read.
    if (std::ranges::find(rows, allFinishedMark, &ObjectiveProgress::counter) != rows.end()) {
        state_ = ObjectivesState::finished;
        for (const auto& [key, objective] : objectives_)
            setActive(*objective, false);
        return;
    }

    state_ = rows.empty() ? ObjectivesState::noProgress : ObjectivesState::loaded;
    ObjectArray<Objective> restored;
    for (const ObjectiveProgress& row : rows) {
        // Rows for ids that the data no longer has restore nothing here, but the jump rules below
        // still see them.
        if (Objective* objective = find(std::to_string(row.id))) {
            setActive(*objective, row.active);
            objective->counter = row.counter;
            restored.emplace_back(objective);
        }
    }
    // Jumps wait until all rows are restored, since they apply only to objectives that are still
    // waiting.
    for (const ObjectiveProgress& row : rows)
        applyJumpRules(row);
    logLine("#OBJ_DBG Mark completed objectives");
    for (const Objective* objective : restored)
        completeDependenciesOf(*objective);
}

/// Moves a star from an objective of an older data file on to the one that took its place.
void ObjectiveBook::applyJumpRules(const ObjectiveProgress& row) {
    for (const auto& [key, objective] : objectives_) {
        const auto groups = objective->jumpID.componentsSeparatedByString(",");
        // One with progress of its own has made its jump already.
        if (groups.size() < 2 || objective->status != ObjectiveStatus::waiting)
            continue;
        // The first group lists ids that jump while active, the second ids that jump once
        // completed. With "12 13,14", an active 12 or a completed 14 starts this objective.
        if (!names(groups[row.active ? 0 : 1].componentsSeparatedByString(" "), row.id))
            continue;
        setActive(*objective, true);
        delegate_.objectivesStarted();
        delegate_.server_setObjectives({rowOf(*objective), {row.id, true, 0}});
        delegate_.server_setObjectives({{row.id, false, 0}});
    }
}

void ObjectiveBook::completeDependenciesOf(const Objective& objective) {
    for (const EngineString& id : dependenciesOf(objective)) {
        Objective* dependency = find(id);
        if (!dependency || dependency->status == ObjectiveStatus::completed)
            continue;
        // Marked before going deeper, so a circle of dependencies in the data still ends. Only the
        // status changes here: an objective restored as active keeps its active flag.
        dependency->status = ObjectiveStatus::completed;
        completeDependenciesOf(*dependency);
    }
}

// Starts the objectives whose dependency is "-1". Each begins at 0, except the poster ones, which
// begin at their third parameter.
void ObjectiveBook::setupObjectives() {
    std::vector<ObjectiveProgress> rows;
    for (const auto& [key, objective] : objectives_) {
        if (objective->depID != "-1")
            continue;
        setActive(*objective, true);
        const int id = objective->objectiveID;
        const bool countsPosters = id >= firstPosterId && id <= lastPosterId && objective->param(0) == 0;
        objective->counter = countsPosters ? objective->param(2) : 0;
        rows.push_back(rowOf(*objective));
        delegate_.objectivesStarted();
    }
    delegate_.server_setObjectives(rows);
}

bool ObjectiveBook::startWaiting() {
    const auto isMet = [this](const EngineString& id) {
        const Objective* dependency = find(id);
        // An id that is not in the book counts as met, so a dependency missing from the data
        // cannot block an objective for good.
        return !dependency || dependency->status == ObjectiveStatus::completed;
    };

    std::vector<ObjectiveProgress> rows;
    for (const auto& [key, objective] : objectives_) {
        if (objective->status != ObjectiveStatus::waiting ||
            objective->depLevel > delegate_.starFameLevel() ||
            !std::ranges::all_of(dependenciesOf(*objective), isMet))
            continue;
        // Becoming active does not meet a dependency, so one call starts a single step of a chain,
        // whatever order the map is walked in.
        setActive(*objective, true);
        objective->counter = delegate_.startingCounter(*objective);
        rows.push_back(rowOf(*objective));
    }
    if (!rows.empty())
        delegate_.server_setObjectives(rows);
    return !rows.empty();
}

void ObjectiveBook::check(const Rule& rule, const Check& how) {
    ObjectArray<Objective> counted;
    // Completing objectives can run another check inside this one. Each gathers into its own list,
    // and the outer list is put back after the loop.
    ObjectArray<Objective>* const outer = std::exchange(counted_, &counted);
    ObjectArray<Objective> completed;
    do {
        completed.clear();
        // The whole list is judged before anything is completed, so a completion cannot change
        // which objectives this pass looks at.
        for (Objective* objective : active()) {
            if (rule(*objective))
                completed.emplace_back(objective);
        }
        if (completed.empty())
            break;
        if (how.aroundCompletions)
            how.aroundCompletions(true);
        checkCompletedAgainstObjectives(completed);
        if (how.aroundCompletions)
            how.aroundCompletions(false);
    } while (how.passes == Passes::untilSettled);
    counted_ = outer;

    // As they stand now: one completed since it was counted is sent as completed.
    if (how.sendsCounted && !counted.empty()) {
        std::vector<ObjectiveProgress> rows;
        for (const Objective* objective : counted)
            rows.push_back(rowOf(*objective));
        delegate_.server_setObjectives(rows);
    }
}

void ObjectiveBook::check(const Rule& rule) {
    check(rule, Check{});
}

void ObjectiveBook::counted(Objective& objective) {
    // Outside a check there is no list, and the count is not gathered.
    if (counted_)
        counted_->emplace_back(&objective);
}

/// Whether some objective depends on this one alone, and none depends on it among others after that.
bool ObjectiveBook::isSoleDependency(const Objective& objective) const {
    constexpr int shared = -100;
    int dependants = 0;
    for (const auto& [key, other] : objectives_) {
        logLine("#OBJ_COM_CHECK# - completedObjectiveID : %s", std::to_string(objective.objectiveID));
        // A dependant with several ids sets the tally to -100, discarding those before it. One
        // more that depends on this alone makes it -99, still not above zero.
        if (const auto ids = dependenciesOf(*other); names(ids, objective.objectiveID))
            dependants = ids.size() > 1 ? shared : dependants + 1;
    }
    return dependants > 0;
}

void ObjectiveBook::checkCompletedAgainstObjectives(const ObjectArray<Objective>& completed) {
    std::vector<ObjectiveProgress> rows;
    for (Objective* objective : completed) {
        // Has to come before startWaiting, which starts an objective only when those it depends on
        // are completed.
        setActive(*objective, false);
        rows.push_back({objective->objectiveID, false,
                        isSoleDependency(*objective) ? objective->counter : endOfChainMark});
    }
    delegate_.server_setObjectives(rows);
    delegate_.objectivesCompleted(completed);
    if (startWaiting())
        delegate_.objectivesStarted();

    const auto isDone = [](const auto& entry) {
        // Both are tested because merging can mark a dependency completed while it is still
        // active.
        return !entry.second->active && entry.second->status == ObjectiveStatus::completed;
    };
    if (!std::ranges::all_of(objectives_, isDone))
        return delegate_.objectivesRemain();

    Objective& first = *objectives_.begin()->second;
    // Any row can carry the mark, as merge looks through all of them. The map has a first entry
    // here, since the completed objectives came from it.
    first.counter = allFinishedMark;
    delegate_.server_setObjectives({rowOf(first)});
    state_ = ObjectivesState::finished;
    delegate_.objectivesFinished();
}

} // namespace vantor
