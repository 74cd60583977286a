/*
 * Runs the HTTPS server over real loopback sockets, either as a program of its own, which can be
 * killed or given resource limits, or as a service inside the test process. The first tests
 * restart the program on the same data and port and check that acknowledged writes, sessions and
 * the certificate survive. The later ones crowd it with silent, slow or oversized connections
 * while players keep talking, and measure both the answers and the time they take. Clients use
 * different 127.x addresses because the server counts connections by address.
 */
#include "server/fixture.h"
#include "server/https/front.h"
#include "server/peers.h"
#include "server/service.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <fstream>
#include <sstream>

namespace vantor::server::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

int portOf(const std::string& baseAddress) {
    return std::stoi(baseAddress.substr(baseAddress.rfind(':') + 1));
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A run of vantor-server.
class Program {
public:
    /// The shell's commands go first, such as "ulimit -n 1024;".
    explicit Program(const std::string& arguments, const std::string& shell = "")
        : output_(popen(
              ("echo $$; " + shell + " exec '" VANTOR_SERVER_PROGRAM "' " + arguments + " 2>&1").c_str(),
              "r")),
          process_(std::stoi(readLine())) {}

    // The output is null once the program has been ended. Otherwise it must be killed first, since
    // pclose waits for the process and a running server would hold the test up.
    ~Program() {
        if (output_)
            end(SIGKILL);
    }

    // Gives the next line without its line break, or an empty string when the output has ended. A
    // line over 511 characters comes in parts, one for each call.
    std::string readLine() {
        std::array<char, 512> line{};
        const std::string text = fgets(line.data(), line.size(), output_) ? line.data() : "";
        return text.substr(0, text.find('\n'));
    }

    // Uses up one line of output, so it has to be the first read after the start. If the program
    // printed something shorter than the prefix, such as nothing at all, substr throws.
    std::string baseAddress() { return readLine().substr(std::string_view("Listening on ").size()); }

    pid_t process() const { return process_; }

    /// Everything it writes until it ends.
    std::string endAndRead(int signal) {
        // The signal goes first, because the loop below ends only when the program has closed its
        // output.
        kill(process_, signal);
        std::string all;
        for (std::array<char, 512> line{}; fgets(line.data(), line.size(), output_);)
            all += line.data();
        // Leaves null behind, so that the destructor neither signals the process nor closes the
        // stream a second time.
        pclose(std::exchange(output_, nullptr));
        return all;
    }

    /// Returns the status as `wait` gives it.
    int end(int signal = 0) {
        // Signal 0 delivers nothing, so by default this waits for a command that ends by itself.
        kill(process_, signal);
        return pclose(std::exchange(output_, nullptr));
    }

private:
    // Must stay declared before the process number, which the constructor reads from this stream.
    // The shell prints its own number and then becomes the server through exec, so the number is
    // the server's and signals reach it directly.
    FILE* output_;
    pid_t process_;
};

TEST(Https, TheProgramKeepsEveryAcknowledgedWriteThroughAKill) {
    const TemporaryFolder folder;
    const std::string data = "--data-dir '" + folder.path.string() + "'";
    // Port 0 lets the system choose a free port, which the program then prints.
    Program first(data + " --port 0");
    const std::string address = first.baseAddress();
    ASSERT_THAT(address, testing::StartsWith("https://127.0.0.1:"));
    // The restarted server must take the same port, or the client's kept address would lead
    // nowhere.
    const std::string samePort = data + " --port " + address.substr(address.rfind(':') + 1);

    LoopbackClient client("127.0.0.1", portOf(address), folder.path / "cert.pem");
    EXPECT_EQ(client.send("getPlayer"), "not logged in");
    const Node created(
        client.send("createUser", body({{"starname", "Ada"}, {"password", "SECRET1234"}, {"ismale", "0"}}))
            .value_or(""));
    const std::string id = created[0]["user_id"].text();
    client.send("login", loginBody(id));
    // The padding alone is as long as the longest body allowed, so the record before it takes the
    // whole over the limit. Half as much padding still fits.
    EXPECT_EQ(client.send("updatePlayer", starRecord() + std::string(maxBodyBytes, ' ')), "Failure");
    EXPECT_EQ(client.send("updatePlayer", starRecord() + std::string(maxBodyBytes / 2, ' ')), "1");

    // The first server still holds the port, so the second must give up and say so.
    EXPECT_THAT(Program(samePort).readLine(), HasSubstr("cannot listen"));
    // The commands work on the same data folder while the server is running, and their exit status
    // tells whether they succeeded.
    EXPECT_EQ(Program("alert " + id + " --game paparazzi " + data).end(), 0);
    EXPECT_NE(Program(data + " credit 4242 --coins 5").end(), 0);
    EXPECT_THAT(Program(data + " outbox").readLine(), HasSubstr("paparazzi"));

    for (int coins = 1; coins <= 50; ++coins)
        ASSERT_EQ(client.send("updatePlayer", starRecord({{"coins", std::to_string(coins)}})), "1");
    // SIGKILL cannot be caught, so the server has no chance to save anything after its last
    // answer.
    first.end(SIGKILL);

    Program second(samePort);
    ASSERT_EQ(second.baseAddress(), address);
    // The connection from before the kill is found dead by the first request, which a client sends again.
    EXPECT_EQ(client.send("getPlayer"), std::nullopt);
    EXPECT_EQ(Node(client.send("getPlayer").value_or(""))[0]["coins"].text(), "50")
        << "with the old cookie and certificate";
    EXPECT_EQ(Node(client.send("login", loginBody(id)).value_or(""))["backstage"]["backstageGame"].text(),
              "1");
    // Zero means that the server exited by itself with code 0. Had SIGTERM killed it, the status
    // would hold the signal's number.
    EXPECT_EQ(second.end(SIGTERM), 0);
}

TEST(Https, UnderAFileSizeLimitTheProgramToldWritesAsDownAndGoesOnUntilThereIsRoom) {
    const TemporaryFolder folder;
    const std::string data = "--data-dir '" + folder.path.string() + "'";
    Program first(data + " --port 0");
    const std::string address = first.baseAddress();
    LoopbackClient game("127.0.0.1", portOf(address), folder.path / "cert.pem");
    const std::string id =
        Node(game.send("createUser", body({{"starname", "Ada"}, {"password", "SECRET1234"}, {"ismale", "0"}}))
                 .value_or(""))[0]["user_id"]
            .text();
    game.send("login", loginBody(id));
    const std::string reward = starRecord({{"coins", "1010"}});
    // Only the soft limit drops to 1024 bytes. The hard one stays unlimited, so that the limit can
    // be lifted again below.
    rlimit limit{.rlim_cur = 1024, .rlim_max = RLIM_INFINITY};
    // Set on the running server from outside. A write past this limit raises SIGXFSZ, which by
    // default ends a process, so the server has to survive it and treat the write as failed.
    ASSERT_EQ(prlimit(first.process(), RLIMIT_FSIZE, &limit, nullptr), 0);

    EXPECT_EQ(game.send("updatePlayer", reward), std::nullopt) << "not a reply that says done";
    // A second client with no session yet: logging in and reading must work even while nothing can
    // be written.
    LoopbackClient phone("127.0.0.2", portOf(address), folder.path / "cert.pem");
    EXPECT_THAT(phone.send("login", loginBody(id)).value_or(""), HasSubstr(R"("login":1)"));
    EXPECT_EQ(Node(phone.send("getPlayer").value_or(""))[0]["coins"].text(), "0") << "nothing was kept";

    limit.rlim_cur = RLIM_INFINITY;
    ASSERT_EQ(prlimit(first.process(), RLIMIT_FSIZE, &limit, nullptr), 0);
    EXPECT_EQ(game.send("updatePlayer", reward), "1");
    // Killed right after the answer, so what the second server finds must already have been on
    // disk.
    first.end(SIGKILL);
    Program second(data + " --port " + address.substr(address.rfind(':') + 1));
    ASSERT_EQ(second.baseAddress(), address);
    // This request only finds the old connection dead, so its result is ignored. The next one
    // connects anew.
    phone.send("getPlayer"); // on the connection from before the kill
    EXPECT_EQ(Node(phone.send("getPlayer").value_or(""))[0]["coins"].text(), "1010")
        << "with the session from the full disk";
}

TEST(Https, SixtyFourWritersKeepEveryAcknowledgedWriteThroughAKill) {
    const TemporaryFolder folder;
    Program first("--data-dir '" + folder.path.string() + "' --port 0");
    const std::string address = first.baseAddress();
    const int port = portOf(address);
    constexpr int writers = 64;
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    // Each from an address of its own, since an address may make only so many stars a minute.
    for (int writer = 0; writer < writers; ++writer)
        clients.push_back(std::make_unique<LoopbackClient>("127.0.8." + std::to_string(writer + 1), port,
                                                           folder.path / "cert.pem"));
    // Both vectors have their full size before the threads start, and each thread touches only its
    // own element, so they need no lock.
    std::vector<std::string> ids(writers);
    std::vector<int> acknowledged(writers, 0);
    std::atomic<int> writing = 0;
    {
        // These threads are joined at the end of the block, so the checks after it read numbers
        // that no longer change.
        std::vector<std::jthread> threads;
        for (std::size_t writer = 0; writer < writers; ++writer)
            threads.emplace_back([&, writer] {
                LoopbackClient& client = *clients[writer];
                const std::string created =
                    client
                        .send("createUser",
                              body({{"starname", "Ada"}, {"password", "SECRET1234"}, {"ismale", "0"}}))
                        .value_or("");
                ids[writer] = Node(created)[0]["user_id"].text();
                // A writer that cannot log in leaves without being counted, and the wait below
                // then falls short of 64.
                if (client.send("login", loginBody(ids[writer])).value_or("").find(R"("login":1)") ==
                    std::string::npos)
                    return;
                ++writing;
                // Runs until an answer is missing or is not 1, which the kill brings about.
                for (int coins = 1;; ++coins) {
                    if (client.send("updatePlayer", starRecord({{"coins", std::to_string(coins)}})) != "1")
                        return;
                    // Noted only after the answer, so this is the last value the server has
                    // promised to keep.
                    acknowledged[writer] = coins;
                }
            });
        // The kill must fall while all the writers are at work, so wait up to 20 seconds for them
        // to log in.
        for (const Clock::time_point start = Clock::now(); writing < writers && Clock::now() - start < 20s;)
            std::this_thread::sleep_for(10ms);
        ASSERT_EQ(writing, writers);
        std::this_thread::sleep_for(1s);
        first.end(SIGKILL);
    }

    Program second("--data-dir '" + folder.path.string() + "' --port " + std::to_string(port));
    ASSERT_EQ(second.baseAddress(), address);
    for (std::size_t writer = 0; writer < writers; ++writer) {
        // One request is enough here, since the writer's last, failed one has already found the
        // old connection dead.
        const int saved = std::stoi(Node(clients[writer]->send("getPlayer").value_or(""))[0]["coins"].text());
        // The write under way when the server died may have been saved without its answer coming back.
        EXPECT_THAT(saved, testing::AnyOf(acknowledged[writer], acknowledged[writer] + 1)) << ids[writer];
        EXPECT_GT(acknowledged[writer], 0);
    }
    EXPECT_EQ(second.end(SIGTERM), 0);

    // Opened only after the server has stopped, and read-only, so that the check itself changes
    // nothing.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2((folder.path / "server.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
    // A sound database gives a single row that says "ok"; otherwise the rows describe the damage.
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    // The text read above belongs to the statement, so it is compared before this. The statement
    // in turn must go before the database can close.
    sqlite3_finalize(check);
    sqlite3_close(database);
}

/// The soft and the hard limit on a process's descriptors.
std::pair<std::string, std::string> descriptorLimitsOf(pid_t process) {
    std::ifstream limits("/proc/" + std::to_string(process) + "/limits");
    for (std::string line; std::getline(limits, line);)
        if (line.starts_with("Max open files")) {
            // The label itself contains spaces, so it is cut off before the rest is split: " 1024
            // 4096 files" gives 1024 and 4096.
            std::istringstream fields(line.substr(std::string_view("Max open files").size()));
            std::string soft;
            std::string hard;
            fields >> soft >> hard;
            return {soft, hard};
        }
    // Reached when the process is gone or its limits cannot be read.
    return {};
}

TEST(Https, TheProgramTakesEveryDescriptorItMayAndWhenTheyRunOutANewcomerStillGetsIn) {
    // The test holds close to a thousand sockets itself, so it raises its own soft limit as far as
    // it may.
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    own.rlim_cur = own.rlim_max;
    setrlimit(RLIMIT_NOFILE, &own);
    const TemporaryFolder folder;
    const std::string data = "--data-dir '" + folder.path.string() + "' --port 0";
    {
        // With -S only the soft limit is lowered, so the server can raise it back to the hard one,
        // which the comparison below expects.
        Program program(data, "ulimit -Sn 1024;");
        ASSERT_THAT(program.baseAddress(), testing::StartsWith("https://"));
        const auto [soft, hard] = descriptorLimitsOf(program.process());
        EXPECT_EQ(soft, hard);
    }

    // Without -S both limits become 1024, and the server has to live with them.
    Program program(data, "ulimit -n 1024;");
    const int port = portOf(program.baseAddress());
    std::vector<int> silent;
    // Sixteen addresses with 60 connections each make 960, spread out because the server also
    // limits what one address may hold.
    for (int address = 1; address <= 16; ++address)
        for (int connection = 0; connection < 60; ++connection)
            if (const int socket = connectFrom("127.0.2." + std::to_string(address), port); socket >= 0)
                silent.push_back(socket);
    EXPECT_EQ(silent.size(), 960U);

    LoopbackClient newcomer("127.0.0.7", port, folder.path / "cert.pem");
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(newcomer.send("getPlayer"), "not logged in");
    EXPECT_LT(millisecondsSince(start), 500);
    // The log must show that a connection was closed for the newcomer, not that there was still
    // room.
    EXPECT_THAT(program.endAndRead(SIGTERM), HasSubstr("to let one from 127.0.0.7 in"));
    for (const int socket : silent)
        close(socket);
}

TEST(Https, AtTheDescriptorLimitTheSilentMakeRoomAndAPlayerWhoTalksIsNeverClosed) {
    const TemporaryFolder folder;
    Program program("--data-dir '" + folder.path.string() + "' --port 0", "ulimit -n 512;");
    const int port = portOf(program.baseAddress());
    const std::filesystem::path certificate = folder.path / "cert.pem";
    LoopbackClient player("127.0.0.1", port, certificate);
    const std::string id =
        Node(player
                 .send("createUser", body({{"starname", "Ada"}, {"password", "SECRET1234"}, {"ismale", "0"}}))
                 .value_or(""))[0]["user_id"]
            .text();
    ASSERT_THAT(player.send("login", loginBody(id)), testing::Optional(HasSubstr(R"("login":1)")));

    // Each address holds one connection that says nothing: 384 of them fill what the server may hold.
    std::vector<int> crowd;
    const auto arrive = [&](int index) {
        crowd.push_back(connectFrom(
            "127.0." + std::to_string(10 + index / 250) + "." + std::to_string(1 + index % 250), port));
    };
    for (int index = 0; index < 400; ++index)
        arrive(index);

    // Meanwhile one player asks every hundredth of a second on one kept connection, another sends each of
    // his requests in two halves a fifth of a second apart, and passers-by, each from an address of its own,
    // shake hands for every request.
    std::atomic<bool> done = false;
    // Three threads add to these counts, so they are atomic.
    std::atomic<int> asked = 0;
    std::atomic<int> unanswered = 0;
    // A missing reply and a reply without the expected text both count as unanswered.
    const auto expect = [&](const std::optional<std::string>& reply, const std::string& part) {
        ++asked;
        unanswered += reply && reply->find(part) != std::string::npos ? 0 : 1;
    };
    LoopbackClient halting("127.0.0.2", port, certificate);
    {
        const std::jthread playing([&] {
            for (; !done; std::this_thread::sleep_for(10ms))
                expect(player.send("getPlayer"), id);
        });
        const std::jthread inHalves([&] {
            while (!done) {
                // The blank line that ends the head is still to come, so the server holds half a
                // request during the pause.
                halting.sendRaw("GET /android/api7/getPlayer.php HTTP/1.1\r\n");
                std::this_thread::sleep_for(200ms);
                halting.sendRaw("Host: 127.0.0.1\r\n\r\n");
                expect(halting.readReply(), "not logged in");
            }
        });
        // A new client each time, so every round costs the server a new connection and a
        // handshake.
        const std::jthread passing([&] {
            for (int passerBy = 0; !done; ++passerBy)
                expect(LoopbackClient("127.0.2." + std::to_string(1 + passerBy % 250), port, certificate)
                           .send("getPlayer"),
                       "not logged in");
        });
        // Another 150 silent connections arrive while the players talk, and each of them needs
        // room that the server no longer has.
        for (int index = 400; index < 550; ++index) {
            arrive(index);
            std::this_thread::sleep_for(10ms);
        }
        // Must be set before the block ends, where the threads are joined, or they would run on
        // forever.
        done = true;
    }
    const std::string log = program.endAndRead(SIGTERM);
    int closed = 0;
    // The crowd's addresses run from 127.0.10 to 127.0.12 and share this beginning; those of the
    // player, the halting client and the passers-by do not.
    for (std::size_t at = log.find("closed a connection from 127.0.1"); at != std::string::npos;
         at = log.find("closed a connection from 127.0.1", at + 1))
        ++closed;
    EXPECT_GE(closed, 150);
    for (const std::string talking : {"127.0.0.", "127.0.2."})
        EXPECT_EQ(log.find("closed a connection from " + talking), std::string::npos) << talking;
    // Without enough requests, the zero below would prove little.
    EXPECT_GT(asked, 100);
    EXPECT_EQ(unanswered, 0) << log.substr(0, 3000);
    // A client that had been closed would have had to connect again, so 1 shows that its first
    // connection lasted.
    EXPECT_EQ(player.connectionsMade(), 1);
    EXPECT_EQ(halting.connectionsMade(), 1);
    for (const int socket : crowd)
        if (socket >= 0)
            close(socket);
}

TEST(Https, TheServiceStopsWithoutWaitingForAnIdleClient) {
    const TemporaryFolder folder;
    std::string error;
    std::unique_ptr<Service> service = Service::start({folder.path}, {}, error);
    ASSERT_TRUE(service) << error;
    // The service makes its own private key in the folder, and nobody but the owner may read it.
    EXPECT_EQ(std::filesystem::status(folder.path / "key.pem").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    LoopbackClient client("127.0.0.1", portOf(service->baseAddress()), service->certificateFile());
    ASSERT_EQ(client.send("getPlayer"), "not logged in");
    // Gives the connection time to fall idle before the service stops.
    std::this_thread::sleep_for(50ms);

    const Clock::time_point start = Clock::now();
    service.reset();
    EXPECT_LT(Clock::now() - start, 2s) << "an idle connection lasts five";
}

int portOf(const Service& service) {
    return portOf(service.baseAddress());
}

TEST(Https, AStrangerWhoHoldsConnectionsOpenKeepsNoPlayerWaiting) {
    const TemporaryFolder folder;
    std::string error;
    const std::unique_ptr<Service> service =
        Service::start({.dataFolder = folder.path, .passwordCost = PasswordCost::cheapForTests}, {}, error);
    ASSERT_TRUE(service) << error;
    const int port = portOf(*service);

    LoopbackClient player("127.0.0.1", port, service->certificateFile());
    // Added directly to the game, so this player's only requests are the ones that are timed or
    // checked.
    const std::string playerId = service->game().addStar({.password = "SECRET1234"});
    ASSERT_THAT(player.send("login", loginBody(playerId)), testing::Optional(HasSubstr(R"("login":1)")));

    // More than the server lets one address have, so that some are turned away at the door.
    const Stranger stranger("127.0.0.2", port, 80, 16);
    ASSERT_EQ(stranger.opened(), 96);
    // More than there are workers, each with a body that never ends.
    std::vector<std::unique_ptr<LoopbackClient>> slowBodies;
    for (int index = 0; index < 32; ++index) {
        slowBodies.push_back(std::make_unique<LoopbackClient>("127.0.0.4", port, service->certificateFile()));
        // The chunk announces hexadecimal 100, that is 256 bytes, but only three follow, so the
        // server is left waiting for the other 253.
        slowBodies.back()->sendRaw("POST /android/api7/getPlayer.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                   "Transfer-Encoding: chunked\r\n\r\n100\r\nabc");
    }

    LoopbackClient newcomer("127.0.0.3", port, service->certificateFile());
    // Checks that the answer came within half a second. Without a reply it returns a text that
    // fails the caller's check and names the script.
    const auto timed = [&](LoopbackClient& client, const std::string& script, const std::string& content) {
        const Clock::time_point start = Clock::now();
        std::optional<std::string> reply = client.send(script, content);
        EXPECT_LT(millisecondsSince(start), 500) << script;
        return reply.value_or("no reply to " + script);
    };
    const Node created = Node(timed(
        newcomer, "createUser", body({{"starname", "Ada"}, {"password", "SECRET1234"}, {"ismale", "0"}})));
    const std::string id = created[0]["user_id"].text();
    EXPECT_THAT(timed(newcomer, "login", loginBody(id)), HasSubstr(R"("login":1)"));
    EXPECT_THAT(timed(newcomer, "getPlayer", ""), HasSubstr(id));
    EXPECT_THAT(timed(player, "getPlayer", ""), HasSubstr(playerId));

    // Of the stranger's 96 connections, those beyond the limit for one address must already be
    // closed.
    EXPECT_GE(stranger.closedByServer(), 96 - Front::connectionsPerAddress);
    for (const Clock::time_point start = Clock::now();
         !stranger.endlessHeadWasClosed() && Clock::now() - start < 5s;)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(stranger.endlessHeadWasClosed());
    // The handshakes that never finish, and the connections that never begin one, run out of time.
    for (const Clock::time_point start = Clock::now();
         stranger.closedByServer() < 96 && Clock::now() - start < 6s;)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(stranger.closedByServer(), 96);

    // Once the stranger is gone, both players must still be on the connections they began with, as
    // the counts below confirm.
    EXPECT_THAT(timed(newcomer, "getPlayer", ""), HasSubstr(id));
    EXPECT_THAT(timed(player, "getPlayer", ""), HasSubstr(playerId));
    EXPECT_EQ(newcomer.connectionsMade(), 1);
    EXPECT_EQ(player.connectionsMade(), 1);
}

TEST(Https, ARequestIsAnsweredOnceItHasComeWholeHoweverItComes) {
    const TemporaryFolder folder;
    std::string error;
    const std::unique_ptr<Service> service =
        Service::start({.dataFolder = folder.path, .passwordCost = PasswordCost::cheapForTests}, {}, error);
    ASSERT_TRUE(service) << error;

    const std::string login = loginBody("99999");
    const auto post = [](const std::string& headers) {
        return "POST /android/api7/login.php HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
    };
    // The same login is sent in two framings, one with its length given up front and one in
    // chunks.
    const std::string sized = post("Content-Length: " + std::to_string(login.size()) + "\r\n");
    const std::string chunked = post("Transfer-Encoding: chunked\r\n");
    // The size goes in hexadecimal before the text: 26 characters begin with "1a". Since to_chars
    // writes no terminator, the string is built up to the end it returns.
    const auto chunk = [](const std::string& text) {
        std::array<char, 16> size{};
        char* end = std::to_chars(size.data(), size.data() + size.size(), text.size(), 16).ptr;
        return std::string(size.data(), end) + "\r\n" + text + "\r\n";
    };
    const std::string firstHalf = login.substr(0, login.size() / 2);
    const std::string secondHalf = login.substr(login.size() / 2);
    const std::string player = "GET /android/api7/getPlayer.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // The game is asked directly, so the expected text is whatever it answers to a login for an
    // unknown star, without HTTPS in between.
    const std::string refused = service->game().handle("login.php", login, "").body;

    // Each case lists what is sent and the replies expected in order, where nullopt stands for a
    // connection closed without one. The long body announces 1,048,576 bytes but sends 300,000, so
    // the server must refuse before it is complete.
    const struct {
        const char* name;
        std::vector<std::string> pieces;
        std::vector<std::optional<std::string>> replies;
    } cases[] = {
        {"a body in two pieces", {sized + firstHalf, secondHalf, player}, {refused, "not logged in"}},
        {"a body in chunks",
         {chunked + chunk(firstHalf), chunk(secondHalf) + "0\r\n\r\n", player},
         {refused, "not logged in"}},
        {"two requests at once", {sized + login + player}, {refused, "not logged in"}},
        {"a head over 8 KiB", {post("X-Long: " + std::string(9000, 'a') + "\r\n")}, {std::nullopt}},
        {"a body too long to hold",
         {post("Content-Length: 1048576\r\n") + std::string(300'000, ' ')},
         {std::nullopt}},
    };
    for (const auto& each : cases) {
        const Clock::time_point start = Clock::now();
        LoopbackClient client("127.0.0.1", portOf(*service), service->certificateFile());
        for (const std::string& piece : each.pieces) {
            client.sendRaw(piece);
            // The pause keeps the pieces from arriving together, which would make the split cases
            // the same as the whole ones.
            std::this_thread::sleep_for(20ms);
        }
        for (const std::optional<std::string>& reply : each.replies)
            EXPECT_EQ(client.readReply(), reply) << each.name;
        EXPECT_EQ(client.connectionsMade(), 1) << each.name;
        // A missing reply could also mean that the client gave up waiting, so the time shows that
        // the server really acted.
        EXPECT_LT(millisecondsSince(start), 1000) << each.name << ": the server neither answered nor closed";
    }
}

TEST(Https, WhatCannotBeUsedIsNamed) {
    const TemporaryFolder folder;
    // The temporary stream closes at the end of this line, so the file is complete before the
    // service meets it.
    std::ofstream(folder.path / "junk") << "junk";
    std::string error;
    EXPECT_FALSE(Service::start({folder.path / "junk"}, {}, error));
    EXPECT_THAT(error, HasSubstr("cannot use the server's data"));
    // The data folder is good this time, so the error has to be about the certificate.
    EXPECT_FALSE(Service::start(
        {folder.path}, {.certificateFile = folder.path / "junk", .keyFile = folder.path / "junk"}, error));
    EXPECT_THAT(error, HasSubstr("cannot use the certificate"));
}

} // namespace
} // namespace vantor::server::test
