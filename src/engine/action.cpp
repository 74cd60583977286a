// The actions that change a node: over a time, or at once.
#include "engine/action.h"

#include "engine/scheduler.h"
#include "engine/sprite.h"

#include <algorithm>

namespace vantor::act {
namespace {

/// Brings a node to a fraction, 0 to 1, of a change.
using Change = std::function<void(Node&, float)>;

// Every change that takes time is one of these. start() asks begin_ for a fresh Change, which
// remembers the node as it is at that moment, so an action that is started again sets out from
// where the node is then.
class Tween final : public Behaviour {
public:
    /// `begin` looks at the node as the action finds it and says how it is to change from there.
    Tween(float seconds, std::function<Change(Node&)> begin)
        : seconds_(std::max(seconds, 0.0f)), begin_(std::move(begin)) {}

    float duration() const override { return seconds_; }
    void start(Node& target) override { change_ = begin_(target); }
    void seek(Node& target, float elapsed) override {
        // The end is exactly 1, without rounding, and an action of no length gets there without
        // dividing by zero. Half a second into two gives 0.25.
        change_(target, elapsed >= seconds_ ? 1 : elapsed / seconds_);
    }

private:
    float seconds_;
    std::function<Change(Node&)> begin_;
    Change change_;
};

// Takes no time and acts once per start, however often it is sought.
class Instant final : public Behaviour {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    float duration() const override { return 0; }
    void start(Node&) override { done_ = false; }
    void seek(Node& target, float) override {
        // Marked as done before the effect runs, so an effect that leads back here does not run
        // twice.
        if (!std::exchange(done_, true))
            effect_(target);
    }

private:
    std::function<void(Node&)> effect_;
    bool done_ = false;
};

Action tween(float seconds, std::function<Change(Node&)> begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

Action instant(std::function<void(Node&)> effect) {
    return std::make_unique<Instant>(std::move(effect));
}

Point between(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

template <std::integral Level>
Level between(Level from, Level to, float t) {
    // Rounds to the nearest level instead of cutting off: halfway from 0 to 255 is 127.5, which
    // becomes 128.
    return static_cast<Level>(std::lround(std::lerp(from, to, t)));
}

Point hop(float height, int jumps, float t) {
    // The phase runs from 0 to 1 in each jump, and 4 * phase * (1 - phase) peaks at 1 in its
    // middle. With a height of 40 and two jumps, t = 0.25 is the top of the first, at 40. At t = 1
    // the phase is 0 again, so the node lands; with no jumps it stays 0 throughout.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Change turn(float from, float degrees) {
    return [=](Node& node, float t) { node.setRotation(from + degrees * t); };
}

Change fade(int from, int to) {
    return [=](Node& node, float t) { node.setOpacity(between(from, to, t)); };
}

Action fadeBetween(float seconds, int from, int to) {
    return tween(seconds, [=](Node& target) {
        // Set at the start, so the node does not keep its old opacity until the first seek.
        target.setOpacity(from);
        return fade(from, to);
    });
}

} // namespace

Action moveTo(float seconds, Point position) {
    // A jump of no height is a straight line.
    return jumpTo(seconds, position, 0, 0);
}

Action moveBy(float seconds, Point offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(float seconds, Point position, float height, int jumps) {
    return tween(seconds, [=](Node& target) {
        // Blends towards a fixed target, so a move made by anything else in the meantime is
        // overwritten.
        return [=, from = target.position()](Node& node, float t) {
            node.setPosition(between(from, position, t) + hop(height, jumps, t));
        };
    });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
    return tween(seconds, [=](Node& target) {
        return [=, from = target.position(), last = target.position()](Node& node, float t) mutable {
            // From 0 by 100, t = 0.25 puts the node at 25. If something else then moves it to 35,
            // the start becomes 10 and t = 0.5 puts it at 60. This lets several such actions run
            // on one node together.
            from = from + (node.position() - last); // whatever else has moved the node adds up
            last = from + offset * t + hop(height, jumps, t);
            node.setPosition(last);
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& target) {
        return [=, fromX = target.scaleX(), fromY = target.scaleY()](Node& node, float t) {
            node.setScaleX(std::lerp(fromX, scaleX, t));
            node.setScaleY(std::lerp(fromY, scaleY, t));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& target) {
        // The remainder lies between -180 and 180, which is the shorter way. From 350 to 10 the
        // difference is -340 and the way 20, so the turn runs from -10, the same direction as 350,
        // and ends on exactly 10.
        const float way = std::remainder(degrees - target.rotation(), 360.0f);
        return turn(degrees - way, way);
    });
}

Action rotateBy(float seconds, float degrees) {
    // Not shortened: 720 makes two full turns.
    return tween(seconds, [=](Node& target) { return turn(target.rotation(), degrees); });
}

Action fadeIn(float seconds) {
    return fadeBetween(seconds, 0, 255);
}

Action fadeOut(float seconds) {
    return fadeBetween(seconds, 255, 0);
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& target) { return fade(target.opacity(), opacity); });
}

Action tintTo(float seconds, Colour colour) {
    return tween(seconds, [=](Node& target) {
        return [=, from = target.colour()](Node& node, float t) {
            node.setColour(
                {between(from.r, colour.r, t), between(from.g, colour.g, t), between(from.b, colour.b, t)});
        };
    });
}

Action animate(std::vector<std::string> frames, float secondsPerFrame) {
    std::vector<Action> steps;
    for (std::string& frame : frames) {
        // A node that is no sprite is left alone, but the action takes just as long.
        steps.push_back(instant([frame = std::move(frame)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node))
                sprite->setFrame(frame);
        }));
        // Follows the last frame too, so that one also gets its full time before the action ends.
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

Action delay(float seconds) {
    // Changes nothing and only has a length, which is what a sequence waits for.
    return tween(seconds, [](Node&) { return [](Node&, float) {}; });
}

Action place(Point position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) {
        // Cleaning up now would also stop a call that follows in the same sequence.
        node.removeFromParent(false);
        Scheduler::sharedScheduler().cleanUpAtEndOfFrame(&node);
    });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        // An empty function is allowed and does nothing.
        if (function)
            function();
    });
}

} // namespace vantor::act
