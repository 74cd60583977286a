// How long the game waits for a read from the server on this machine: its own HTTP client, real HTTPS on
// loopback, a kept connection and a logged-in star, as in play.
#include "desktop/http_client.h"
#include "server/service.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

namespace vantor::bench {
namespace {

class Session {
public:
    Session()
        : folder_(std::filesystem::temp_directory_path() / ("vantor-bench-" + std::to_string(getpid()))),
          service_(start(folder_)), client_({.caFile = service_->certificateFile()}) {
        server::StarSetup setup;
        setup.password = "SECRET1234";
        const std::string star = service_->game().addStar(setup);
        ask("login.php",
            R"({"user_id":")" + star + R"(","password":"SECRET1234","language":"en","version":"5.0"})");
        if (ask("getPlayer.php", "").find(star) == std::string::npos)
            throw std::runtime_error("the star could not log in");
    }

    ~Session() {
        service_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::string ask(const std::string& script, const std::string& body) {
        client_.send(
            {.id = ++lastId_, .url = service_->baseAddress() + "/android/api7/" + script, .body = body});
        for (;;)
            for (desktop::HttpClient::Reply& reply :
                 client_.takeReplies(std::chrono::steady_clock::now() + std::chrono::seconds(5)))
                if (reply.id == lastId_)
                    return std::move(reply.body);
    }

private:
    static std::unique_ptr<server::Service> start(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        std::string error;
        auto service = server::Service::start({.dataFolder = folder}, {}, error);
        if (!service)
            throw std::runtime_error(error);
        return service;
    }

    std::filesystem::path folder_;
    std::unique_ptr<server::Service> service_;
    desktop::HttpClient client_;
    int lastId_ = 0;
};

/// Reports the median in milliseconds beside the mean, since a rare slow round trip says little.
void BM_ServerRead(benchmark::State& state) {
    Session session;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(session.ask("getPlayer.php", ""));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}
BENCHMARK(BM_ServerRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vantor::bench
