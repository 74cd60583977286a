/*
 * Puts a game server to work: opens the game, makes a certificate if none is given, starts the
 * HTTPS front and then a timer thread for alerts. The front and the timer both hold references to
 * the one game, so the game is opened first and destroyed last. A failure at any of these steps
 * gives back no service and a reason in the error text.
 */
#include "server/service.h"

#include "server/https/certificate.h"
#include "server/https/front.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vantor::server {
namespace {

// An alert can go out about this much later than it was due.
constexpr std::chrono::seconds alertCheckInterval{5};

// The wait returns false when the interval passes, which runs the alerts, and true as soon as a
// stop is requested, which ends the loop. The mutex guards no data; the wait needs a lock.
void sendAlertsUntilStopped(const std::stop_token& stop, GameServer& game) {
    std::mutex mutex;
    std::condition_variable_any alarm;
    std::unique_lock lock(mutex);
    while (!alarm.wait_for(lock, stop, alertCheckInterval, [&] { return stop.stop_requested(); }))
        game.runDueAlerts();
}

std::string baseAddressOf(const std::string& address, int port) {
    const std::string host = address.find(':') == std::string::npos ? address : "[" + address + "]";
    return "https://" + host + ":" + std::to_string(port);
}

} // namespace

// The order of members matters: they are destroyed from the last to the first, so the timer is
// stopped and joined, then the front goes, and then the game that both use.
struct Service::State {
    std::unique_ptr<GameServer> game;
    std::filesystem::path certificateFile;
    std::string baseAddress;
    std::unique_ptr<Front> front;
    std::jthread alertTimer;
};

std::unique_ptr<Service> Service::start(Settings settings, Endpoint endpoint, std::string& error) {
    // Copied before the settings are moved away below.
    const std::filesystem::path folder = settings.dataFolder;
    auto state = std::make_unique<State>();
    state->game = GameServer::open(std::move(settings), error);
    if (!state->game)
        return nullptr;

    try {
        if (endpoint.certificateFile.empty()) {
            endpoint.certificateFile = folder / "cert.pem";
            endpoint.keyFile = folder / "key.pem";
            ensureCertificate(endpoint.certificateFile, endpoint.keyFile, endpoint.address);
        }
        state->front = std::make_unique<Front>(*state->game, endpoint);
        state->alertTimer = std::jthread(sendAlertsUntilStopped, std::ref(*state->game));
    } catch (const std::exception& problem) {
        error = problem.what();
        return nullptr;
    }
    state->certificateFile = endpoint.certificateFile;
    // Asked of the front, because the endpoint's port may be 0, which stands for any free one.
    state->baseAddress = baseAddressOf(endpoint.address, state->front->port());
    return std::unique_ptr<Service>(new Service(std::move(state)));
}

Service::Service(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here, where State is complete, as the unique_ptr needs in order to delete it.
Service::~Service() = default;

const std::string& Service::baseAddress() const {
    return state_->baseAddress;
}

const std::filesystem::path& Service::certificateFile() const {
    return state_->certificateFile;
}

GameServer& Service::game() {
    return *state_->game;
}

} // namespace vantor::server
