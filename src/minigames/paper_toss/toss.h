// The rules of the paper toss: which drags throw, how the item flies, and what counts as a goal.
#pragma once

#include "minigames/paper_toss/bin.h"
#include "minigames/paper_toss/toss_physics.h"

#include <optional>

namespace vantor {

class Toss {
public:
    static constexpr Point home{240, 45};
    static constexpr int goalsToWin = 10;
    static constexpr int stepsPerSecond = 60;

    /// What happened in one step. Only a rim can be struck more than once in a throw.
    struct Events {
        bool struckRim = false;
        bool clearedBins = false;
        std::optional<BinId> entered;
        /// The bin entered was the right one.
        bool scored = false;
        /// Into a bin, or on to the floor.
        bool vanished = false;
        bool hitFloor = false;
        /// The throw has lasted too long: the item needs a reset.
        bool wentAstray = false;
    };

    Toss(std::vector<Bin> bins, float itemWidth);

    /// Lays a new item at home.
    void reset(BinId requiredBin);
    /// Only an item that lies at home can be picked up: a grab in flight would leave the aiming line stuck on
    /// the screen and take no flick until the item came home.
    bool canPickUpAt(Point point) const;
    /// False for a drag that is too short or too flat, which throws nothing.
    bool flick(Point drag);
    Events step();

    bool isThrown() const { return flight_.has_value(); }
    Point position() const { return physics_.position(); }
    float degrees() const { return physics_.degrees(); }
    /// The item looks smaller the farther it has flown.
    float scale() const;
    int goals() const { return goals_; }
    bool isWon() const { return goals_ >= goalsToWin; }

private:
    struct Flight {
        int steps = 0;
        /// Steps above the height of home, which stand for the distance flown.
        int ticks = 0;
        bool descending = false;
        /// A goal or a miss has been counted.
        bool resolved = false;
        bool vanished = false;
    };

    void addRims(const Bin& bin);
    void descend(Point point, Events& events);

    std::vector<Bin> bins_;
    float itemWidth_;
    TossPhysics physics_;
    std::optional<Flight> flight_;
    BinId requiredBin_ = BinId::blue;
    int goals_ = 0;
};

} // namespace vantor
