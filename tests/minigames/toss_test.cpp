/*
 * Plays paper toss throws step by step without a screen, and checks the arc, the drags that throw,
 * the bins that catch and the rims that are struck. A throw starts with reset, which names the bin
 * that scores, goes on with flick, and then advances by step, whose events tell what happened. The
 * last test drives the physics directly. Several expected values are step counts, so they change
 * with any change to the forces or the step length.
 */
#include "minigames/paper_toss/toss.h"
#include "minigames/paper_toss/toss_physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantor::test {
namespace {

constexpr float itemWidth = 56;

Toss tossWithBins() {
    return Toss({{BinId::blue, {240, 250}, 1, {88, 122}},
                 {BinId::green, {140, 200}, 0.6f, {120, 120}},
                 {BinId::red, {325, 210}, 0.9f, {80, 90}}},
                itemWidth);
}

struct Outcome {
    std::vector<BinId> entered;
    bool hitFloor = false;
    int rimsRising = 0;
    int rimsFalling = 0;
    int steps = 0;
};

/// Follows a throw until it is given up.
Outcome throwItem(Toss& toss, BinId requiredBin, float sideways) {
    // Brings the item home and names the bin that scores, but keeps the goals, so a test can add
    // them up over many throws.
    toss.reset(requiredBin);
    EXPECT_TRUE(toss.flick({sideways, 100}));
    Outcome outcome;
    bool falling = false;
    // The step that reports wentAstray is counted too. A throw that never went astray would keep
    // this loop running.
    for (Toss::Events events; !events.wentAstray; ++outcome.steps) {
        // Uses the state from before this step, so a rim struck in the very step that clears the
        // bins still counts as rising.
        events = toss.step();
        (falling ? outcome.rimsFalling : outcome.rimsRising) += events.struckRim ? 1 : 0;
        falling = falling || events.clearedBins;
        outcome.hitFloor = outcome.hitFloor || events.hitFloor;
        if (events.entered)
            outcome.entered.push_back(*events.entered);
    }
    return outcome;
}

TEST(Toss, GatheredForcesBendEveryStraightThrowIntoTheSameArc) {
    Toss toss({}, itemWidth);
    // The second round must repeat the first exactly, which fails if reset leaves any force, speed
    // or spin behind.
    for (int round = 0; round < 2; ++round) {
        toss.reset(BinId::blue);
        ASSERT_TRUE(toss.flick({0, 50}));
        std::vector<float> heights{toss.position().y};
        // Ninety steps of 1/60 second. The 510 degrees below fit a step that turns the item before
        // it adds speed: 8 / 3600 × (0 + 1 + ... + 89) is 8.9 radians. The exact formula gives 9
        // radians, or 516 degrees, which is outside the tolerance.
        for (int step = 1; step <= 90; ++step) {
            toss.step();
            heights.push_back(toss.position().y);
        }

        const auto peak = std::ranges::max_element(heights);
        EXPECT_EQ(std::ranges::find_if(heights, [](float y) { return y > 290; }) - heights.begin(), 36);
        EXPECT_EQ(peak - heights.begin(), 50);
        EXPECT_NEAR(*peak, 316, 1);
        EXPECT_EQ(std::find_if(peak, heights.end(), [](float y) { return y < 150; }) - heights.begin(), 87);
        // A torque of 8 on a moment of 1 for a second and a half.
        EXPECT_NEAR(toss.degrees(), 510, 1);
    }
}

TEST(Toss, OnlyALongAndSteepDragThrows) {
    // A rise of 10 throws and 9 does not. The drag may also lean only so far: 100 across and 41 up
    // throws, but 30 across and 11 up is too flat.
    const std::pair<Point, bool> drags[] = {
        {{0, 0}, false},    {{0, 9}, false}, {{0, -50}, false}, {{-20, -50}, false}, {{30, 11}, false},
        {{-30, 11}, false}, {{0, 10}, true}, {{20, 10}, true},  {{-100, 41}, true},
    };
    for (const auto& [drag, throws] : drags) {
        Toss toss({}, itemWidth);
        EXPECT_EQ(toss.flick(drag), throws) << drag.x << ", " << drag.y;
        // A flick moves nothing by itself, so one step is needed before a throw can be told from a
        // refused drag.
        toss.step();
        EXPECT_EQ(toss.position() != Toss::home, throws) << drag.x << ", " << drag.y;
    }
}

TEST(Toss, OnlyAnItemAtHomeCanBePickedUp) {
    Toss toss({}, itemWidth);
    // Half of the item's width of 56 is 28, and a touch at exactly that distance is already
    // outside.
    EXPECT_TRUE(toss.canPickUpAt(Toss::home + Point{27, 0}));
    EXPECT_FALSE(toss.canPickUpAt(Toss::home + Point{28, 0}));
    toss.flick({0, 50});
    toss.step();
    EXPECT_FALSE(toss.canPickUpAt(toss.position()));
}

TEST(Toss, EachBinCatchesAFairSpreadOfDrags) {
    // The first and last sideways drag, in whole points, of an unbroken range for each bin. The
    // upward part is 100 in every throw.
    const std::tuple<BinId, int, int> spreads[] = {
        {BinId::green, -68, -47}, {BinId::blue, -27, 6}, {BinId::red, 19, 39}};
    for (const auto& [bin, from, to] : spreads) {
        Toss toss = tossWithBins();
        for (int sideways = from; sideways <= to; ++sideways) {
            const Outcome outcome = throwItem(toss, bin, static_cast<float>(sideways));
            EXPECT_THAT(outcome.entered, testing::ElementsAre(bin)) << sideways;
            EXPECT_FALSE(outcome.hitFloor) << sideways;
        }
        // Goals add up over the throws, so green must reach -47 + 68 + 1 = 22.
        EXPECT_EQ(toss.goals(), to - from + 1);
    }
}

TEST(Toss, TheWrongBinAndTheFloorScoreNothing) {
    Toss toss = tossWithBins();
    // A drag of -10 lies within blue's range, so the item goes in, but green was asked for and no
    // goal is counted.
    EXPECT_THAT(throwItem(toss, BinId::green, -10).entered, testing::ElementsAre(BinId::blue));

    const Outcome wide = throwItem(toss, BinId::red, 120);
    EXPECT_THAT(wide.entered, testing::IsEmpty());
    EXPECT_TRUE(wide.hitFloor);
    // The throw is given up on the first step after four seconds at 60 steps a second.
    EXPECT_EQ(wide.steps, 4 * 60 + 1);
    EXPECT_EQ(toss.goals(), 0);
}

TEST(Toss, RimsAreStruckOnlyOnTheWayDown) {
    Toss toss = tossWithBins();
    int falling = 0;
    for (int sideways = -80; sideways <= 80; sideways += 4) {
        const Outcome outcome = throwItem(toss, BinId::blue, static_cast<float>(sideways));
        EXPECT_EQ(outcome.rimsRising, 0) << sideways;
        falling += outcome.rimsFalling;
    }
    // Without a single strike on the way down, the zeros above would prove nothing about the rims.
    EXPECT_GT(falling, 0);
}

TEST(TossPhysics, AnItemThatIsCalledBackLeavesNothingBehindToStrike) {
    TossPhysics physics(Toss::home, 10);
    // A rim round the item's home, which the item strikes whenever it is in the space.
    physics.addRim(Toss::home - Point{20, -20}, {{{0, 0}, {40, 0}, {40, -40}, {0, -40}}});
    physics.setRimsSolid(true);
    // The item starts outside the space: calling it back again is harmless.
    physics.recall();
    physics.recall();
    // The item is not in the space, so it cannot strike the rim around it.
    EXPECT_FALSE(physics.step(1.0 / 60));

    physics.launch({0, 1}, 0);
    // Recalled before any step, the launch must leave neither the item nor a contact in the space.
    physics.recall();
    for (int step = 0; step < 10; ++step)
        EXPECT_FALSE(physics.step(1.0 / 60)) << step;

    physics.launch({0, 1}, 0);
    // The counterpart to the checks above: a launched item does strike this rim at once, so their
    // silence comes from the recall.
    EXPECT_TRUE(physics.step(1.0 / 60));
    physics.recall();
    EXPECT_EQ(physics.position(), Toss::home);
}

} // namespace
} // namespace vantor::test
