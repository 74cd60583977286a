/*
 * Drives the widgets as a player would, with touches, typed text and frames stepped by hand.
 * Widgets runs a Screen as the scene; tests add a widget to it, send input through the shared
 * dispatcher or keyboard, and read the widget's state or the Screen's list of events. Time passes
 * only in run(), so animations and timers give the same result on every run.
 */
#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/touch_dispatcher.h"
#include "foundation/common.h"
#include "foundation/fixture.h"
#include "foundation/ui/build.h"
#include "foundation/ui/drag_scroll_layer.h"
#include "foundation/ui/easy_text_field.h"
#include "foundation/ui/friend_sparkle.h"
#include "foundation/ui/simple_timer.h"
#include "foundation/ui/toggle_switch.h"
#include "foundation/ui/touches_layer.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the widgets' delegates. Callbacks are noted as text in order of arrival, so one
// comparison shows what was reported, how often and in which order; allowsEditing answers both
// questions about beginning and ending an edit.
struct Screen : Scene,
                DragScrollLayerDelegate,
                TouchesLayerDelegate,
                ToggleSwitchDelegate,
                EasyTextFieldDelegate {
    void scrollViewTouchEnded(Point point) override { events.push_back(format("tap %g", point.x)); }
    void touchBeganAtPoint(Point point) override { events.push_back(format("touch %g", point.x)); }
    void switchChanged(int tag) override { events.push_back(format("switch %d", tag)); }
    bool textFieldShouldBeginEditing(int) override { return allowsEditing; }
    bool textFieldDidEndEditing(int) override { return allowsEditing; }

    std::vector<std::string> events;
    bool allowsEditing = true;
};

struct Widgets : FoundationTest {
    // The scene is ready here although it is declared further down, since members are initialised
    // before the constructor's body runs.
    Widgets() { Director::sharedDirector().runWithScene(screen); }

    // One finger goes down, moves to the end in a single step and lifts there. A tap is the same
    // with no distance.
    static void drag(Point from, Point to) {
        TouchDispatcher& touches = TouchDispatcher::sharedDispatcher();
        const TouchDispatcher::Finger end{0, to};
        touches.touchBegan({0, from});
        touches.touchesMoved({&end, 1});
        touches.touchEnded(end);
    }
    static void tap(Point point) { drag(point, point); }
    static void run(int frames) {
        while (frames-- > 0)
            Director::sharedDirector().step();
    }
    EasyTextField* addField() {
        const auto field = create<EasyTextField>(Point(240, 166));
        field->setDelegate(screen.get());
        return screen->add(field);
    }

    Ref<Screen> screen = make<Screen>();
    Keyboard& keyboard = Keyboard::sharedKeyboard();
};

TEST_F(Widgets, AStripScrollsWithinItsRangeAndTellsTapsFromDrags) {
    DragScrollLayer* strip = screen->add(create<DragScrollLayer>());
    strip->setDelegate(screen.get());
    strip->setCollisionCentre({240, 50});
    strip->setCollisionArea({480, 100});
    strip->setScrollRange({1200, 0});
    strip->activate();

    // The area reaches from y 0 to 100, so this drag starts outside it and moves nothing. The next
    // starts inside and moves the strip by -400; its vertical part is dropped because the range
    // has no height. A further -400 would give -800, but the strip stops at 480 - 1200 = -720.
    drag({400, 200}, {0, 200});
    EXPECT_EQ(strip->position(), Point(0, 0));
    drag({400, 50}, {0, 90});
    EXPECT_EQ(strip->position(), Point(-400, 0));
    drag({400, 50}, {0, 50});
    EXPECT_EQ(strip->position().x, -720);
    EXPECT_THAT(screen->events, IsEmpty());

    strip->setScrollRange({300, 0});
    // A range of 300 is narrower than the 480 in view, so the strip rests at 0. A shift of 5 still
    // counts as a tap, reported where the finger lifts.
    drag({100, 50}, {95, 50});
    EXPECT_EQ(strip->position().x, 0);
    EXPECT_THAT(screen->events, ElementsAre("tap 95"));
}

TEST_F(Widgets, ASwitchReportsPressesAndKeepsThemFromLayers) {
    screen->add(TouchesLayer::initWithSize({10, 10}, screen.get()));
    ToggleSwitch* toggle = screen->add(build(ToggleSwitch::initWithStatus(false)).at(0, 100).tag(4));
    toggle->setDelegate(screen.get());
    tap({240, 260});
    EXPECT_TRUE(toggle->isOn());
    // A change made by code is not reported, so the list below holds one switch event. The press
    // did not reach the layer either, or "touch 240" would stand there.
    toggle->switchToState(false);
    tap({30, 30});
    EXPECT_THAT(screen->events, ElementsAre("switch 4", "touch 30"));
}

TEST_F(Widgets, AHeldSwitchShowsItsPictureUndimmed) {
    ToggleSwitch* toggle = screen->add(build(ToggleSwitch::initWithStatus(true)).at(0, 100));
    TouchDispatcher::sharedDispatcher().touchBegan({0, {240, 260}});
    DrawList list;
    toggle->visit(list, {}, 0);
    // Without this check, the loop below would pass on a switch that draws nothing.
    ASSERT_FALSE(list.quads().empty());
    for (const Quad& quad : list.quads())
        EXPECT_EQ(quad.paint.colour, colours::white);
}

TEST_F(Widgets, ATimerWritesMinutesAndSeconds) {
    const Ref<Label> clock = plainLabel("", 10);
    SimpleTimer* timer = screen->add(make<SimpleTimer>());
    timer->initWithLabel(clock, Director::frameInterval);
    timer->start();
    // At 60 frames a second this is 61 seconds. The 120 frames after stop() would bring the clock
    // to 01:03 if it still ran.
    run(61 * 60);
    timer->stop();
    run(120);
    EXPECT_EQ(clock->text(), "01:01");
}

TEST_F(Widgets, SparklesTakeTurnsInsideTheirArea) {
    FriendSparkle* sparkle = screen->add(FriendSparkle::initWithSize({70, 100}, 3));
    sparkle->startSparkle();
    run(20);
    for (const Node* star : sparkle->children()) {
        EXPECT_TRUE(star->isVisible());
        // The extra parentheses keep the macro from splitting its argument at the commas within
        // the braces.
        EXPECT_TRUE((Rect{0, 0, 70, 100}.contains(star->position())));
    }
}

TEST_F(Widgets, TapsBeginAndEndEditingUnlessRefused) {
    EasyTextField* field = addField();
    // Starts just left of the field, so ending on it does not count; the drag from x 235 further
    // down starts inside and does.
    drag({234, 160}, screenCentre);
    field->setVisible(false);
    tap(screenCentre);
    field->setVisible(true);
    screen->allowsEditing = false;
    tap(screenCentre);
    EXPECT_FALSE(keyboard.attachedField());

    screen->allowsEditing = true;
    drag({235, 160}, screenCentre);
    TextField* edited = keyboard.attachedField();
    ASSERT_TRUE(edited);
    run(10);
    EXPECT_LT(edited->opacity(), 255);

    screen->allowsEditing = false;
    tap({10, 10});
    EXPECT_TRUE(keyboard.attachedField());
    screen->allowsEditing = true;
    keyboard.insertText("\n");
    run(10);
    EXPECT_FALSE(keyboard.attachedField());
    EXPECT_EQ(edited->opacity(), 255);
}

TEST_F(Widgets, TypingStopsAtTheLimitAndFlyingLettersGoAway) {
    EasyTextField* field = addField();
    field->setTextMaxLength(3);
    field->becomeFirstResponder();
    keyboard.insertText("Zoéy");
    // The limit counts characters, not bytes: "é" takes two bytes in UTF-8 and still fits as the
    // third, while "y" is dropped.
    EXPECT_EQ(field->getText(), "Zoé");
    keyboard.deleteBackward();
    keyboard.insertText("ey");
    EXPECT_EQ(field->getText(), "Zoe");

    const Node* layer = keyboard.attachedField()->parent();
    EXPECT_EQ(layer->children().size(), 6u);
    run(70);
    EXPECT_EQ(layer->children().size(), 1u);
}

TEST_F(Widgets, AFieldKeepsItsSettingsAcrossEnteringTheScene) {
    const auto field = create<EasyTextField>();
    field->setText("12");
    field->setKeyboardType(KeyboardType::numberPad);
    screen->add(field)->becomeFirstResponder();
    // The keyboard type was set before the field entered the scene and must still hold: "a" is
    // refused on a number pad, and "3" follows the earlier "12".
    keyboard.insertText("a3");
    EXPECT_EQ(field->getText(), "123");
}

TEST_F(Widgets, AnOnScreenKeyboardLiftsOnlyAFieldThatItCovers) {
    addField()->becomeFirstResponder();
    const TextField* edited = keyboard.attachedField();
    keyboard.keyboardWillShow({0, 0, 480, 100});
    EXPECT_EQ(edited->position(), screenCentre);
    // The first keyboard ends at y 100, below the field, which stays put. This one reaches 200 and
    // covers it, so the field's lower edge is lifted to 200.
    keyboard.keyboardWillShow({0, 0, 480, 200});
    EXPECT_NEAR(edited->boundingBox().y, 200, 0.01);
}

} // namespace
} // namespace vantor
