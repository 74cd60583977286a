/*
 * Brings up the whole game in one process: a server with one star, the window, the host, the
 * native side and a loop that moves only when a caller turns it. Waiting goes through turn(),
 * which also waits for the drawing, so the time measured includes it. tap() does not turn the
 * loop, so a turnUntil() follows it to see the effect. Call reachChooseScreen() before logIn(),
 * which taps a button that only appears there.
 */
#include "bench/desk.h"

#include "app/native_init.h"
#include "engine/director.h"
#include "engine/resources.h"
#include "engine/sound_engine.h"
#include "engine/touch_dispatcher.h"
#include "foundation/storage/file_operation.h"
#include "foundation/storage/logins_table.h"
#include "support/screen.h"

#include <stdexcept>

namespace vantor::bench {

Desk::Desk() : dataFolder(test::makeDataFolder()) {
    resources::setRoot(VANTOR_ASSETS);
    FileOperation::setDataDirectory(dataFolder);
    std::string error;
    server_ = server::Service::start({.dataFolder = dataFolder / "server"}, {}, error);
    if (!server_)
        throw std::runtime_error("no server: " + error);
    const std::string password = Player::generatePassword();
    const std::string id = server_->game().addStar({.name = starName, .password = password});
    // The same id and password go into the game's own table of logins, so that the star is offered
    // by name on the choosing screen.
    const auto logins = make<LoginsTable>();
    if (id.empty() || !logins->open() || !logins->insert({id, password, starName}))
        throw std::runtime_error("cannot save the star");

    window_ = desktop::Window::open(error);
    if (!window_)
        throw std::runtime_error(error);
    SoundEngine::sharedEngine().openDevice();
    const desktop::Options options{
        .dataFolder = dataFolder, .server = server_->baseAddress(), .caFile = server_->certificateFile()};
    host_.emplace(options, &server_->game());
    // Set before nativeInit() starts the game, together with the language from the same options.
    launchSettings() = {options.server, options.language};
    const Size view = Director::sharedDirector().viewSize();
    nativeInit(static_cast<int>(view.width), static_cast<int>(view.height));
    host_->shell().setApplication(currentApplication());
    loop_.emplace(*window_, *host_);
}

Desk::~Desk() {
    // Undone from the top down: the loop refers to the window and the host, and the host was given
    // the server's game. The server's data lies inside the folder, which therefore goes last.
    loop_.reset();
    host_.reset();
    nativeShutdown();
    SoundEngine::sharedEngine().closeDevice();
    window_.reset();
    server_.reset();
    std::filesystem::remove_all(dataFolder);
}

void Desk::turn() {
    loop_->turn();
    // A window's present waits until the picture is drawn, and the offscreen driver's does not.
    waitForDrawing(window_->renderer());
}

void Desk::turnUntil(const std::function<bool()>& condition, double mostSeconds) {
    const Clock::time_point start = Clock::now();
    while (!condition()) {
        // Checked between turns, so one slow turn can overrun the limit. A condition that already
        // holds turns nothing.
        if (millisecondsSince(start) > mostSeconds * 1000)
            throw std::runtime_error("waited in vain\n" + test::describeScreen());
        turn();
    }
}

void Desk::turnFor(double seconds) {
    const Clock::time_point start = Clock::now();
    while (millisecondsSince(start) < seconds * 1000)
        turn();
}

void Desk::tap(const std::string& name) {
    const auto found = test::buttonsNamed(name);
    if (found.empty())
        throw std::runtime_error("no button " + name + "\n" + test::describeScreen());
    // When several buttons share the name, the first is pressed.
    const Point point = test::screenBox(*found.front()).centre();
    TouchDispatcher::sharedDispatcher().touchBegan({0, point});
    TouchDispatcher::sharedDispatcher().touchEnded({0, point});
}

void Desk::reachChooseScreen() {
    turnUntil([] { return test::hasButton("Generic_Continue"); });
    tap("Generic_Continue");
    turnUntil([] { return test::hasButton(starName); });
}

void Desk::logIn() {
    tap(starName);
    turnUntil([] {
        return core().currentScene == SceneId::house &&
               Director::sharedDirector().runningScene() == core().houseScene.get();
    });
}

} // namespace vantor::bench
