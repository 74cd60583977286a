// Actions, scheduled steps and the changing of scenes.
#include "engine/particles.h"
#include "engine/stage.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using Time = Stage;

class Ticker : public Node {
public:
    void tick(float seconds) {
        // Noted before onTick runs, so a handler that looks at `intervals` already finds the
        // current call in it.
        intervals.push_back(seconds);
        if (onTick)
            onTick();
    }

    std::vector<float> intervals;
    Handler onTick;
};

TEST_F(Time, StepsAndRepeatsKeepTimeForAnHour) {
    // An hour divided by the interval, rounded down: 3600 / 0.52 is 6923.08, hence 6923.
    const std::map<float, size_t> callsPerHour{{0.05f, 72'000}, {0.1f, 36'000}, {0.5f, 7200}, {0.52f, 6923}};
    std::map<float, Ticker*> tickers;
    std::map<float, size_t> rounds;
    for (const auto& [interval, calls] : callsPerHour) {
        Ticker* ticker = tickers[interval] = scene->add(make<Ticker>());
        ticker->schedule(&Ticker::tick, interval);
        // The reference into `rounds` stays valid while more keys are added, because a std::map
        // does not move its elements.
        ticker->runAction(act::repeatForever(
            act::sequence(act::delay(interval), act::call([&count = rounds[interval]] { ++count; }))));
    }
    // 216,000 frames, enough for small errors to add up. 0.52 s is 31.2 frames; if each wait began
    // at the late call before it, calls would come every 32 frames and number 6750.
    play(60 * 3600);
    for (const auto& [interval, calls] : callsPerHour) {
        EXPECT_EQ(tickers[interval]->intervals.size(), calls) << interval;
        EXPECT_EQ(rounds[interval], calls) << interval;
    }
    // A step is told its nominal interval, not the time measured since the last call.
    EXPECT_THAT(tickers[0.1f]->intervals, testing::Each(0.1f));
}

TEST_F(Time, SchedulingAgainKeepsTheTimeThatHasPassed) {
    Ticker* ticker = scene->add(make<Ticker>());
    ticker->schedule(&Ticker::tick, 10);
    play(50);
    // The 50 frames already waited count towards the new interval, so it is due after 10 more
    // instead of 60.
    ticker->schedule(&Ticker::tick, 1);
    play(10);
    EXPECT_THAT(ticker->intervals, ElementsAre(1));

    play(45);
    ticker->schedule(&Ticker::tick, 0.1f); // overdue several times over, but called only once for it
    play(7);
    // The 46th frame since the last call is the first to see the new interval, and the overdue
    // call gets the whole 46/60 s. The six frames left make up the next 0.1 s.
    EXPECT_THAT(ticker->intervals, ElementsAre(1, testing::FloatEq(46.0f / 60), 0.1f));
}

TEST_F(Time, ASingleStepMayScheduleItselfAnew) {
    Ticker* ticker = scene->add(make<Ticker>());
    // Schedules from inside the step itself. The second call finds two intervals noted and stops
    // there, which is why 60 frames give just two calls.
    ticker->onTick = [&] {
        if (ticker->intervals.size() < 2)
            ticker->scheduleOnce(&Ticker::tick, 0.25f);
    };
    // A delay of zero means the next frame, and the step is told the length of that frame.
    ticker->scheduleOnce(&Ticker::tick, 0);
    play(60);
    EXPECT_THAT(ticker->intervals, ElementsAre(Director::frameInterval, 0.25f));
}

TEST_F(Time, AStepMayRemoveEverythingIncludingItself) {
    Ticker* first = scene->add(make<Ticker>());
    // A Ref keeps the second ticker alive after its removal, while the first belongs to the scene
    // alone and should die.
    const Ref<Ticker> second = scene->add(make<Ticker>());
    const Weak<Ticker> watched = first;
    bool outlivedItsRemoval = false;
    first->onTick = [&] {
        scene->removeAllChildren();
        // The node must last until its own step returns, even though the scene has let go of it.
        outlivedItsRemoval = watched.get() != nullptr;
    };
    first->schedule(&Ticker::tick);
    second->schedule(&Ticker::tick);
    play(1);
    EXPECT_TRUE(outlivedItsRemoval);
    EXPECT_EQ(watched.get(), nullptr);

    // Neither the frame that removed it nor its return to the scene may call it: removal ends its
    // schedule for good.
    scene->add(second);
    play(1);
    EXPECT_TRUE(second->intervals.empty());
}

TEST_F(Time, AStoppedSequenceGoesNoFurtherButOneThatRemovesItsNodeDoes) {
    std::vector<std::string> calls;
    const auto note = [&](const char* name) {
        return act::call([&calls, name] { calls.emplace_back(name); });
    };
    Node* stopped = scene->add(group());
    // Stopping in mid-sequence also cuts off "beside", the other branch of the spawn, and keeps
    // the repeat from starting another round.
    stopped->runAction(act::repeatForever(act::spawn(
        act::sequence(note("before"), act::call([=] { stopped->stopAllActions(); }), note("after")),
        note("beside"))));
    // Here the node goes but the sequence runs on, so "removed" is still noted.
    const Weak<Node> removed = scene->add(group().run(act::sequence(act::removeSelf(), note("removed"))));
    play(3);
    EXPECT_THAT(calls, ElementsAre("before", "removed"));
    EXPECT_FALSE(stopped->hasActions());
    EXPECT_EQ(removed.get(), nullptr);
}

TEST_F(Time, RelativeMovesAddUp) {
    Node* node =
        scene->add(group().at(10, 10).run(act::moveBy(1, {60, 0})).run(act::jumpBy(1, {0, 10}, 20, 1)));
    play(30);
    // Halfway, x is 10 + 30. The jump is at its peak, so y is 10 + 5 of the rise + 20 of height.
    EXPECT_THAT(node->position(), IsAt(40, 35));
    // Moved by hand in mid-action: the actions add their steps to wherever the node is, so x ends
    // at 10 + 60 + 100 = 170.
    node->setPosition(node->position() + Point(100, 0));
    play(30);
    EXPECT_THAT(node->position(), IsAt(170, 20));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, ActionsPassHalfwayAndEndExactlyOnTime) {
    struct Case {
        Action action;
        std::function<float(const Node&)> read;
        float halfway;
        float end;
    };
    const auto x = [](const Node& node) { return node.position().x; };
    const auto slide = [](float seconds) { return act::moveBy(seconds, {100, 0}); };
    // Each case lasts 0.4 s, or 24 frames. Easing with 2 squares the time: 0.5 gives 25 on the way
    // in and 75 on the way out. The 40 rounds of 0.01 s are shorter than a frame, so several may
    // end within one. In the sequence the slide runs from 0.11 to 0.29 s and is half done at 0.2.
    // Turning to 340 takes the short way, back through 350.
    Case cases[] = {
        {act::moveTo(0.4f, {100, 0}), x, 50, 100},
        {act::easeIn(slide(0.4f), 2), x, 25, 100},
        {act::easeOut(slide(0.4f), 2), x, 75, 100},
        {act::easeBounceOut(slide(0.4f)), x, 76.5625f, 100},
        {act::repeat(slide(0.01f), 40), x, 2000, 4000},
        {act::sequence(act::delay(0.11f), act::spawn(slide(0.18f), act::delay(0.29f))), x, 50, 100},
        {act::rotateTo(0.4f, 340), &Node::rotation, 350, 340},
        {act::scaleTo(0.4f, 1, 3), &Node::scaleY, 2, 3},
        {act::fadeTo(0.4f, 55), &Node::opacity, 155, 55},
        {act::tintTo(0.4f, {55, 0, 0}), [](const Node& node) { return node.colour().r; }, 155, 55},
    };
    for (Case& test : cases) {
        // Names the failing case by its index in the array.
        SCOPED_TRACE(&test - cases);
        const Node* node = scene->add(group().run(std::move(test.action)));
        play(12);
        EXPECT_NEAR(test.read(*node), test.halfway, 0.01);
        play(11);
        // After 23 frames the action must still run; the 24th ends it, neither earlier nor later.
        EXPECT_TRUE(node->hasActions());
        play(1);
        EXPECT_EQ(test.read(*node), test.end);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Time, ASceneThatIsLeftOrPausedWaitsWhileTheOverlayRuns) {
    const Node* walker = scene->add(group().run(act::moveBy(1, {60, 0})));
    const Node* spinner = director.overlay().add(group().run(act::moveBy(1, {60, 0})));
    director.replaceScene(make<Scene>());
    // replaceScene waits for the next step, so the old scene is still the running one.
    EXPECT_EQ(director.runningScene(), scene);
    play(10);
    // At 60 a second the walker moves 1 per frame: it got the one frame before the change and none
    // of the other nine.
    EXPECT_THAT(walker->position(), IsAt(1, 0));

    director.runWithScene(scene);
    director.pause();
    play(10);
    director.resume();
    play(10);
    EXPECT_THAT(walker->position(), IsAt(11, 0));
    // The overlay ran through all three stretches of 10 frames, the paused one included.
    EXPECT_THAT(spinner->position(), IsAt(30, 0));
}

TEST_F(Time, ABurstRemovesItselfAndStoppedSparksDieOut) {
    writePicture("dot.png", 8, 8, [](int, int) { return 0xFFFFFFFF; });
    const Weak<Node> burst = scene->add(build(ParticleSystem::coinBurst(100, "dot.png")).at(screenCentre));
    play(1);
    // One quad for each coin.
    EXPECT_EQ(director.buildFrame().size(), 100u);

    ParticleSystem* sparks = scene->add(build(ParticleSystem::sparks(18, "dot.png")).at(screenCentre));
    // Two seconds on, the burst has removed itself, so the frame holds nothing but sparks, at most
    // 18 of them.
    play(120);
    EXPECT_EQ(burst.get(), nullptr);
    EXPECT_THAT(director.buildFrame().size(), testing::AllOf(testing::Gt(10u), testing::Le(18u)));
    sparks->stopSystem();
    // With no new sparks coming, those still alive burn out within a second.
    play(60);
    EXPECT_EQ(director.buildFrame().size(), 0u);
}

} // namespace
} // namespace vantor
