// The host as the game meets it: dialogs, notifications, the stand-ins, the mouse and the keyboard.
#include "desktop/desk.h"
#include "desktop/desktop_host.h"
#include "desktop/game_loop.h"
#include "desktop/input.h"
#include "engine/text_field.h"
#include "foundation/net/json.h"
#include "foundation/platform/alert_view.h"
#include "foundation/ui/build.h"
#include "server/social_network.h"

namespace vantor::desktop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes everything that the host tells it.
class Game : public Layer,
             public Application,
             public PlatformDelegate,
             public AlertViewDelegate,
             public PurchaseReceiver {
public:
    bool init() override {
        // The game listens for touches and keys, so input that the host does not keep for itself
        // shows up among the events.
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    // Hands the events over and starts a new list, so an expectation covers what came after the
    // previous call.
    std::vector<std::string> heard() { return std::exchange(events_, {}); }

    bool initInstance() override { return true; }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { note("background"); }
    void applicationWillEnterForeground() override { note("foreground"); }
    void facebookRequestCompleted(const EngineString& data, int kind) override {
        note("social %d %s", kind, data);
    }
    void facebookRequestFailure(int kind) override { note("social %d failed", kind); }
    void alertViewButtonPressedWithID(AlertId, int button) override { note("button %d", button); }
    bool isStarLoaded() const override { return starLoaded; }
    void iapPurchaseComplete(const EngineString& product) override { note("bought %s", product); }
    // Returning true claims the touch; without that its moves and its end would not be reported
    // here.
    bool touchBegan(const Touch& touch) override { return note("began %g", touch.location.x), true; }
    void touchMoved(const Touch& touch) override { note("moved %g", touch.location.x); }
    void touchEnded(const Touch& touch) override { note("ended %g", touch.location.x); }
    void keyBackClicked() override { note("back"); }

    bool starLoaded = true;

private:
    void note(const char* pattern, const auto&... arguments) {
        events_.push_back(format(pattern, arguments...));
    }

    std::vector<std::string> events_;
};

// Puts one Game in each place the host reports to: the scene, the shell's application, the
// platform delegate and the purchase receiver. The order of what it hears can therefore be checked
// across all of them. A star is logged in before a test starts.
class Hosting : public Desk {
protected:
    Hosting() {
        director.runningScene()->add(game);
        host.shell().setApplication(game);
        TouchDispatcher::sharedDispatcher().facebookDelegate = game;
        Common::sharedCommon().purchaseReceiver = game.get();
        logIn();
    }

    // Asks the game server directly, with no network between. The reply carries the session that
    // later requests need.
    server::Reply logIn() { return service->game().handle("login.php", loginBody(star), ""); }
    static bool isShown(const Node* node) {
        // A node can be visible itself and still be hidden by one above it, so the walk goes up to
        // the root.
        for (; node; node = node->parent()) {
            if (!node->isVisible())
                return false;
        }
        return true;
    }
    /// Labels that stand in the corners, as a star's name or a title does.
    Node* fillTheCorners() {
        Node* screen = game->add(make<Node>());
        for (const Point corner : {Point{40, 300}, Point{440, 300}, Point{40, 20}, Point{440, 20}})
            screen->add(label(Font::small, "Zoé").at(corner.x, corner.y));
        return screen;
    }
    void press(SDL_Keycode key, bool repeat = false) {
        input.handle({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    }
    // Positions are in pixels of a view 960 wide, and the game hears points of a width of 480:
    // pixel 100 is heard as 50.
    void mouse(Uint32 type, int pixelX) {
        if (type == SDL_MOUSEMOTION)
            input.handle({.motion = {.type = type, .x = pixelX, .y = 600}});
        else
            input.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = pixelX, .y = 600}});
    }

    // The order of these members matters: the star is added to the service, the host takes the
    // service's certificate and game, and the input takes the dialogs of the host. They are
    // destroyed the other way round.
    std::unique_ptr<server::Service> service = startServer();
    std::string star = service->game().addStar({.password = "secret"});
    Ref<Game> game = create<Game>();
    DesktopHost host{{.dataFolder = home, .caFile = service->certificateFile()}, &service->game()};
    Input input{host.shell().dialogs()};
};

TEST_F(Hosting, AlertsAreAnsweredByClickEnterAndEscape) {
    const auto ask = [&] {
        question("Generic_AreYouSure_Title", std::string("Sell it?"), AlertId::none, game.get());
    };
    ask();
    EXPECT_THAT(texts(), ElementsAre("Are you sure?", "Sell it?", "No", "Yes"));
    // A click beside the buttons neither answers the question nor reaches the game behind it.
    mouse(SDL_MOUSEBUTTONDOWN, 20);
    mouse(SDL_MOUSEBUTTONUP, 20);
    click("Yes");
    ask();
    // A Return that is merely held down does not answer, so Escape gives the answer, button 0.
    press(SDLK_RETURN, true);
    press(SDLK_ESCAPE);
    ask();
    press(SDLK_RETURN);
    // The dialog has gone with the Return, so this Escape reaches the game as "back".
    press(SDLK_ESCAPE);
    EXPECT_THAT(game->heard(), ElementsAre("button 1", "button 0", "button 1", "back"));
}

TEST_F(Hosting, AlertsTakeTurnsInFrontOfTheLoadingDialog) {
    host.showLoadingDialog();
    // Escape does not close the loading dialog: it is back on the screen once both alerts are
    // answered.
    press(SDLK_ESCAPE);
    // An alert given no buttons gets an "OK", and the second one waits until that is pressed.
    host.showAlertView("First", "Without buttons", "", "", "", 1);
    host.showAlertView("Second", "With three", "A", "B", "C", 2);
    click("OK");
    EXPECT_THAT(texts(), ElementsAre("Second", "With three", "A", "B", "C"));
    click("B");
    EXPECT_THAT(texts(), ElementsAre("Loading..."));
    host.hideLoadingDialog();
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_FALSE(director.isOverlayModal());
    EXPECT_THAT(game->heard(), IsEmpty());
}

TEST_F(Hosting, ALongAlertStaysOnTheScreen) {
    std::string story;
    for (int i = 0; i < 30; ++i)
        story += "Une très longue histoire de star. ";
    // The row of W's has no space to break at, so the text has to be fitted by other means than
    // wrapping between words.
    host.showAlertView(story.substr(0, 90), story + std::string(90, 'W'), "Réessayer encore une fois", "B",
                       "C", 1);
    play(1);
    for (const Label* label : labels()) {
        const Rect box = boxOf(*label);
        EXPECT_TRUE(box.x > 10 && box.y > 0 && box.x + box.width < 470 && box.y + box.height < 320)
            << label->text();
    }
}

TEST_F(Hosting, PiecesOfABodyGoInFrontOfTheNextRequestOnly) {
    const std::string other = service->game().addStar({.password = "secret"});
    // The fixture logged in as the star, so starting with the other one makes both turns change
    // the latest star. If pieces were kept after the first request, they would spoil the second
    // body.
    for (const std::string& id : {other, star}) {
        const std::string body = loginBody(id);
        host.addAppendData(body.substr(0, 5));
        host.addAppendData(body.substr(5, 5));
        host.sendConnector(service->baseAddress() + "/android/api7/login.php", body.substr(10), 1);
        // Waits for the reply, for a minute at most.
        host.finishRequests(DesktopHost::Clock::now() + std::chrono::seconds(60));
        EXPECT_EQ(service->game().latestStarId(), id);
    }
}

TEST_F(Hosting, MinimisingIsTheBackgroundAndClosingWaitsThreeSecondsAtMost) {
    // The driver is chosen before the window opens, so no display is needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    const std::unique_ptr<Window> window = Window::open(error);
    ASSERT_TRUE(window) << error;
    const SilentServer silent;
    host.sendConnector(silent.url(), "", 1);
    // The events are queued before the loop starts. It works through them in order and ends at the
    // quit, so minimising and restoring have to be heard first.
    for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
        SDL_PushEvent(&event);
    }
    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);

    const auto start = DesktopHost::Clock::now();
    GameLoop(*window, host).run();
    const std::chrono::duration<double> closing = DesktopHost::Clock::now() - start;
    EXPECT_THAT(game->heard(), ElementsAre("background", "foreground"));
    // The request to the silent server is still open, so closing uses up its three seconds. The
    // bounds leave room for an imprecise clock and a slow machine.
    EXPECT_GE(closing.count(), 2.9);
    EXPECT_LT(closing.count(), 6);
}

TEST_F(Hosting, TheSocialNetworkCoversTheGameAndAnswersBetweenFrames) {
    host.fbLogin();
    // The login does not call back into the game from within the call; nothing happens until
    // deliver().
    EXPECT_THAT(game->heard(), IsEmpty());
    host.deliver();
    click("Cancel");
    // Nobody is logged in yet after the Cancel, so asking for friends fails with kind 2. A login
    // answers with kind 4, after the game has returned to the foreground.
    host.fbGetPlayerFriends();
    host.fbLogin();
    host.deliver();
    click("Log in");
    host.deliver();
    EXPECT_THAT(game->heard(), ElementsAre("background", "foreground", "social 4 failed", "social 2 failed",
                                           "background", "foreground", "social 4 {}"));

    host.fbGetPlayerInfo();
    host.fbGetPlayerFriends();
    host.deliver();
    const std::vector<std::string> replies = game->heard();
    // Nine characters are "social ", a digit and a space; the JSON starts after them.
    EXPECT_EQ(Json::parse(replies.at(0).substr(9))["id"].text(), server::socialIdentity().id);
    EXPECT_EQ(Json::parse(replies.at(1).substr(9))[1]["uid"].text(), server::socialFriends().at(1).id);
    host.fbLogout();
    EXPECT_FALSE(host.fbIsSessionValid());
}

TEST_F(Hosting, ASocialSessionLastsThroughRestartsUntilTheLogOut) {
    // A second host on the same folder stands for the restarted program. It has no game server, so
    // what it knows of the session comes from the folder.
    const auto afterARestart = [this] {
        return DesktopHost({.dataFolder = home}, nullptr).fbIsSessionValid();
    };
    EXPECT_FALSE(afterARestart());
    host.fbLogin();
    host.deliver();
    click("Log in");
    host.deliver();
    EXPECT_TRUE(afterARestart());
    host.fbLogout();
    EXPECT_FALSE(afterARestart());
}

TEST_F(Hosting, TheStoreDeliversOnceAndOnlyWhatWasTaken) {
    // Both rounds send the game to the background and back. The second also brings the purchase,
    // heard before the game returns.
    for (const char* answer : {"Cancel", "Take it"}) {
        host.iapBuyItem("starcash1");
        host.deliver();
        click(answer);
    }
    EXPECT_THAT(game->heard(),
                ElementsAre("background", "foreground", "background", "bought starcash1", "foreground"));

    // No star is loaded when this purchase is taken, so it cannot be credited yet and has to be
    // kept.
    game->starLoaded = false;
    host.iapBuyItem("starcoins1");
    host.deliver();
    click("Take it");
    game->starLoaded = true;
    // Read through a new login each time, so a difference between two readings comes from the
    // server's own record.
    const auto settings = [&] {
        return service->game().handle("spm_getVaroVozovSettings.php", "", logIn().session).body;
    };
    const std::string before = settings();
    host.iapBuyItem("gold");
    host.shell().runPosted();
    // Drops what was heard so far. The click below then has to bring the kept starcoins1 first and
    // the gold after it.
    game->heard();
    click("Take it");
    EXPECT_THAT(game->heard(), ElementsAre("bought starcoins1", "bought gold", "foreground"));
    EXPECT_NE(settings(), before);
}

TEST_F(Hosting, TheOfferWallCreditsItsGiftAndTheGameReturnsOnlyWhenNothingCoversIt) {
    host.tjShowCoinsOffersForUserID(star);
    host.deliver();
    // Adds a second cover over the offer wall. Collecting takes away just the wall's own, so the
    // game stays in the background until uncover().
    host.shell().cover();
    click("Collect");
    EXPECT_THAT(game->heard(), ElementsAre("background"));
    host.shell().uncover();
    EXPECT_THAT(game->heard(), ElementsAre("foreground"));
    EXPECT_EQ(Json::parse(logIn().body)["tapjoy"][1].integer(), 500);
}

TEST_F(Hosting, AnAlertFromTheOutboxOpensTheGameAnewAndOtherNotificationsPass) {
    host.sendNotification("Vantor", "1 practice");
    host.sendNotification("Vantor", "2 practices");
    // The second notification has taken the place of the first instead of queueing behind it.
    EXPECT_THAT(texts(), ElementsAre("Vantor", "2 practices"));
    // An ordinary notification does not catch the click; the game below hears the touch begin and
    // end.
    click("2 practices");
    EXPECT_THAT(game->heard(), ElementsAre(HasSubstr("began"), HasSubstr("ended")));

    service->game().sendAlert(star);
    host.deliver();
    // Comes while the alert stands and is shown after the click on it. Opening the alert is heard
    // as the game going to the background and returning.
    host.sendNotification("Vantor", "3 practices");
    click("Click here to go backstage.");
    EXPECT_THAT(game->heard(), ElementsAre("background", "foreground"));
    EXPECT_THAT(texts(), Contains("3 practices"));
    play(4);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Hosting, AFrontNoticeTakesTheFirstCornerWhereItHidesNothingOrWaitsAndGoes) {
    enum Corner { topLeft, topRight, bottomLeft, bottomRight, none };
    // The y axis points up, so a box above half the height is at the top.
    const auto cornerOf = [](Rect box) {
        return box.y > designSize.height / 2 ? (box.x < designSize.width / 2 ? topLeft : topRight)
                                             : (box.x < designSize.width / 2 ? bottomLeft : bottomRight);
    };
    const struct {
        std::vector<Point> used; ///< a star's name, a reporter's bubble, a title: whatever stands there
        Corner expected;
    } cases[] = {
        {{}, topLeft},
        {{{40, 300}}, topRight},
        {{{40, 300}, {440, 300}}, bottomLeft},
        {{{40, 300}, {440, 300}, {40, 20}}, bottomRight},
        {{{40, 300}, {440, 300}, {40, 20}, {440, 20}}, none},
    };
    for (const auto& [used, expected] : cases) {
        Node* screen = game->add(make<Node>());
        screen->add(sprite("window_icon.png").scale(8).at(240, 160)); // a background may be covered
        for (const Point place : used)
            screen->add(label(Font::small, "Zoé").at(place.x, place.y));
        host.sendNotification(text("Notification_Title"), format("%s %d", text("Notification_Text"), 2));
        play(1);
        std::vector<Corner> shown;
        for (const Label* label : labels()) {
            // A notice that waits for a corner may have labels that are not visible, so these are
            // sorted out first.
            if (isShown(label))
                shown.push_back(cornerOf(boxOf(*label->parent())));
        }
        if (expected == none)
            EXPECT_THAT(shown, IsEmpty()) << "it hides something wherever it stands";
        else
            EXPECT_THAT(shown, ElementsAre(expected, expected)) << used.size() << " corners in use";
        // Long enough for the notice to run out, also one still waiting for a corner.
        play(4);
        EXPECT_THAT(texts(), IsEmpty()) << "a notice that found no corner is not kept for later";
        screen->removeFromParent();
    }
}

TEST_F(Hosting, AFrontNoticeGivesWayToWhatComesUnderItUnlessItWantsATap) {
    for (const bool wantsATap : {false, true}) {
        // A notice with a handler is one that wants a tap; without one it may vanish unread.
        host.shell().notifications().show({"Vantor", "2 practices", 3, wantsATap ? Handler([] {}) : nullptr});
        play(0.5f);
        ASSERT_THAT(texts(), ElementsAre("Vantor", "2 practices"));
        // The sprite is put right on the middle of the notice after it has appeared, as a bubble
        // might pop up during play.
        Node* bubble = game->add(sprite("window_icon.png").at(boxOf(*labels().at(0)->parent()).centre()));
        play(0.5f);
        EXPECT_EQ(texts().empty(), !wantsATap);
        if (wantsATap) {
            EXPECT_FALSE(boxOf(*labels().at(0)->parent()).overlaps(boxOf(*bubble))) << "it stands aside";
        }
        bubble->removeFromParent();
        play(4);
    }
}

TEST_F(Hosting, InTheBackgroundNoticesGoToTheDesktopAndTheGameShowsWhatItCannot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    const std::unique_ptr<Window> window = Window::open(error);
    ASSERT_TRUE(window) << error;
    GameLoop loop(*window, host);
    // The desktop is asked when the last change left the window unfocused or minimised. If it
    // refuses, the notice still has to find room in the window, and here the corners are taken.
    // One that wants a tap stands in the window even when the desktop has shown it.
    const struct {
        std::vector<SDL_WindowEventID> changes;
        bool desktopAnswers;
        bool wantsATap;
        bool toDesktop;
        bool inTheWindow;
    } cases[] = {
        // Every corner is in use; one that waits for a click stands elsewhere along an edge.
        {{}, true, false, false, false},
        {{}, true, true, false, true},
        {{SDL_WINDOWEVENT_FOCUS_LOST}, true, false, true, false},
        {{SDL_WINDOWEVENT_MINIMIZED}, true, false, true, false},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, true, false, false, false},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true, false, false, false},
        {{SDL_WINDOWEVENT_FOCUS_LOST}, false, false, true, false},
        {{SDL_WINDOWEVENT_FOCUS_LOST}, true, true, true, true},
    };
    fillTheCorners();
    for (const auto& [changes, desktopAnswers, wantsATap, toDesktop, inTheWindow] : cases) {
        std::vector<std::string> desktop;
        host.shell().notifications().setDesktop([&](const Notification& notice) {
            desktop.push_back(notice.text);
            return desktopAnswers;
        });
        for (const SDL_WindowEventID change : changes) {
            SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
            SDL_PushEvent(&event);
        }
        // Handles the queued changes before the notice is shown, since their outcome decides where
        // it goes.
        loop.turn();
        host.shell().notifications().show({"Vantor", "2 practices", 3, wantsATap ? Handler([] {}) : nullptr});
        EXPECT_EQ(desktop.size(), toDesktop ? 1u : 0u) << changes.size() << " changes";
        const std::vector<const Label*> shown = labels();
        EXPECT_EQ(std::ranges::any_of(shown, isShown), inTheWindow) << changes.size() << " changes";
        // Brings the window back for the next case, and so that the click below finds the game in
        // front.
        for (const SDL_WindowEventID back : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}) {
            SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(back)}};
            SDL_PushEvent(&event);
        }
        loop.turn();
        if (wantsATap)
            click("2 practices"); // it stands until it is clicked
        play(5);
    }
}

// The button goes down at 50, and 108 is four points on: too little for a drag. The three moves to
// 120 make one "moved 60", and the second flush has nothing to add. Release at 122 first reports
// the move to 61, then the end there.
TEST_F(Hosting, MouseMovesComeOnceAFrameAndATrembleIsNoDrag) {
    mouse(SDL_MOUSEMOTION, 50);
    mouse(SDL_MOUSEBUTTONDOWN, 100);
    mouse(SDL_MOUSEMOTION, 108);
    input.flushMoves();
    for (const int x : {116, 118, 120})
        mouse(SDL_MOUSEMOTION, x);
    input.flushMoves();
    input.flushMoves();
    mouse(SDL_MOUSEBUTTONUP, 122);
    EXPECT_THAT(game->heard(), ElementsAre("began 50", "moved 60", "moved 61", "ended 61"));
}

TEST_F(Hosting, TypingGoesToTheFieldUnlessADialogIsOpen) {
    TextField* field = game->add(make<TextField>("", "arial", 20));
    field->attachWithIME();
    const SDL_Event typed{.text = {.type = SDL_TEXTINPUT, .text = "Zoé"}};
    input.handle(typed);
    // Backspace works while held down, and takes the whole "é" and not just its last byte, which
    // leaves "Zo".
    press(SDLK_BACKSPACE, true);
    host.showAlertView("Title", "", "OK", "", "", 1);
    // The dialog is open, so this text must not reach the field.
    input.handle(typed);
    // The first Escape closes the dialog and the second leaves the field. Neither reaches the game
    // as "back".
    press(SDLK_ESCAPE);
    press(SDLK_ESCAPE);
    EXPECT_EQ(field->text(), "Zo");
    EXPECT_EQ(Keyboard::sharedKeyboard().attachedField(), nullptr);
    EXPECT_THAT(game->heard(), IsEmpty());
}

} // namespace
} // namespace vantor::desktop
