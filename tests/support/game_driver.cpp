/*
 * Plays the game from outside: touches and keys go to the shared dispatcher, alert answers through
 * the native entry, and time is the host's clock. Waits and gestures all come down to frame(),
 * which moves that clock by a sixtieth of a second. Taps by name or tile look up a point on the
 * screen, touch it and then settle, so the next step finds the requests answered. The constructor
 * installs this driver's host and observers in process-wide places and the destructor clears them,
 * so two drivers cannot live side by side.
 */
#include "support/game_driver.h"

#include "app/native_init.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sound_engine.h"
#include "engine/text_field.h"
#include "engine/touch_dispatcher.h"
#include "foundation/platform/native_entries.h"
#include "foundation/platform/random.h"
#include "foundation/storage/file_operation.h"
#include "foundation/ui/drag_scroll_layer.h"
#include "world/map/tile_map_layer.h"

#include <SDL_render.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace vantor::test {
namespace {

// At 60 frames a second this is 24 frames.
constexpr double slideSeconds = 0.4;
constexpr double backKeyPause = 2;

TouchDispatcher& fingers() {
    return TouchDispatcher::sharedDispatcher();
}

bool isUnderButton(Point point) {
    return std::ranges::any_of(buttons(),
                               [=](const MenuItem* item) { return screenBox(*item).contains(point); });
}

// Looks at the node itself first, then at its children in order and in depth; null if nothing
// shows the picture.
const Node* findPicture(const Node& node, const std::string& picture) {
    if (const auto* shown = dynamic_cast<const Sprite*>(&node); shown && shown->pictureName() == picture)
        return shown;
    for (const Node* child : node.children()) {
        if (const Node* found = findPicture(*child, picture))
            return found;
    }
    return nullptr;
}

} // namespace

std::filesystem::path makeDataFolder() {
    // mkdtemp writes the real name over the six X's, so this must be a string that can be changed,
    // and it is what gets returned.
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

// The folder is declared before the host in the class, so it exists by the time the host is built
// on it.
GameDriver::GameDriver(Language language, std::uint32_t seed)
    : dataFolder(makeDataFolder()), host(dataFolder), language_(language) {
    setVerbose(std::getenv("VANTOR_VERBOSE") != nullptr);
    resources::setRoot(VANTOR_ASSETS);
    FileOperation::setDataDirectory(dataFolder);
    Host::setCurrent(&host);
    fixRandom(seed);
    // Both observers capture this object, so the destructor has to remove them before the lists
    // they fill are gone.
    setMissingObserver([this](const std::string& report) { missing.push_back(report); });
    SoundEngine::sharedEngine().setEffectObserver(
        [this](const std::string& file) { effectsPlayed.push_back(file); });
    launchSettings() = {.serverAddress = "http://game.test", .language = language};
    Common::sharedCommon().language = language;
}

GameDriver::~GameDriver() {
    // The game shuts down while its host is still the current one. The server goes before the
    // folder that the host was built on is deleted.
    nativeShutdown();
    SoundEngine::sharedEngine().setEffectObserver({});
    setMissingObserver({});
    Host::setCurrent(nullptr);
    host.server.reset();
    std::filesystem::remove_all(dataFolder);
}

void GameDriver::fail(const std::string& what) const {
    std::string alerts;
    for (const ShownAlert& alert : host.alerts)
        alerts += format("\nalert %d: %s: %s", alert.id, alert.title, alert.message);
    throw std::runtime_error(what + "\n" + describeScreen() + alerts);
}

// Getting to the house

void GameDriver::startGame() {
    // Also runs before the very first start, so one path serves both a start and a restart.
    nativeShutdown();
    host.forgetSession();
    nativeInit(960, 640);
    if (screen_)
        Director::sharedDirector().setRenderer(screen_);
}

void GameDriver::launch() {
    startGame();
    // tap() does not wait for a button to appear, so these 270 frames must pass first.
    wait(4.5);
    tap("Generic_Continue");
    wait(0.4);
}

std::string GameDriver::addSavedStar(StarSetup setup) {
    // The password is settled before either use, because the server and the logins table on the
    // device must hold the same one.
    if (setup.password.empty())
        setup.password = Player::generatePassword();
    std::string id = host.server->addStar(setup);
    const auto table = make<LoginsTable>();
    if (id.empty() || !table->open() || !table->insert({id, setup.password, setup.name}))
        fail("cannot add the star " + setup.name);
    return id;
}

void GameDriver::createStar(const std::string& name, bool isMale) {
    // Gives the name field the keyboard; type() fails without one.
    tapAt({240, 214});
    type(name);
    tap(isMale ? "create_male_on.png" : "create_female_off.png");
    tap("Intro_FirstPlay_Create");
    if (core().currentScene != SceneId::house)
        fail("the new star did not reach its house");
}

void GameDriver::logIn(const std::string& name) {
    tap(name);
    if (core().currentScene != SceneId::house)
        fail(name + " did not reach the house");
}

void GameDriver::closeNewsAndPopUps() {
    const HouseSceneLayer& home = house();
    // Each round closes one thing and looks again, pop-ups ahead of the news. The limit turns a
    // screen that never clears into a failure instead of an endless loop.
    for (int closed = 0; closed < 100; ++closed) {
        if (home.fameLevelPopUp || home.objectiveCompletedHUD || home.posterIncomeHUD ||
            home.posterCreateIncomeHUD || home.jamHUD) {
            tap("Generic_Continue");
        } else if (home.newsHUD) {
            // The tick may bring up an alert. It has to be answered here, since the next tap would
            // fail with an alert in the way.
            tap("shop_icon_tick.png");
            if (!host.alerts.empty())
                answerAlert(AlertId::newsNotCollected, confirmButton);
        } else {
            return;
        }
    }
    fail("the pop-ups do not close");
}

std::string GameDriver::enterHouse(const StarSetup& setup) {
    std::string id = addSavedStar(setup);
    launch();
    logIn(setup.name);
    closeNewsAndPopUps();
    return id;
}

void GameDriver::logInAgain() {
    // Requests still in the queue must reach the server before the game is shut down.
    settle();
    // A copy, because launch() shuts the game down before logIn() needs the name.
    const std::string name = core().player->name;
    launch();
    logIn(name);
    closeNewsAndPopUps();
}

// The changes go straight to the server, behind the back of the running game, which is why it has
// to log in again to show them. A home without items sends an empty list.
void GameDriver::furnish(const server::FloorPlan& home) {
    std::string list;
    for (const server::RoomItem& each : home.items()) {
        list += format(R"(%s{"x":%d, "y":%d, "level":%d, "item_id":%d, "layer_id":%d, "rotation":%d,)"
                       R"("colour":%d, "tiTime":0})",
                       list.empty() ? "" : ",", each.cell.x, each.cell.y, each.cell.level, each.item,
                       each.layer, each.rotation, each.colour);
    }
    // The starter house's door and window
    askServer("removeRoomItem.php", R"({"x":7, "y":5, "level":1, "item_id":5, "layer_id":3})");
    askServer("removeRoomItem.php", R"({"x":1, "y":4, "level":2, "item_id":2, "layer_id":2})");
    askServer("setRoomItems.php", "[" + list + "]");
    logInAgain();
}

// Time

void GameDriver::frame() {
    // The answer and the new time both come before the step, so the game can act on them within
    // this same frame.
    host.deliverOne();
    host.now += 1.0 / 60;
    Director::sharedDirector().step();
    if (screen_ && drawsFrames) {
        Director::sharedDirector().drawFrame();
        SDL_RenderPresent(screen_);
        // A window's present waits until the picture is drawn; one without a window may not, and would pile
        // frames up. Reading a pixel waits.
        Uint32 pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(screen_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }
}

void GameDriver::wait(double seconds) {
    // Rounded to whole frames: 0.5 seconds is 30 frames, and anything under half a frame runs
    // none.
    for (long left = std::lround(seconds * 60); left > 0; --left)
        frame();
}

void GameDriver::settle() {
    // The game may send new requests while the panels slide, so this repeats until a whole slide
    // ends with nothing waiting. Each pass has its own limit of 30 seconds.
    do {
        waitUntil([this] { return !host.hasAnswersWaiting(); });
        wait(slideSeconds);
    } while (host.hasAnswersWaiting());
}

void GameDriver::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With 30 seconds it is tested a last time after frame 1800, and only then does the wait fail.
    for (long left = std::lround(mostSeconds * 60); !condition(); --left) {
        if (left <= 0)
            fail("waited in vain");
        frame();
    }
}

void GameDriver::skipTime(double seconds) {
    // The game sees this as a single jump of the clock at its next step, not as many small ones.
    host.now += seconds;
    wait(0.5);
    settle();
}

void GameDriver::goToBackground() {
    // No touch that began before the pause is left waiting for its end.
    fingers().cancelTouches();
    currentApplication()->applicationDidEnterBackground();
}

void GameDriver::comeToForeground() {
    currentApplication()->applicationWillEnterForeground();
    settle();
}

// The player's hands

void GameDriver::tap(const std::string& name, int nth) {
    // The name only serves to find a point; the touch itself goes through the dispatcher, as a
    // finger's would.
    const auto found = buttonsNamed(name);
    if (nth >= std::ssize(found))
        fail("no button " + name);
    tapAt(screenBox(*found[nth]).centre());
}

void GameDriver::tapAt(Point point) {
    touch(point);
    settle();
}

void GameDriver::tapTile(Tile tile) {
    // Works out the tile's point afresh at each call, because every drag moves the map. The margin
    // of 5 keeps the point off the very edge.
    const auto isInReach = [&] {
        const Point point = screenPointOf(tile);
        return Rect{5, 5, 470, 310}.contains(point) && !isUnderButton(point) &&
               !house().tileMapLayer->isCoveredAt(point);
    };
    // Places to bring the tile to, tried in turn until one leaves it free of buttons and covers.
    for (const Point spot : {Point{240, 130}, Point{150, 110}, Point{330, 110}, Point{240, 90}}) {
        if (isInReach())
            break;
        // The finger must land clear of a button, or the drag would not take hold of the map.
        const Point hold = isUnderButton({400, 150}) ? Point{80, 150} : Point{400, 150};
        // Quick enough that each step is a drag, not a tap.
        const Point way = spot - screenPointOf(tile);
        // About 8 points a frame, within 1 to 10 frames: 40 points take 5 frames, while 200 would
        // take 25 and are held to 10.
        drag(hold, hold + way, std::clamp(static_cast<int>(way.length() / 8), 1, 10));
    }
    if (!isInReach())
        fail(format("tile %d, %d is out of reach", tile.x, tile.y));
    tapAt(screenPointOf(tile));
}

void GameDriver::tapGoods(const std::string& frame, int nth) {
    std::vector<Node*> cells;
    for (const DragScrollLayer* list : visible<DragScrollLayer>()) {
        for (Node* cell : list->children()) {
            if (list->isActive() && findPicture(*cell, frame))
                cells.push_back(cell);
        }
    }
    if (nth >= std::ssize(cells))
        fail("no goods " + frame);
    // Measured anew at each call, since the cell moves with its list.
    const auto middle = [&] { return screenBox(*findPicture(*cells[nth], frame)).centre(); };
    constexpr int mostDrags = 20;
    // Each drag is 150 points: a cell at 800 comes to 650, 500 and then 350, if the list follows
    // the finger exactly. A list at its end may never bring the cell between 140 and 450, so the
    // drags are limited and the cell is tapped where it stands.
    for (int drags = 0; drags < mostDrags && (middle().x < 140 || middle().x > 450); ++drags)
        drag({300, 40}, {middle().x < 140 ? 450 : 150, 40}, 1);
    tapAt(middle());
}

void GameDriver::pressBack() {
    // Keeps two presses in a row at least this far apart on the host's clock, without running
    // frames.
    host.now += backKeyPause;
    fingers().keyBackClicked();
    settle();
}

void GameDriver::pressEnter() {
    fingers().keyEnterClicked();
    settle();
}

ShownAlert GameDriver::answerAlert(int button) {
    if (host.alerts.empty())
        fail("no alert to answer");
    // Copied and taken off the queue before the game hears the answer, so that an alert raised in
    // reply is not mixed up with this one.
    ShownAlert alert = host.alerts.front();
    host.alerts.pop_front();
    native::alertViewDidSelectButton(static_cast<int>(alert.id), button);
    settle();
    return alert;
}

ShownAlert GameDriver::answerAlert(AlertId id, int button) {
    if (host.alerts.empty() || host.alerts.front().id != id)
        fail(format("alert %d is not the one to answer", id));
    return answerAlert(button);
}

void GameDriver::touch(Point point) {
    // Only touch(), and the taps built on it, refuse while an alert waits; drag(), pinch() and the
    // keys do not look.
    if (!host.alerts.empty())
        fail("an alert is in the way");
    fingers().touchBegan({0, point});
    fingers().touchEnded({0, point});
    frame();
}

void GameDriver::drag(Point from, Point to, int frames) {
    fingers().touchBegan({0, from});
    // Evenly spaced moves, the last one at the end point: from 100 to 200 in 4 frames the finger
    // passes 125, 150, 175 and 200.
    for (int i = 1; i <= frames; ++i) {
        frame();
        const TouchDispatcher::Finger finger{0, from + (to - from) * (static_cast<float>(i) / frames)};
        fingers().touchesMoved({&finger, 1});
    }
    fingers().touchEnded({0, to});
    frame();
}

void GameDriver::pinch(float spread) {
    fingers().pinch(screenCentre, spread);
    frame();
}

void GameDriver::type(const std::string& text) {
    if (!Keyboard::sharedKeyboard().attachedField())
        fail("no field has the keyboard");
    Keyboard::sharedKeyboard().insertText(text);
    frame();
}

// Looking

Point GameDriver::screenPointOf(Tile tile) const {
    return house().tileMapLayer->tileCoordToScreenPoint(tile);
}

void GameDriver::picture(const std::string& name) const {
    const auto folder = std::filesystem::path(VANTOR_SCREENS) / (language_ == Language::french ? "fr" : "en");
    std::filesystem::create_directories(folder);
    if (!Director::sharedDirector().saveScreenshot(folder / (name + ".png")))
        fail("cannot save the picture " + name);
}

void GameDriver::useScreen(SDL_Renderer* screen) {
    // Kept as well, because startGame() has to hand it to the director again after each restart.
    screen_ = screen;
    Director::sharedDirector().setRenderer(screen);
}

Json GameDriver::askServer(const std::string& script, const std::string& body) {
    // Handled at once, with no frame run and no place in the game's queue, so the running game
    // does not learn of what the script changed.
    return Json::parse(host.server->handle(script, body, host.session).body);
}

} // namespace vantor::test
