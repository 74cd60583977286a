// The star's objectives: which are waiting, active or completed, and what a completion sets off.
#pragma once

#include "foundation/model/objective.h"

#include <functional>
#include <map>

namespace vantor {

/// A row of the progress that the server keeps.
struct ObjectiveProgress {
    int id = 0;
    bool active = false;
    int counter = 0;

    bool operator==(const ObjectiveProgress&) const = default;
};

enum class ObjectivesState { noProgress, loaded, finished };

class ObjectiveBook {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual int starFameLevel() const = 0;
        virtual int startingCounter(const Objective& objective) const = 0;
        virtual void server_setObjectives(const std::vector<ObjectiveProgress>& rows) = 0;
        virtual void objectivesStarted() = 0;
        virtual void objectivesCompleted(const ObjectArray<Objective>& completed) = 0;
        /// After a completion, one of these two follows.
        virtual void objectivesRemain() = 0;
        virtual void objectivesFinished() = 0;
    };

    /// Says whether an event satisfies an active objective. A counting rule writes the objective's counter
    /// and tells the book with `counted`.
    using Rule = std::function<bool(Objective&)>;
    enum class Passes { one, untilSettled };
    struct Check {
        Passes passes = Passes::untilSettled;
        /// Whether the check sends what it counted, all in one list once its last pass is over.
        bool sendsCounted = false;
        /// Runs before (true) and after (false) each completion run.
        std::function<void(bool before)> aroundCompletions;
    };

    explicit ObjectiveBook(Delegate& delegate) : delegate_(delegate) {}

    ObjectivesState state() const { return state_; }
    /// In the text order of their ids, as in every walk over them.
    ObjectArray<Objective> active() const;
    /// Null when there is none.
    Objective* find(const std::string& id) const;

    void clear();
    void load(const ObjectDictionary& file);
    void merge(const std::vector<ObjectiveProgress>& rows);
    /// Starts a star without stored progress on the objectives that depend on nothing.
    void setupObjectives();
    /// Starts what the completions so far and the star's level allow. True when anything started.
    bool startWaiting();
    /// Completes what the rule says, and tries it again on the objectives that this starts.
    void check(const Rule& rule, const Check& how);
    void check(const Rule& rule);
    /// For a rule: the objective's counter was worked out afresh on this pass.
    void counted(Objective& objective);

private:
    void applyJumpRules(const ObjectiveProgress& row);
    void completeDependenciesOf(const Objective& objective);
    bool isSoleDependency(const Objective& objective) const;
    void checkCompletedAgainstObjectives(const ObjectArray<Objective>& completed);

    Delegate& delegate_;
    /// Of the check under way; a check that a completion sets off keeps its own.
    ObjectArray<Objective>* counted_ = nullptr;
    std::map<std::string, Ref<Objective>> objectives_;
    ObjectivesState state_ = ObjectivesState::noProgress;
};

} // namespace vantor
