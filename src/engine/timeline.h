// The actions and steps of one node.
#pragma once

#include "engine/action.h"

#include <array>

namespace vantor {

inline constexpr double framesPerSecond = 60;

/// Whether `elapsed` seconds have come to `moment`. Durations are floats, and 0.1f is a little more than
/// six frames: without some slack it would take seven.
inline bool hasReached(double elapsed, double moment) {
    return elapsed * (1 + 2e-7) + 1e-4 >= moment;
}

/// Something that a node does frame by frame. Whoever advances a task shares it, so it may be ended at any
/// moment, even from inside itself.
class Task {
public:
    virtual ~Task() = default;

    virtual void advance(Node& node) = 0;
    virtual void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

private:
    bool ended_ = false;
};

class RunningAction final : public Task {
public:
    RunningAction(Action action, int tag) : action_(std::move(action)), tag_(tag) {}

    int tag() const { return tag_; }
    void advance(Node& node) override;
    void end() override;

private:
    Action action_;
    int tag_;
    long frames_ = 0;
};

class ScheduledStep final : public Task {
public:
    /// The bytes of the member function that is called.
    using Key = std::array<char, sizeof(void (Task::*)())>;
    using Function = std::function<void(float)>;

    ScheduledStep(const Key& key, Function function) : key_(key), function_(std::move(function)) {}

    const Key& key() const { return key_; }
    void setInterval(float interval, bool repeats);
    void advance(Node& node) override;

private:
    Key key_;
    Function function_;
    float interval_ = 0;
    bool repeats_ = true;
    long frames_ = 0;     ///< since the last call
    double lateness_ = 0; ///< of the last call, which the next one makes up for
};

class Timeline {
public:
    void run(Action action, int tag);
    void stop(int tag);
    void stopAll();
    bool hasActions() const;

    void schedule(const ScheduledStep::Key& key, ScheduledStep::Function function, float interval,
                  bool repeats);
    void unschedule(const ScheduledStep::Key& key);
    void unscheduleAll();

    void dropEnded();
    const std::vector<std::shared_ptr<RunningAction>>& actions() const { return actions_; }
    const std::vector<std::shared_ptr<ScheduledStep>>& steps() const { return steps_; }

private:
    ScheduledStep* find(const ScheduledStep::Key& key) const;

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<ScheduledStep>> steps_;
};

} // namespace vantor
