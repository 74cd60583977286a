// The game as vantor plays it, with the window loop turned by hand.
#pragma once

#include "bench/bench.h"
#include "desktop/desktop_host.h"
#include "desktop/game_loop.h"
#include "desktop/window.h"
#include "server/service.h"

namespace vantor::bench {

/// The game as `vantor` plays it: its window, the desktop host, and the built-in server over HTTPS, in a
/// fresh data folder where one star is saved. The window loop is turned by hand.
class Desk {
public:
    Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;
    ~Desk();

    /// Turns the loop until the condition holds. Throws after `mostSeconds`.
    void turnUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    void turnFor(double seconds);
    /// Presses and releases the button, as the mouse would.
    void tap(const std::string& name);
    /// From the start to the title, then to the screen on which the star is chosen.
    void reachChooseScreen();
    /// Chooses the star, and returns when the house is on the screen.
    void logIn();

    /// The built-in server, which the game reaches over HTTPS on loopback.
    server::Service& server() const { return *server_; }

    static constexpr const char* starName = "Vuri";
    const std::filesystem::path dataFolder;

private:
    /// Once round the window loop.
    void turn();

    std::unique_ptr<server::Service> server_;
    std::unique_ptr<desktop::Window> window_;
    std::optional<desktop::DesktopHost> host_;
    std::optional<desktop::GameLoop> loop_;
};

} // namespace vantor::bench
