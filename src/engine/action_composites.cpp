// The actions that are made of other actions.
#include "engine/action.h"
#include "engine/timeline.h"

#include <algorithm>
#include <limits>

namespace vantor::act {
namespace {

// Owns its parts and remembers whether it was stopped. A part may call something that stops the
// whole action while seek() is still going through the parts, so the loops below ask isStopped()
// before they go on.
class Composite : public Behaviour {
public:
    explicit Composite(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& target) final {
        // Cleared before the parts start, so that an action that was stopped can be started again.
        stopped_ = false;
        restart(target);
    }
    void stop() final {
        stopped_ = true;
        for (const Action& part : parts_)
            part->stop();
    }

protected:
    virtual void restart(Node& target) = 0;
    const std::vector<Action>& parts() const { return parts_; }
    bool isStopped() const { return stopped_; }

private:
    std::vector<Action> parts_;
    bool stopped_ = false;
};

/// Its parts in turn, for a number of rounds. The time left over by one part goes to the next.
class Sequence final : public Composite {
public:
    static constexpr double endless = std::numeric_limits<double>::infinity();

    // Needs at least one part, since restart() takes the front one and seek() divides by their
    // number. The callers below see to that.
    Sequence(std::vector<Action> actions, double rounds) : Composite(std::move(actions)), rounds_(rounds) {
        for (const Action& part : parts())
            roundSeconds_ += part->duration();
    }

    float duration() const override {
        // Endless is told apart because infinity times a round of zero seconds would not be a
        // number.
        return static_cast<float>(rounds_ == endless ? endless : rounds_ * roundSeconds_);
    }

    void seek(Node& target, float elapsed) override {
        // One call may pass several parts. With parts of 1 and 2 seconds, a seek to 1.5 brings the
        // first to its end, moves partStart_ to 1, starts the second and seeks it to 0.5.
        while (round_ < rounds_ && !isStopped()) {
            Behaviour& part = *parts()[index_];
            if (!hasReached(elapsed, partStart_ + part.duration())) {
                part.seek(target, static_cast<float>(std::max(elapsed - partStart_, 0.0)));
                return;
            }
            // However long the step was, a part is brought to its very end before the next one
            // starts.
            part.seek(target, part.duration());
            partStart_ += part.duration();
            index_ = (index_ + 1) % parts().size();
            if (index_ == 0)
                ++round_;
            // Asked again, because the part that just ended may have stopped the sequence, and
            // then the next must not start.
            if (round_ < rounds_ && !isStopped())
                parts()[index_]->start(target);
            // Without this the loop would never end, as no time passes and the rounds never run
            // out.
            if (index_ == 0 && rounds_ == endless && roundSeconds_ == 0)
                return; // what takes no time repeats once a frame
        }
    }

private:
    void restart(Node& target) override {
        round_ = 0;
        index_ = 0;
        partStart_ = 0;
        // Only the first: the others start when their turn comes, and so find the node as the part
        // before left it.
        parts().front()->start(target);
    }

    double rounds_;
    double roundSeconds_ = 0;
    double round_ = 0;
    size_t index_ = 0;
    double partStart_ = 0;
};

// Starts its parts together and lasts as long as the longest. With no parts it lasts no time.
class Spawn final : public Composite {
public:
    explicit Spawn(std::vector<Action> actions) : Composite(std::move(actions)) {
        for (const Action& part : parts())
            seconds_ = std::max(seconds_, part->duration());
    }

    float duration() const override { return seconds_; }

    void seek(Node& target, float elapsed) override {
        for (size_t i = 0; i < parts().size() && !isStopped(); ++i) {
            // A part that has ended is not sought again, so it does not hold the node in place
            // while longer parts run.
            if (finished_[i])
                continue;
            Behaviour& part = *parts()[i];
            finished_[i] = hasReached(elapsed, part.duration());
            part.seek(target, finished_[i] ? part.duration() : elapsed);
        }
    }

private:
    void restart(Node& target) override {
        finished_.assign(parts().size(), false);
        for (const Action& part : parts())
            part->start(target);
    }

    float seconds_ = 0;
    std::vector<bool> finished_;
};

// Bends the time that the inner action sees and leaves its length as it is.
class Ease final : public Behaviour {
public:
    Ease(Action action, std::function<float(float)> curve)
        : action_(std::move(action)), curve_(std::move(curve)) {}

    float duration() const override { return action_->duration(); }
    void start(Node& target) override { action_->start(target); }
    void stop() override { action_->stop(); }
    void seek(Node& target, float elapsed) override {
        const float seconds = duration();
        // With easeIn at rate 2 over 4 seconds, 2 seconds are t = 0.5, the curve gives 0.25, and
        // the action is sought to 1 second. The end skips the curve, so it is exact and a length
        // of zero is never divided by.
        action_->seek(target, elapsed >= seconds ? seconds : curve_(elapsed / seconds) * seconds);
    }

private:
    Action action_;
    std::function<float(float)> curve_;
};

/// A fall and three ever smaller bounces, all on one parabola.
float bounce(float t) {
    const auto arc = [x = t * 2.75f](float peakTime, float peak) {
        return (x - peakTime) * (x - peakTime) + peak;
    };
    // The lowest of four parabolas, which meet at the value 1 where x is 1, 2 and 2.5, and end
    // there at 2.75. At t = 0.5, x is 1.375 and the second one gives about 0.766.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

} // namespace

Action easeIn(Action action, float rate) {
    return std::make_unique<Ease>(std::move(action), [=](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    // easeIn turned round: at rate 2, t = 0.5 gives 0.75 where easeIn gives 0.25.
    return std::make_unique<Ease>(std::move(action), [=](float t) { return 1 - std::pow(1 - t, rate); });
}

Action easeInOut(Action action, float rate) {
    return std::make_unique<Ease>(std::move(action), [=](float t) {
        // Two halves that meet at 0.5. At rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

Action easeBounceOut(Action action) {
    return std::make_unique<Ease>(std::move(action), bounce);
}

Action repeat(Action action, int times) {
    // A sequence of one part, with the times as its rounds. Zero or fewer give an action that ends
    // at once.
    return times > 0 ? std::make_unique<Sequence>(listOf(std::move(action)), times) : delay(0);
}

Action repeatForever(Action action) {
    return std::make_unique<Sequence>(listOf(std::move(action)), Sequence::endless);
}

Action sequence(std::vector<Action> actions) {
    return actions.empty() ? delay(0) : std::make_unique<Sequence>(std::move(actions), 1);
}

Action spawn(std::vector<Action> actions) {
    // An empty list needs no special case here, unlike in a sequence.
    return std::make_unique<Spawn>(std::move(actions));
}

} // namespace vantor::act
