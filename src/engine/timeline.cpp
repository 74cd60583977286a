/*
 * Advances a node's actions and scheduled steps by counting frames, and keeps the lists of both.
 * Time is the frame count divided by a fixed rate, so it gathers no rounding error. An ended task
 * only carries a flag until dropEnded removes it, which is why lookups skip such tasks.
 */
#include "engine/timeline.h"

#include <algorithm>
#include <utility>

namespace vantor {

void RunningAction::advance(Node& node) {
    const double elapsed = static_cast<double>(++frames_) / framesPerSecond;
    const float duration = action_->duration();
    // The last seek lands exactly on the duration. Task::end() then sets only the flag, as
    // stopping the action is left to end().
    const bool isOver = hasReached(elapsed, duration);
    action_->seek(node, isOver ? duration : static_cast<float>(elapsed));
    if (isOver)
        Task::end();
}

void RunningAction::end() {
    Task::end();
    action_->stop();
}

void ScheduledStep::setInterval(float interval, bool repeats) {
    interval_ = interval;
    repeats_ = repeats;
}

void ScheduledStep::advance(Node&) {
    // With an interval of 0.11 s the calls come after 7, 7 and 6 frames, because each call's
    // lateness counts towards the next.
    const double elapsed = static_cast<double>(++frames_) / framesPerSecond;
    if (!hasReached(lateness_ + elapsed, interval_))
        return;

    // Rounding noise is not carried over, and nor is the backlog of an interval that is or became too short.
    lateness_ += elapsed - interval_;
    if (hasReached(0, lateness_) || hasReached(lateness_, 1 / framesPerSecond))
        lateness_ = 0;
    frames_ = 0;
    // Ended before the call, so that the function can schedule the same key anew.
    if (!repeats_)
        end();
    function_(static_cast<float>(elapsed));
}

void Timeline::run(Action action, int tag) {
    actions_.push_back(std::make_shared<RunningAction>(std::move(action), tag));
}

void Timeline::stop(int tag) {
    for (const auto& action : actions_) {
        if (action->tag() == tag)
            action->end();
    }
    dropEnded();
}

void Timeline::stopAll() {
    // The list is emptied first, so an action that is run meanwhile survives.
    for (const auto& action : std::exchange(actions_, {}))
        action->end();
}

bool Timeline::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& action) { return !action->hasEnded(); });
}

void Timeline::schedule(const ScheduledStep::Key& key, ScheduledStep::Function function, float interval,
                        bool repeats) {
    // A live step keeps its function and the time counted so far; only its interval and repetition
    // change.
    ScheduledStep* step = find(key);
    if (!step)
        step = steps_.emplace_back(std::make_shared<ScheduledStep>(key, std::move(function))).get();
    step->setInterval(interval, repeats);
}

void Timeline::unschedule(const ScheduledStep::Key& key) {
    if (ScheduledStep* step = find(key))
        step->end();
    dropEnded();
}

void Timeline::unscheduleAll() {
    for (const auto& step : std::exchange(steps_, {}))
        step->end();
}

void Timeline::dropEnded() {
    const auto hasEnded = [](const auto& task) { return task->hasEnded(); };
    std::erase_if(actions_, hasEnded);
    std::erase_if(steps_, hasEnded);
}

ScheduledStep* Timeline::find(const ScheduledStep::Key& key) const {
    for (const auto& step : steps_) {
        if (!step->hasEnded() && step->key() == key)
            return step.get();
    }
    return nullptr;
}

} // namespace vantor
