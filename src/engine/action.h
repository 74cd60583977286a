// Changes that a node makes to itself over time: node->runAction(act::sequence(act::moveBy(...), ...)).
#pragma once

#include "engine/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantor {

class Node;

/// What an action does. It may be started again after it has ended.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    /// Seconds; infinite for one that repeats for ever.
    virtual float duration() const = 0;
    virtual void start(Node& target) = 0;
    /// Brings the target to where it is `elapsed` seconds after the start.
    virtual void seek(Node& target, float elapsed) = 0;
    /// The action was stopped, perhaps by something that it called itself: it must do nothing further.
    virtual void stop() {}
};

using Action = std::unique_ptr<Behaviour>;

namespace act {

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point position, float height, int jumps);
Action jumpBy(float seconds, Point offset, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// By the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// From opacity 0 to 255 and from 255 to 0, whatever the node had.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Colour colour);
/// Shows sheet frames on a sprite one after another, and stays on the last.
Action animate(std::vector<std::string> frames, float secondsPerFrame);

Action delay(float seconds);
Action place(Point position);
Action show();
Action hide();
Action removeSelf();
Action call(std::function<void()> function);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action easeBounceOut(Action action);

Action repeat(Action action, int times);
Action repeatForever(Action action);
Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

/// One after another.
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

/// All at the same time.
template <class... More>
Action spawn(Action first, More... more) {
    return spawn(listOf(std::move(first), std::move(more)...));
}

} // namespace act
} // namespace vantor
