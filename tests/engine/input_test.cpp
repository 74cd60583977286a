// Touches, menus, the back key and typing.
#include "engine/colour_node.h"
#include "engine/stage.h"
#include "engine/text_field.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// Writes every touch and key event it gets into a list shared with the other listeners, as "name
// event", so that a test can check who heard what and in which order.
class Listener : public Layer {
public:
    Listener(Events& events, std::string name, int priority = 0) : events_(events), name_(std::move(name)) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setTouchPriority(priority);
    }

    // The comma operator notes the event and still returns true, which lets the listener get the
    // end of the touch as well.
    bool touchBegan(const Touch&) override { return note("began"), true; }
    void touchEnded(const Touch&) override { note("ended"); }
    void touchCancelled(const Touch&) override { note("cancelled"); }
    void keyBackClicked() override { note("back"); }

protected:
    void note(const std::string& event) { events_.push_back(name_ + ' ' + event); }

private:
    // Borrowed from the fixture, not copied: the order across several listeners shows only in a
    // single list.
    Events& events_;
    std::string name_;
};

class PinchListener : public Listener {
public:
    using Listener::Listener;

    // Notes how much the distance between two fingers has changed since their previous places. It
    // reads two[0] and two[1], so it needs at least two touches.
    void touchesMoved(std::span<const Touch> two) override {
        note(format("spread %.0f", (two[0].location - two[1].location).length() -
                                       (two[0].previousLocation - two[1].previousLocation).length()));
    }
};

class Touches : public Stage {
protected:
    Build<MenuItem> item(const std::string& name) {
        return buttonOf(make<ColourNode>(Size{40, 20}), [this, name] { events.push_back(name); });
    }
    // Hands over the events so far and leaves the list empty, so the next check sees just what
    // came after.
    Events taken() { return std::exchange(events, {}); }

    Events events;
};

TEST_F(Touches, TheFrontMostMenuSwallowsAndLayersShareTheRest) {
    scene->add(menuOf(item("front")).z(1));
    scene->add(menuOf(item("back")));
    scene->add(make<Listener>(events, "early", -1));
    // Priority decides, not depth: "early" with -1 hears a touch before "late" with 2, although
    // "late" lies in front at z 5.
    scene->add(build(make<Listener>(events, "late", 2)).z(5));
    tap(screenCentre);
    EXPECT_THAT(taken(), ElementsAre("front"));
    // Away from the 40 by 20 buttons in the middle no menu takes the touch, so both layers hear
    // it.
    tap({10, 10});
    EXPECT_THAT(taken(), ElementsAre("early began", "late began", "early ended", "late ended"));
}

TEST_F(Touches, HiddenAndDisabledItemsGetNothing) {
    scene->add(menuOf(item("behind")));
    scene->add(menuOf(item("hidden").visible(false)));
    // Just the outermost group is hidden, so the menu must look at its ancestors and not merely at
    // itself.
    scene->add(group().visible(false).with(group().with(menuOf(item("in a hidden panel")))));
    scene->add(menuOf(item("in a disabled menu")))->setTouchEnabled(false);
    scene->add(menuOf())->add(item("disabled"))->setEnabled(false);
    tap(screenCentre);
    EXPECT_THAT(events, ElementsAre("behind"));
}

TEST_F(Touches, AScaledMenuShrinksTowardsTheScreenCentreAndFollowsTheFinger) {
    // The buttons are 40 wide with a gap of 40, so their centres lie 80 apart, or 60 once scaled
    // by 0.75. Scaling about the screen centre also shifts the middle of the row from (180, 25) to
    // (240, 65), which puts "left" at x 210 and "right" at 270.
    scene->add(menuOf(item("left"), item("right")).row(40).at(180, 25).scale(0.75f));
    touches.touchBegan({0, {210, 65}});
    // The finger slides from "left" to "right", and the button under it at the end is the one that
    // fires.
    touches.touchesMoved(std::array{TouchDispatcher::Finger{0, {270, 65}}});
    touches.touchEnded({0, {270, 65}});
    touches.touchBegan({0, {210, 65}});
    // x 240 is in the gap, as the scaled buttons end at 225 and begin at 255, so letting go there
    // fires nothing.
    touches.touchEnded({0, {240, 65}});
    EXPECT_THAT(events, ElementsAre("right"));
}

TEST_F(Touches, AHeldItemIsLetGoWhenItsMenuGoesOutOfReach) {
    // Held by a Ref because one of the interruptions takes the menu out of the scene, which would
    // otherwise drop the last reference.
    const Ref<Menu> menu = scene->add(menuOf(item("pressed")));
    // Each pair first puts the menu out of reach while its item is held down, then brings it back.
    const std::pair<Handler, Handler> interruptions[] = {
        {[&] { director.runWithScene(make<Scene>()); }, [&] { director.runWithScene(scene); }},
        {[&] { menu->removeFromParent(); }, [&] { scene->add(menu); }},
        {[&] { menu->setTouchEnabled(false); }, [&] { menu->setTouchEnabled(true); }},
        {[&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {[&] { director.setOverlayModal(true); }, [&] { director.setOverlayModal(false); }},
    };
    for (const auto& [interrupt, restore] : interruptions) {
        touches.touchBegan({0, screenCentre});
        interrupt();
        // The finger lifts while the menu is still out of reach; restoring it first would test
        // something else.
        touches.touchEnded({0, screenCentre});
        restore();
        EXPECT_THAT(taken(), IsEmpty());
        // White again means that the item no longer shows as pressed.
        EXPECT_EQ(director.buildFrame().quads()[0].paint.colour, colours::white);
        // A fresh tap proves that the abandoned touch has not left the menu stuck.
        tap(screenCentre);
        EXPECT_THAT(taken(), ElementsAre("pressed"));
    }
}

TEST_F(Touches, AHandlerMayDropItsOwnButtonAndScene) {
    MenuItem* button = scene->add(menuOf())->add(item(""));
    // The handler replaces itself, changes the scene and drops the fixture's reference before it
    // reads `name`. A hundred characters do not fit inside a std::string object, so the text lies
    // on the heap and a closure destroyed too early would leave it dangling.
    button->setHandler([&, name = std::string(100, 'x')] {
        button->setHandler({});
        director.runWithScene(make<Scene>());
        scene = nullptr;
        events.push_back(name);
    });
    tap(screenCentre);
    // One more frame, so that anything put off until the next step happens too.
    play(1);
    EXPECT_THAT(events, ElementsAre(std::string(100, 'x')));
}

TEST_F(Touches, AModalOverlayShutsTheSceneOff) {
    scene->add(make<Listener>(events, "scene"));
    touches.keyBackClicked();
    touches.touchBegan({0, {10, 10}});
    director.overlay().add(menuOf(item("dialog")));
    // The scene holds a touch at this moment. Turning modal cancels it at once, so the end that
    // follows, the back key and the tap beside the dialog no longer reach the scene.
    director.setOverlayModal(true);
    touches.touchEnded({0, {10, 10}});
    touches.keyBackClicked();
    tap({10, 10});
    tap(screenCentre);
    EXPECT_THAT(events, ElementsAre("scene back", "scene began", "scene cancelled", "dialog"));
}

TEST_F(Touches, TwoFingersPinchAndTheWheelTapsNothing) {
    const Ref<Layer> map = scene->add(make<PinchListener>(events, "map"));
    touches.touchBegan({0, {100, 10}});
    touches.touchBegan({1, {120, 10}});
    // The fingers go from 20 apart (100 and 120) to 50 apart (90 and 140), a change of 30.
    touches.touchesMoved(std::array<TouchDispatcher::Finger, 2>{{{0, {90, 10}}, {1, {140, 10}}}});
    EXPECT_THAT(taken(), ElementsAre("map began", "map began", "map spread 30"));
    touches.cancelTouches();
    // Throws away what cancelling has noted, so that the last check sees the wheel alone.
    taken();

    scene->add(make<Listener>(events, "strip"));
    scene->add(menuOf(item("button").scale(10)));
    // The button, ten times its size, covers the centre and the strip listens as well, yet both
    // stay silent. The map gets the change of spread and two ends, without a beginning.
    touches.pinch(screenCentre, -50);
    EXPECT_THAT(events, ElementsAre("map spread -50", "map ended", "map ended"));
}

class Typing : public Stage {
protected:
    // Lets a field grow to four characters but always accepts a line feed, and can refuse to give
    // up the keyboard.
    struct Rules : EngineObject, TextFieldDelegate {
        bool onTextFieldInsertText(TextField& field, const std::string& character) override {
            return character == "\n" || field.characterCount() < 4;
        }
        bool onTextFieldDetachWithIME(TextField&) override { return mayDetach; }
        bool mayDetach = true;
    };

    Keyboard& keyboard = Keyboard::sharedKeyboard();
    TextField* field = scene->add(make<TextField>("Name", "arial", 20));
    Ref<Rules> rules = make<Rules>();
};

TEST_F(Typing, GoesByWholeCharactersAndEndsAtALineFeed) {
    field->setDelegate(rules.get());
    field->attachWithIME();
    // é takes two bytes and € three, so a limit that counted bytes would already refuse the €
    // after "Zoé". The characters after it are refused one by one.
    keyboard.insertText("Zoé€ and more");
    EXPECT_EQ(field->text(), "Zoé€");
    // Takes away the whole €, not just its last byte.
    keyboard.deleteBackward();
    field->setNumericPad(true);
    // The pad drops the x, 7 becomes the fourth character and the line feed detaches the field
    // before the 8 arrives.
    keyboard.insertText("x7\n8");
    EXPECT_EQ(field->text(), "Zoé7");
    EXPECT_EQ(keyboard.attachedField(), nullptr);
}

TEST_F(Typing, ADelegateCanKeepTheKeyboardOnlyWhileItsFieldIsOnScreen) {
    field->setDelegate(rules.get());
    field->attachWithIME();
    rules->mayDetach = false;
    // The second field cannot attach, because the first one's delegate refuses to let go.
    EXPECT_FALSE(scene->add(make<TextField>("", "arial", 20))->attachWithIME());
    EXPECT_EQ(keyboard.attachedField(), field);
    // Leaving the scene overrules the delegate; otherwise the keyboard would keep a field that is
    // no longer shown.
    field->removeFromParent();
    EXPECT_EQ(keyboard.attachedField(), nullptr);
}

TEST_F(Typing, ALongTextShowsItsEnd) {
    field->setMaxWidth(80);
    field->setText("a.very.long.address@example.org");
    // The lower bound matters as much as the upper: the text must be cut to fit 80, but not by
    // more than needed.
    EXPECT_THAT(field->contentSize().width, testing::AllOf(testing::Gt(60), testing::Le(80)));
    // The first child is the label that shows the text; if it were of another type, the cast to a
    // reference would throw and fail the test.
    EXPECT_THAT(dynamic_cast<Label&>(*field->children()[0]).text(), testing::EndsWith("e.org"));
}

} // namespace
} // namespace vantor
