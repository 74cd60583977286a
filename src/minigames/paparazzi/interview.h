// The rules of one interview: the reporter's turns of questions, and the bar that right answers fill.
#pragma once

namespace vantor {

enum class Question { compliment, negotiate, joke };

/// Times are seconds on any one clock.
class Interview {
public:
    static constexpr int questionKinds = 3;
    static constexpr float fullBar = 100;

    /// What the reporter does in one frame.
    struct Cues {
        /// Point, or point again, at the right answer.
        bool prompt = false;
        /// The question that was on show is about to give way to another.
        bool shake = false;
    };

    explicit Interview(double now) : turnStart_(now) {}

    /// Once a frame: the bar drains by frames, and turns go by the clock.
    Cues update(double now);
    /// True for the right answer, which counts as often as it is given.
    bool answer(Question kind);
    void countDown() { --secondsLeft_; }

    Question question() const { return kind_; }
    float bar() const { return bar_; }
    int secondsLeft() const { return secondsLeft_; }
    /// What the interview costs the star's schedule: nothing with a full bar.
    int minutes() const;

private:
    void beginTurn(double now, int seconds);

    float bar_ = 0;
    Question kind_ = Question::compliment;
    Question nextKind_ = Question::compliment;
    int secondsLeft_ = 10;
    double turnStart_;
    int turnLength_ = 1;
    bool answered_ = false;
    bool prompted_ = false;
    bool shaken_ = false;
};

} // namespace vantor
