// The crowd pleaser's score: quick throws earn more, and the first points hurry the next fan along.
#pragma once

namespace vantor {

class CrowdScore {
public:
    int points() const { return points_; }

    /// A sixtieth of a second has passed.
    void step() { ++ticksSinceThrow_; }
    void countThrow();

    /// A fan has started to jump. Returns how often, in seconds, to look for the next one from now on.
    float paceNextFan();

private:
    int points_ = 0;
    int ticksSinceThrow_ = 0;
    float fanInterval_ = 1;
};

} // namespace vantor
