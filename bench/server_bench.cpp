// How long the game waits for a read from the server on this machine: its own HTTP client, real HTTPS on
// loopback, a kept connection and a logged-in star, as in play; and how a shared server holds up when many
// stars play at once, a stranger holds connections open, a star fills its lists, a crowd guesses a password
// and passers-by vanish.
#include "bench/desk.h"
#include "desktop/http_client.h"
#include "server/https/front.h"
#include "server/peers.h"
#include "server/service.h"
#include "support/screen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace vantor::bench {
namespace {

// A service in a folder of its own, with one star logged in over one HTTP client. The client is
// kept for the life of the session, so that a benchmark times requests and not the setting up.
class Session {
public:
    // The process id in the folder's name keeps two runs at the same time apart.
    Session()
        : folder_(std::filesystem::temp_directory_path() / ("vantor-bench-" + std::to_string(getpid()))),
          service_(start(folder_)), client_({.caFile = service_->certificateFile()}) {
        server::StarSetup setup;
        setup.password = "SECRET1234";
        const std::string star = service_->game().addStar(setup);
        ask("login.php",
            R"({"user_id":")" + star + R"(","password":"SECRET1234","language":"en","version":"5.0"})");
        // This request names no star, so finding the id in its reply shows that the login has
        // stayed with the client. The login's own reply is not looked at.
        if (ask("getPlayer.php", "").find(star) == std::string::npos)
            throw std::runtime_error("the star could not log in");
    }

    ~Session() {
        // Stopped by hand, since members are destroyed only after this body and the folder must
        // not vanish under a running service.
        service_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::string ask(const std::string& script, const std::string& body) {
        client_.send(
            {.id = ++lastId_, .url = service_->baseAddress() + "/android/api7/" + script, .body = body});
        // Each pass sets a deadline five seconds ahead, and only the reply that carries this
        // request's id ends the loop.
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

    // The order of these members matters: the service starts in the folder, and the client needs
    // the certificate of the running service.
    std::filesystem::path folder_;
    std::unique_ptr<server::Service> service_;
    desktop::HttpClient client_;
    int lastId_ = 0;
};

/// Reports the median in milliseconds beside the mean, since a rare slow round trip says little.
void BM_ServerRead(benchmark::State& state) {
    // Made before the timed loop, so starting the server and logging in stay out of the figures.
    Session session;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(session.ask("getPlayer.php", ""));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Puts only the middle element in its place, which is cheaper than a full sort. Of five
    // samples it is the third smallest; of four, also the third, with no averaging of the middle
    // two.
    std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}
BENCHMARK(BM_ServerRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr const char* password = "SECRET1234";

/// Plays as a star does, through the game's own HTTP client from 127.0.0.1: it places an item, and reads its
/// house, itself and its friends, timing each round trip.
class PlayingStar {
public:
    // The star is added directly to the server's game and only then logs in over HTTPS. The id
    // must be initialised before the body below puts it into the request.
    explicit PlayingStar(server::Service& service)
        : client_({.caFile = service.certificateFile()}), scripts_(service.baseAddress() + "/android/api7/"),
          id_(service.game().addStar({.password = password})) {
        if (ask("login.php", R"({"user_id":")" + id_ + R"(","password":")" + password +
                                 R"(","language":"en","version":"5.0"})")
                .find(R"("login":1)") == std::string::npos)
            throw std::runtime_error("a star could not log in");
    }

    // Each round makes four requests and appends four times to the list, so 50 rounds add 200.
    void play(int rounds, std::vector<double>& milliseconds) {
        for (int round = 0; round < rounds; ++round) {
            // Walks a grid of ten by ten cells that starts at 2,2: round 9 gives 11,2, round 10
            // gives 2,3 and round 37 gives 9,5. Round 100 would come back to the first cell, so up
            // to 100 rounds no cell is used twice.
            const std::string cell = R"("x":")" + std::to_string(2 + round % 10) + R"(","y":")" +
                                     std::to_string(2 + round / 10 % 10) + R"(","level":"2")";
            timed(
                "setRoomItems.php",
                "[{" + cell + R"(,"item_id":")" + placedItem +
                    R"(","layer_id":"6","rotation":"0","colour":"-1","tiTime":"0"}])",
                [](const std::string& reply) { return reply == "1"; }, milliseconds);
            // Counts what was sent, whatever the answer, so that it can be set against what
            // itemsKept() finds afterwards.
            ++written;
            timed(
                "getRoomItems.php", R"({"user_id":")" + id_ + R"("})",
                [](const std::string& reply) { return reply.starts_with("["); }, milliseconds);
            timed(
                "getPlayer.php", "",
                [this](const std::string& reply) { return reply.find(id_) != reply.npos; }, milliseconds);
            timed(
                "getAllFriends.php", "", [](const std::string& reply) { return reply.starts_with("["); },
                milliseconds);
        }
    }

    /// The items that it placed and that its house holds now.
    int itemsKept() {
        // Goes through ask() and not timed(), so this check adds neither a time nor an error.
        // Should no reply come, the count is 0.
        const std::string house = ask("getRoomItems.php", R"({"user_id":")" + id_ + R"("})");
        // Each mark takes in the character after the number, so that 9001 is not found inside a
        // longer number such as 90012. An entry can match only one of the two marks, so none is
        // counted twice.
        int kept = 0;
        // Whether the number comes quoted or not.
        for (const std::string& mark : {R"("item_id":")" + std::string(placedItem) + '"',
                                        R"("item_id":)" + std::string(placedItem) + ','})
            for (std::size_t at = house.find(mark); at != std::string::npos; at = house.find(mark, at + 1))
                ++kept;
        return kept;
    }

    // Plain integers will do: one thread plays a star, and the benchmark reads these once that
    // thread has been joined.
    int errors = 0;
    int written = 0;

private:
    static constexpr const char* placedItem = "9001";

    std::string ask(const std::string& script, const std::string& body) {
        client_.send({.id = ++lastId_, .url = scripts_ + script, .body = body});
        // One limit for the whole request, however many batches of replies arrive. A late reply to
        // an earlier request has another id and is passed over.
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < deadline)
            for (desktop::HttpClient::Reply& reply : client_.takeReplies(deadline))
                if (reply.id == lastId_)
                    return std::move(reply.body);
        // Text that passes none of the checks in play() or in the constructor, so a timeout
        // becomes an error there.
        return "no reply";
    }

    void timed(const std::string& script, const std::string& body,
               const std::function<bool(const std::string&)>& good, std::vector<double>& milliseconds) {
        const Clock::time_point start = Clock::now();
        const std::string reply = ask(script, body);
        // Recorded before the reply is judged: failures and timeouts count in the percentiles too,
        // a timeout with about 30000 ms.
        milliseconds.push_back(millisecondsSince(start));
        if (!good(reply))
            ++errors;
    }

    desktop::HttpClient client_;
    std::string scripts_;
    std::string id_;
    int lastId_ = 0;
};

// Takes its own copy, because nth_element reorders the values. The share runs from 0 to 1 and the
// position is rounded down: with 200 values, 0.99 gives 197.01 and so index 197, the 198th
// smallest.
double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

double loadAverage() {
    double load = 0;
    // The first number in the file is the average over the last minute. If it cannot be read, the
    // result is 0.
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

/// Every new star, from an address of its own, as phones are: it creates itself, logs in and reads itself,
/// on one connection.
struct Newcomers {
    int arrived = 0;
    int failed = 0;
    int reconnected = 0;
    /// The slowest reply to each of the three scripts.
    std::map<std::string, double> slowestMs;

    void arrive(int port, const std::filesystem::path& certificate) {
        // The last part of the address runs from 1 to 250 and then starts again: the first
        // newcomer gets 1, the 250th gets 250 and the 251st gets 1. A new client for each arrival
        // means a new connection too.
        server::test::LoopbackClient client("127.0.6." + std::to_string(arrived % 250 + 1), port,
                                            certificate);
        const auto timed = [&](const std::string& script, const std::string& body) {
            const Clock::time_point start = Clock::now();
            // A missing reply becomes empty text, which fails the checks below like any wrong
            // answer, and its time still counts.
            std::string reply = client.send(script, body).value_or("");
            slowestMs[script] = std::max(slowestMs[script], millisecondsSince(start));
            return reply;
        };
        const std::string created = timed("createUser", R"({"starname":"Nova","password":")" +
                                                            std::string(password) + R"(","ismale":"0"})");
        const std::size_t idAt = created.find(R"("user_id":")");
        // In {"user_id":"57"} the mark is found at 1 and is 11 long, so the id starts at 12 and
        // ends before the quote at 14. Without the mark this sum means nothing, and the next
        // statement does not use it.
        const std::size_t idStart = idAt + std::string_view(R"("user_id":")").size();
        const std::string id =
            idAt == std::string::npos ? "" : created.substr(idStart, created.find('"', idStart) - idStart);
        const std::string login = timed("login", R"({"user_id":")" + id + R"(","password":")" + password +
                                                     R"(","language":"en","version":"5.0"})");
        const std::string player = timed("getPlayer", "");
        ++arrived;
        // The empty id has to be tested by itself, since searching any text for an empty string
        // succeeds.
        if (id.empty() || login.find(R"("login":1)") == std::string::npos ||
            player.find(id) == std::string::npos)
            ++failed;
        // The three requests should share one connection; another count means that it was opened
        // again on the way.
        if (client.connectionsMade() != 1)
            ++reconnected;
    }
};

/// Clients that are not the game's and never send a request twice, so that each one that the server drops
/// is counted: passers-by from 127.0.0.4 that ask once and vanish, in turns without closing their TLS
/// session, closing it, or by reset; and from 127.0.0.5 an ordinary client on one kept connection.
struct Bystanders {
    // Two threads fill these in, each its own: the passers-by are counted on the inner thread, the
    // rest on the one that called run(). Read them only after run() has returned, when the inner
    // thread has been joined.
    int passersBy = 0;
    int asked = 0;
    int dropped = 0;
    int connections = 0;

    void run(int port, const std::filesystem::path& certificate, const std::atomic<bool>& done) {
        std::jthread passing([&] {
            for (int turn = 0; !done; ++turn) {
                server::test::LoopbackClient passerBy("127.0.0.4", port, certificate);
                passerBy.send("getPlayer");
                // Turn 0 vanishes without closing, turn 1 skips this and lets the destructor end
                // the connection, turn 2 asks for the reset; then it starts over.
                if (turn % 3 != 1)
                    passerBy.vanish(turn % 3 == 2);
                ++passersBy;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        server::test::LoopbackClient ordinary("127.0.0.5", port, certificate);
        for (; !done; ++asked) {
            // This client never logs in, so exactly this refusal is the right answer. No reply, or
            // any other text, counts as dropped.
            dropped += ordinary.send("getPlayer") == std::optional<std::string>("not logged in") ? 0 : 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Stays at 1 if the connection was kept throughout.
        connections = ordinary.connectionsMade();
    }
};

/// A crowd that guesses one star's password from many addresses, each on a kept connection and without pause,
/// as a botnet would: what counts is how many guesses the server spent a hash on.
struct Guessers {
    static constexpr int addresses = 120;
    int hashed = 0;
    int refused = 0;

    void run(int port, const std::filesystem::path& certificate, const std::string& star,
             const std::atomic<bool>& done) {
        // All the threads of the crowd add to these, so they are atomic; the plain members get the
        // totals at the end.
        std::atomic<int> wrong = 0;
        std::atomic<int> failed = 0;
        {
            // The block around this vector joins every thread as it closes, so the totals are
            // final when they are copied.
            std::vector<std::jthread> crowd;
            for (int address = 1; address <= addresses; ++address)
                crowd.emplace_back([&, address] {
                    server::test::LoopbackClient client("127.0.7." + std::to_string(address), port,
                                                        certificate);
                    const std::string guess =
                        R"({"user_id":")" + star + R"(","password":"WRONG","language":"en","version":"5.0"})";
                    // Each client waits for its answer before it guesses again, so there are never
                    // more guesses under way than addresses.
                    while (!done) {
                        const std::optional<std::string> reply = client.send("login", guess);
                        // A login answered with 0 counts as a password that was checked, and
                        // "Failure" as a guess turned away. A guess without a reply enters neither
                        // count.
                        wrong += reply && reply->find(R"("login":0)") != std::string::npos ? 1 : 0;
                        failed += reply == std::optional<std::string>("Failure") ? 1 : 0;
                    }
                });
        }
        hashed = wrong;
        refused = failed;
    }
};

// The highest resident size since the process began, unlike residentMiB(), which gives the present
// one. The server, the game and the simulated clients share this process, so it covers them all.
// The kernel gives kilobytes: "VmHWM: 204800 kB" yields 200, rounded down.
long residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6)) / 1024;
    return 0;
}

/// One star alone; one beside a star that fills its lists and reads them back from another address; then 32
/// at once from one address while a stranger from another holds connections open, stalls handshakes and sends
/// an endless head, 120 addresses guess a star's password, new stars keep arriving, and the real game plays
/// on.
void BM_SharedServerUnderStrain(benchmark::State& state) {
    // With four requests a round, 32 stars of 50 rounds make 6400 timed requests and 1600 writes.
    constexpr int crowd = 32;
    constexpr int rounds = 50;
    constexpr int silent = 256;
    constexpr int stalled = 64;
    constexpr int mostNewcomers = 100;
    for (auto _ : state) {
        std::optional<Desk> desk;
        if (!attempt(state, [&] {
                // Taken before the server and the game start, to show how busy the machine already
                // was.
                state.counters["load"] = loadAverage();
                desk.emplace();
                desk->reachChooseScreen();
                desk->logIn();
                server::Service& service = desk->server();
                // The port follows the last colon; searching from the front would stop at the
                // colon after the scheme.
                const int port =
                    std::stoi(service.baseAddress().substr(service.baseAddress().rfind(':') + 1));

                std::vector<double> alone;
                std::vector<double> besideFiller;
                // One list for each star, sized beforehand, so that the threads never touch the
                // same vector.
                std::vector<std::vector<double>> together(crowd);
                std::vector<std::unique_ptr<PlayingStar>> stars;
                Newcomers newcomers;
                Bystanders bystanders;
                Guessers guessers;
                // Ends the bystanders and the guessers, while the flag named done, further down,
                // ends the game's loop on the main thread.
                std::atomic<bool> crowdDone = false;
                int errors = 0;
                int written = 0;
                int kept = 0;
                int reopened = 0;
                bool endlessHeadClosed = false;
                int fillerAsked = 0;
                int fillerRefused = 0;
                int fillerUnanswered = 0;
                std::atomic<bool> done = false;
                const Clock::time_point start = Clock::now();
                // The load runs on a thread of its own, because the window loop is turned on this
                // one. What it captures is declared above it, so that if an exception leaves this
                // block, the thread is joined before those variables go.
                std::jthread work([&] {
                    PlayingStar(service).play(rounds, alone);
                    // Logged in before the strain begins, so that the crowd's figures hold play
                    // and no logins.
                    for (int index = 0; index < crowd; ++index)
                        stars.push_back(std::make_unique<PlayingStar>(service));

                    {
                        server::test::ListFiller filler("127.0.0.6", port, service.certificateFile(),
                                                        service.game().addStar({.password = password}),
                                                        password);
                        PlayingStar(service).play(rounds, besideFiller);
                        // Stopped before its counts are read. The block then destroys it, so it
                        // adds nothing to the crowd's load.
                        filler.stop();
                        fillerAsked = filler.asked();
                        fillerRefused = filler.refused();
                        fillerUnanswered = filler.unanswered();
                    }
                    server::test::Stranger stranger("127.0.0.2", port, silent, stalled);
                    std::atomic<int> playing = crowd;
                    std::jthread watching(
                        [&] { bystanders.run(port, service.certificateFile(), crowdDone); });
                    // The star to be guessed at is created here, before the thread starts, and is
                    // moved into the thread with the lambda. No other client plays it.
                    std::jthread guessing([&, star = service.game().addStar({.password = password})] {
                        guessers.run(port, service.certificateFile(), star, crowdDone);
                    });
                    std::vector<std::jthread> players;
                    for (int index = 0; index < crowd; ++index)
                        players.emplace_back([&, index] {
                            stars[static_cast<std::size_t>(index)]->play(
                                rounds, together[static_cast<std::size_t>(index)]);
                            --playing;
                        });
                    // Ends when the last player finishes or the limit of newcomers is reached,
                    // whichever comes first. With the pause of 100 ms, 100 arrivals take at least
                    // ten seconds.
                    while (playing > 0 && newcomers.arrived < mostNewcomers) {
                        newcomers.arrive(port, service.certificateFile());
                        // Opens again what the server has closed, which keeps up the pressure, and
                        // adds up how many there were.
                        reopened += stranger.reopenClosed();
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                    // Destroying the threads joins them, so this waits for players still busy
                    // after the last newcomer.
                    players.clear();
                    // Raised only after the players are done, so that they meet the strain to the
                    // end. Without it the two joins below would never return.
                    crowdDone = true;
                    watching.join();
                    guessing.join();
                    endlessHeadClosed = stranger.endlessHeadWasClosed();
                    // Counted in the quiet afterwards. Each star reads its own house once more,
                    // which shows whether accepted writes are still there.
                    for (const auto& star : stars) {
                        errors += star->errors;
                        written += star->written;
                        kept += star->itemsKept();
                    }
                    // Comes last, since it lets the main thread leave its loop.
                    done = true;
                });

                // Meanwhile the real game opens its friends, which it asks the server for each time, and
                // between two of those another of its panels.
                int friendsLoaded = 0;
                // Counts the looks that found trouble, not separate incidents: a message that
                // stays up is counted at each look.
                int troubles = 0;
                double slowestFriendsMs = 0;
                const auto showing = [](std::string_view wanted) {
                    return std::ranges::any_of(test::textsOnScreen(),
                                               [&](const std::string& text) { return text == wanted; });
                };
                const auto inTrouble = [&] {
                    return showing("Connection trouble") || showing("No connection");
                };
                // The reference points into the static table, so the comparison by address below
                // recognises the same entry. The lookup relies on the name "friends" being there.
                const PanelCase& friends =
                    *std::ranges::find(panels(), std::string_view("friends"), &PanelCase::name);
                // Gives up after five minutes even if the load is still running; the join below
                // then waits for it.
                for (std::size_t next = 0; !done && millisecondsSince(start) < 300'000; ++next) {
                    friends.open();
                    const Clock::time_point asked = Clock::now();
                    // The panel counts as asking the server only if the loading text is up right
                    // after it opens. Otherwise the opening adds nothing to the loads or to the
                    // slowest time.
                    const bool asks = showing("Rounding up your friends...");
                    // Turns the loop in steps of about 10 ms, which is also how finely the loading
                    // is timed. Trouble or ten seconds ends the wait, and a text still showing
                    // then is not counted as loaded.
                    while (showing("Rounding up your friends...") && !inTrouble() &&
                           millisecondsSince(asked) < 10'000)
                        desk->turnFor(0.01);
                    if (asks && !showing("Rounding up your friends...")) {
                        ++friendsLoaded;
                        slowestFriendsMs = std::max(slowestFriendsMs, millisecondsSince(asked));
                    }
                    troubles += inTrouble() ? 1 : 0;
                    friends.close();
                    // Takes the panels in table order and starts again after the last. When the
                    // turn falls on the friends panel itself, it is left out, as it has just been
                    // open.
                    const PanelCase& other = panels()[next % panels().size()];
                    if (&other != &friends) {
                        other.open();
                        desk->turnFor(0.2);
                        troubles += inTrouble() ? 1 : 0;
                        other.close();
                    }
                    desk->turnFor(0.1);
                }
                // The results are plain variables that the thread writes, so nothing below may
                // read them before this.
                work.join();
                // One more second of play, so that trouble from the last requests has time to
                // show.
                desk->turnFor(1);
                troubles += inTrouble() ? 1 : 0;
                state.SetIterationTime(millisecondsSince(start) / 1000);

                // The percentiles are taken over all the crowd's requests together and not
                // averaged star by star, so one slow star shows in the tail.
                std::vector<double> all;
                for (const std::vector<double>& each : together)
                    all.insert(all.end(), each.begin(), each.end());
                state.counters["alone_p50_ms"] = percentile(alone, 0.5);
                state.counters["alone_p99_ms"] = percentile(alone, 0.99);
                state.counters["beside_filler_p50_ms"] = percentile(besideFiller, 0.5);
                state.counters["beside_filler_p99_ms"] = percentile(besideFiller, 0.99);
                state.counters["crowd_p50_ms"] = percentile(all, 0.5);
                state.counters["crowd_p99_ms"] = percentile(all, 0.99);
                state.counters["requests"] = static_cast<double>(all.size());
                state.counters["errors"] = errors;
                state.counters["writes"] = written;
                state.counters["writes_kept"] = kept;
                state.counters["newcomers"] = newcomers.arrived;
                state.counters["newcomers_failed"] = newcomers.failed;
                state.counters["newcomers_reconnected"] = newcomers.reconnected;
                for (const auto& [script, milliseconds] : newcomers.slowestMs)
                    state.counters["newcomer_slowest_" + script + "_ms"] = milliseconds;
                state.counters["stranger_reopened"] = reopened;
                state.counters["filler_requests"] = fillerAsked;
                state.counters["filler_refused"] = fillerRefused;
                state.counters["filler_unanswered"] = fillerUnanswered;
                state.counters["passers_by"] = bystanders.passersBy;
                state.counters["ordinary_requests"] = bystanders.asked;
                state.counters["ordinary_dropped"] = bystanders.dropped;
                state.counters["ordinary_connections"] = bystanders.connections;
                state.counters["peak_resident_mb"] = static_cast<double>(residentMegabytes());
                state.counters["endless_head_closed"] = endlessHeadClosed ? 1 : 0;
                state.counters["guesses_hashed"] = guessers.hashed;
                state.counters["guesses_refused"] = guessers.refused;
                state.counters["game_friends_loaded"] = friendsLoaded;
                state.counters["game_friends_slowest_ms"] = slowestFriendsMs;
                state.counters["game_troubles"] = troubles;
            }))
            return;
    }
}
// One iteration, as each would overwrite the counters of the one before.
BENCHMARK(BM_SharedServerUnderStrain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace vantor::bench
