// What other clients do to a connection: those that vanish, those that send what is not HTTP, and those that
// crowd in. Every player here has one kept connection and a client that never sends a request twice.
#include "server/fixture.h"
#include "server/https/front.h"
#include "server/peers.h"
#include "server/service.h"

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <regex>

namespace vantor::server::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using namespace std::string_literals;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One connection that the test drives byte by byte, as a careless or hostile client would.
class Wire {
public:
    enum class Ending { dropped, saidGoodbye, reset };

    Wire(const std::string& source, int port) : socket_(connectFrom(source, port)) {}
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire() { end(Ending::dropped); }

    bool shakeHands() {
        context_ = SSL_CTX_new(TLS_client_method());
        ssl_ = SSL_new(context_);
        SSL_set_fd(ssl_, socket_);
        return SSL_connect(ssl_) == 1;
    }

    /// Over TLS once hands are shaken, else as they are. Failures are the server's right.
    void send(std::string_view bytes) {
        if (ssl_)
            SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()));
        else
            ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    struct Heard {
        std::string bytes;
        bool closed = false;
    };

    /// What comes before the server closes, or before the patience runs out, or up to the end given.
    Heard listen(std::chrono::milliseconds patience, std::string_view until = {}) {
        Heard heard;
        const Clock::time_point end = Clock::now() + patience;
        std::array<char, 16 * 1024> chunk{};
        while (Clock::now() < end) {
            pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if ((!ssl_ || SSL_pending(ssl_) == 0) && poll(&watched, 1, static_cast<int>(left.count())) <= 0)
                break;
            const int count = ssl_ ? SSL_read(ssl_, chunk.data(), static_cast<int>(chunk.size()))
                                   : static_cast<int>(recv(socket_, chunk.data(), chunk.size(), 0));
            if (count <= 0) {
                heard.closed = true;
                break;
            }
            heard.bytes.append(chunk.data(), static_cast<std::size_t>(count));
            if (!until.empty() && heard.bytes.ends_with(until))
                break;
        }
        return heard;
    }

    void end(Ending ending) {
        if (ssl_ && ending == Ending::saidGoodbye)
            SSL_shutdown(ssl_);
        if (ending == Ending::reset && socket_ >= 0) {
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
        if (socket_ >= 0)
            close(std::exchange(socket_, -1));
        SSL_free(std::exchange(ssl_, nullptr));
        SSL_CTX_free(std::exchange(context_, nullptr));
    }

private:
    int socket_;
    SSL_CTX* context_ = nullptr;
    SSL* ssl_ = nullptr;
};

/// The reply, or "no reply"; one that takes half a second or more fails the test.
std::string timedReply(LoopbackClient& client, const std::string& script, const std::string& content,
                       std::string_view beside) {
    const Clock::time_point start = Clock::now();
    const std::string reply = client.send(script, content).value_or("no reply");
    EXPECT_LT(millisecondsSince(start), 500) << beside << ": " << script;
    return reply;
}

constexpr std::string_view getPlayer = "GET /android/api7/getPlayer.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::string_view notLoggedIn = "not logged in";

TEST(Connections, OneThatVanishesCostsNoOtherClientARequest) {
    const TemporaryFolder folder;
    const std::unique_ptr<Service> service = startService(folder);
    ASSERT_TRUE(service);
    const int port = portOf(*service);
    LoopbackClient player("127.0.0.1", port, service->certificateFile());
    const std::string playerId = service->game().addStar({.password = "SECRET1234"});
    ASSERT_THAT(player.send("login", loginBody(playerId)), testing::Optional(HasSubstr(R"("login":1)")));

    enum class Stage { inHandshake, inRequest, beforeReply, betweenRequests };
    const std::string halfRequest =
        "POST /android/api7/getPlayer.php HTTP/1.1\r\nContent-Length: 40\r\n\r\n{";
    const struct {
        const char* name;
        Stage stage;
        Wire::Ending ending;
    } cases[] = {
        {"in its handshake", Stage::inHandshake, Wire::Ending::dropped},
        {"in its handshake, by reset", Stage::inHandshake, Wire::Ending::reset},
        {"in a request", Stage::inRequest, Wire::Ending::dropped},
        {"in a request, saying goodbye", Stage::inRequest, Wire::Ending::saidGoodbye},
        {"in a request, by reset", Stage::inRequest, Wire::Ending::reset},
        {"before taking its reply", Stage::beforeReply, Wire::Ending::dropped},
        {"before taking its reply, saying goodbye", Stage::beforeReply, Wire::Ending::saidGoodbye},
        {"before taking its reply, by reset", Stage::beforeReply, Wire::Ending::reset},
        {"between requests", Stage::betweenRequests, Wire::Ending::dropped},
        {"between requests, saying goodbye", Stage::betweenRequests, Wire::Ending::saidGoodbye},
        {"between requests, by reset", Stage::betweenRequests, Wire::Ending::reset},
    };
    for (const auto& each : cases) {
        int answered = 0;
        for (int passerBy = 0; passerBy < 20; ++passerBy) {
            Wire wire("127.0.0.2", port);
            if (each.stage == Stage::inHandshake) {
                wire.send(std::string_view("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11));
            } else if (wire.shakeHands()) {
                wire.send(each.stage == Stage::inRequest ? halfRequest : std::string(getPlayer));
                if (each.stage == Stage::betweenRequests)
                    wire.listen(1s, notLoggedIn);
            }
            wire.end(each.ending);
            answered += player.send("getPlayer").value_or("").find(playerId) != std::string::npos;
        }
        EXPECT_EQ(answered, 20) << each.name;
    }
    EXPECT_EQ(player.connectionsMade(), 1);
}

#if defined(__SANITIZE_ADDRESS__)
/// The sanitizer keeps what is freed for a while.
constexpr long mostGrowthKiB = 128 * 1024;
#else
constexpr long mostGrowthKiB = 8 * 1024;
#endif

TEST(Connections, WhatIsNotOneSoundRequestIsRefusedOrClosedAndNeverReadFurther) {
    const TemporaryFolder folder;
    const std::unique_ptr<Service> service = startService(folder);
    ASSERT_TRUE(service);
    const int port = portOf(*service);

    const std::string post = "POST /android/api7/login.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string chunks = post + "Transfer-Encoding: chunked\r\n\r\n";
    std::string tenMegabytesOfChunks = chunks;
    for (int chunk = 0; chunk < 160; ++chunk)
        tenMegabytesOfChunks += "10000\r\n" + std::string(0x10000, '{') + "\r\n";
    // What would be answered as "not logged in" if it were read as a request of its own.
    const std::string smuggled(getPlayer);
    enum class Outcome { refused, closed, answered };
    const struct {
        const char* name;
        std::string bytes;
        Outcome outcome;
        bool tls = true;
    } cases[] = {
        {"a length and chunks",
         post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggled,
         Outcome::refused},
        {"two lengths", post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}" + smuggled,
         Outcome::refused},
        {"chunks twice", post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         Outcome::refused},
        {"another encoding", post + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n" + smuggled,
         Outcome::refused},
        {"a length of 12abc", post + "Content-Length: 12abc\r\n\r\n{}" + smuggled, Outcome::refused},
        {"a negative length", post + "Content-Length: -1\r\n\r\n{}" + smuggled, Outcome::refused},
        {"an enormous length", post + "Content-Length: 99999999999999999999999\r\n\r\n{}" + smuggled,
         Outcome::refused},
        {"a length of 10 MB", post + "Content-Length: 10485760\r\n\r\n" + std::string(65536, '{'),
         Outcome::closed},
        {"10 MB of chunks", tenMegabytesOfChunks, Outcome::closed},
        {"a chunk size ZZ", chunks + "ZZ\r\nabc\r\n0\r\n\r\n" + smuggled, Outcome::refused},
        {"a chunk size of 2^64", chunks + "10000000000000000\r\nabc\r\n0\r\n\r\n" + smuggled,
         Outcome::refused},
        {"a negative chunk size", chunks + "-5\r\nabc\r\n0\r\n\r\n" + smuggled, Outcome::refused},
        {"a request line of 100 KB",
         "GET /android/api7/" + std::string(100'000, 'a') + ".php HTTP/1.1\r\n\r\n" + smuggled,
         Outcome::refused},
        {"a NUL in the path", "GET /android/api7/get\0Player.php HTTP/1.1\r\n\r\n"s + smuggled,
         Outcome::refused},
        {"a NUL in a header's name", post + "X-\0A: 1\r\nContent-Length: 2\r\n\r\n{}"s + smuggled,
         Outcome::refused},
        {"a NUL in the path, escaped", "GET /android/api7/getPlayer.php%00.txt HTTP/1.1\r\n\r\n" + smuggled,
         Outcome::refused},
        {"a space in a header's name", post + "X Y: 1\r\nContent-Length: 2\r\n\r\n{}" + smuggled,
         Outcome::refused},
        {"the version HTTP/9.9", "GET /android/api7/getPlayer.php HTTP/9.9\r\n\r\n" + smuggled,
         Outcome::refused},
        {"the method BREW", "BREW /android/api7/getPlayer.php HTTP/1.1\r\n\r\n" + smuggled, Outcome::refused},
        {"plain HTTP", smuggled, Outcome::closed, false},
        {"TLS garbage", "\x16\x03\x01\x00\x05hello"s + std::string(100, '\0'), Outcome::closed, false},
        {"bare line feeds, which may be read as line ends",
         "POST /android/api7/login.php HTTP/1.1\nHost: 127.0.0.1\nContent-Length: 2\n\n{}",
         Outcome::answered},
    };
    LoopbackClient player("127.0.0.1", port, service->certificateFile());
    EXPECT_EQ(player.send("getPlayer"), std::string(notLoggedIn));
    const long residentBefore = residentKiB();
    for (const auto& each : cases) {
        Wire wire("127.0.0.1", port);
        ASSERT_TRUE(!each.tls || wire.shakeHands()) << each.name;
        const Clock::time_point start = Clock::now();
        wire.send(each.bytes);
        const Wire::Heard heard = wire.listen(1500ms, each.outcome == Outcome::answered ? failureReply : "");
        EXPECT_LT(millisecondsSince(start), 1000) << each.name << ": neither answered nor closed";
        EXPECT_EQ(heard.bytes.find(notLoggedIn), std::string::npos) << each.name << ": read further";
        switch (each.outcome) {
        case Outcome::refused:
            EXPECT_THAT(heard.bytes, testing::MatchesRegex("HTTP/1\\.1 [45][0-9][0-9] (.|\r|\n)*"))
                << each.name;
            EXPECT_TRUE(heard.closed) << each.name;
            break;
        case Outcome::closed:
            EXPECT_EQ(heard.bytes, "") << each.name;
            EXPECT_TRUE(heard.closed) << each.name;
            break;
        case Outcome::answered:
            EXPECT_THAT(heard.bytes, testing::StartsWith("HTTP/1.1 200")) << each.name;
            EXPECT_THAT(heard.bytes, testing::EndsWith(failureReply)) << each.name;
            break;
        }
    }
    EXPECT_EQ(player.send("getPlayer"), std::string(notLoggedIn));
    EXPECT_LT(residentKiB() - residentBefore, mostGrowthKiB) << "as if a body of 10 MB were held";
}

TEST(Connections, ABodyThatAnotherReadingWouldTakeForARequestNeverRuns) {
    const TemporaryFolder folder;
    const std::unique_ptr<Service> service = startService(folder);
    ASSERT_TRUE(service);
    const int port = portOf(*service);
    const std::string id = service->game().addStar({.password = "SECRET1234"});
    const auto request = [](const std::string& script, const std::string& headers,
                            const std::string& content) {
        return "POST /android/api7/" + script + ".php HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
               "Content-Length: " + std::to_string(content.size()) + "\r\n\r\n" + content;
    };

    // Logged in as the game logs in, for the cookie that the smuggled request carries.
    Wire login("127.0.0.1", port);
    ASSERT_TRUE(login.shakeHands());
    login.send(request("login", "", loginBody(id)));
    const std::string loggedIn = login.listen(1500ms, "}").bytes;
    std::smatch cookie;
    ASSERT_TRUE(
        std::regex_search(loggedIn, cookie, std::regex("\r\nSet-Cookie: vantor_session=(\\w+)(.*)\r\n")))
        << loggedIn;
    EXPECT_EQ(cookie[2], "; Path=/; Secure; HttpOnly") << "it only ever travels over HTTPS";
    const std::string session = cookie[1];
    const auto friendCode = [&] {
        return Node(service->game().handle("getPlayer.php", "", session).body)[0]["friend_code"].text();
    };
    const std::string codeBefore = friendCode();
    const std::string smuggled = request("setFriendCode", "Cookie: vantor_session=" + session + "\r\n",
                                         body({{"friend_code", "SMUGGLED"}}));

    for (const std::string spaced : {"Content-Length : ", "Content-Length\t: ", "Content-Length  : "}) {
        Wire wire("127.0.0.1", port);
        ASSERT_TRUE(wire.shakeHands());
        wire.send("POST /android/api7/getPlayer.php HTTP/1.1\r\nHost: 127.0.0.1\r\n" + spaced +
                  std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled);
        const Wire::Heard heard = wire.listen(1500ms);
        EXPECT_THAT(heard.bytes, testing::StartsWith("HTTP/1.1 400")) << spaced;
        EXPECT_EQ(heard.bytes.find("SMUGGLED"), std::string::npos) << spaced;
        EXPECT_TRUE(heard.closed) << spaced;
    }
    EXPECT_EQ(friendCode(), codeBefore);

    // What would have run.
    Wire wire("127.0.0.1", port);
    ASSERT_TRUE(wire.shakeHands());
    wire.send(smuggled);
    EXPECT_THAT(wire.listen(1500ms, "SMUGGLED").bytes, testing::EndsWith("SMUGGLED"));
    EXPECT_EQ(friendCode(), "SMUGGLED");
}

/// How many of the items that a star placed its house holds, whether the number comes quoted or not.
int placedItemsIn(const std::string& house, const std::string& item) {
    int kept = 0;
    for (const std::string& mark : {R"("item_id":")" + item + '"', R"("item_id":)" + item + ','})
        for (std::size_t at = house.find(mark); at != std::string::npos; at = house.find(mark, at + 1))
            ++kept;
    return kept;
}

TEST(Connections, StarsOnKeptConnectionsLoseNothingUnderLoad) {
    const TemporaryFolder folder;
    const std::unique_ptr<Service> service = startService(folder);
    ASSERT_TRUE(service);
    const int port = portOf(*service);
    constexpr int stars = 32;
    constexpr int items = 40;
    std::atomic<int> errors = 0;
    std::atomic<int> kept = 0;
    std::atomic<int> connections = 0;
    std::vector<std::string> ids;
    for (int star = 0; star < stars; ++star)
        ids.push_back(service->game().addStar({.password = "SECRET1234"}));
    {
        std::vector<std::jthread> playing;
        for (const std::string& id : ids)
            playing.emplace_back([&, id] {
                LoopbackClient client("127.0.0.1", port, service->certificateFile());
                const auto expect = [&](const std::string& script, const std::string& content,
                                        std::string_view part) {
                    const std::optional<std::string> reply = client.send(script, content);
                    errors += reply && reply->find(part) != std::string::npos ? 0 : 1;
                    return reply.value_or("");
                };
                expect("login", loginBody(id), R"("login":1)");
                const std::string house = R"({"user_id":")" + id + R"("})";
                for (int item = 0; item < items; ++item) {
                    expect(
                        "setRoomItems",
                        R"([{"x":")" + std::to_string(2 + item % 10) + R"(","y":")" +
                            std::to_string(2 + item / 10) +
                            R"(","level":"2","item_id":"9001","layer_id":"6","rotation":"0","colour":"-1",)"
                            R"("tiTime":"0"}])",
                        "1");
                    expect("getRoomItems", house, "[");
                    expect("getPlayer", "", id);
                    expect("getAllFriends", "", "[");
                }
                kept += placedItemsIn(expect("getRoomItems", house, "["), "9001");
                connections += client.connectionsMade();
            });
    }
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(kept, stars * items);
    EXPECT_EQ(connections, stars);
}

TEST(Connections, StrangersWhoHoldConnectionsKeepANewStarWaitingNoLongerThanHalfASecond) {
    const TemporaryFolder folder;
    const std::unique_ptr<Service> service = startService(folder);
    ASSERT_TRUE(service);
    const int port = portOf(*service);
    std::vector<int> silent;
    for (int address = 1; address <= 20; ++address)
        for (int connection = 0; connection < 50; ++connection)
            silent.push_back(connectFrom("127.0.3." + std::to_string(address), port));
    const Stranger stranger("127.0.4.1", port, 0, 64);
    std::vector<std::unique_ptr<Wire>> drips;
    for (int address = 1; address <= 4; ++address)
        for (int connection = 0; connection < 50; ++connection) {
            drips.push_back(std::make_unique<Wire>("127.0.5." + std::to_string(address), port));
            if (drips.back()->shakeHands())
                drips.back()->send("POST /android/api7/getPlayer.php HTTP/1.1\r\nX-Drip: ");
        }
    std::atomic<bool> stop = false;
    std::jthread dripping([&] {
        while (!stop) {
            for (const auto& drip : drips)
                drip->send("a");
            for (int tick = 0; tick < 20 && !stop; ++tick)
                std::this_thread::sleep_for(100ms);
        }
    });

    LoopbackClient newcomer("127.0.0.3", port, service->certificateFile());
    const auto timed = [&](const std::string& script, const std::string& content) {
        const Clock::time_point start = Clock::now();
        const std::string reply = newcomer.send(script, content).value_or("no reply");
        EXPECT_LT(millisecondsSince(start), 500) << script;
        return reply;
    };
    for (int round = 0; round < 3; ++round) {
        const std::string id = Node(timed(
            "createUser",
            body({{"starname", "Ada"}, {"password", "SECRET1234"}, {"ismale", "0"}})))[0]["user_id"]
                                   .text();
        EXPECT_THAT(timed("login", loginBody(id)), HasSubstr(R"("login":1)"));
        EXPECT_THAT(timed("getPlayer", ""), HasSubstr(id));
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(newcomer.connectionsMade(), 1);
    stop = true;
    for (const int socket : silent)
        if (socket >= 0)
            close(socket);
}

TEST(Connections, NewStarsWithoutPauseKeepNobodyElseWaiting) {
    const TemporaryFolder folder;
    // The real cost of a password, which is what a crowd of new stars spends.
    const std::unique_ptr<Service> service = startService(folder, PasswordCost::normal);
    ASSERT_TRUE(service);
    const int port = portOf(*service);
    const std::filesystem::path& certificate = service->certificateFile();
    LoopbackClient player("127.0.0.1", port, certificate);
    const std::string playerId = service->game().addStar({.password = "SECRET1234"});
    const std::string newStar = body({{"starname", "Ada"}, {"password", "SECRET1234"}, {"ismale", "0"}});

    const struct {
        const char* name;
        int addresses;
    } cases[] = {{"from one address", 1}, {"from four addresses", 4}};
    for (const auto& each : cases) {
        std::atomic<bool> stop = false;
        std::atomic<int> created = 0;
        std::atomic<int> unanswered = 0;
        std::vector<std::jthread> flood;
        const Clock::time_point started = Clock::now();
        for (int address = 1; address <= each.addresses; ++address)
            for (int connection = 0; connection < Front::connectionsPerAddress; ++connection)
                flood.emplace_back([&, source = "127.0.1." + std::to_string(address)] {
                    LoopbackClient client(source, port, certificate);
                    while (!stop) {
                        const std::optional<std::string> reply = client.send("createUser", newStar);
                        unanswered += reply ? 0 : 1;
                        created += reply && reply->find("user_id") != std::string::npos ? 1 : 0;
                    }
                });
        // Past the flood's handshakes and the new stars that its addresses may have this minute, into its
        // steady asking; how the password workers take turns meanwhile is the pool's own test.
        for (int before = -1; before != created && millisecondsSince(started) < 10'000; before = created)
            std::this_thread::sleep_for(500ms);

        const auto timed = [&](LoopbackClient& client, const std::string& script,
                               const std::string& content) {
            return timedReply(client, script, content, each.name);
        };
        for (int round = 0; round < 3; ++round) {
            LoopbackClient newcomer("127.0.0.9", port, certificate);
            // Its handshake shares the processors with the flood's, on a machine that may be busy: what is
            // timed is the replies.
            ASSERT_EQ(newcomer.send("getPlayer"), "not logged in");
            const std::string id = Node(timed(newcomer, "createUser", newStar))[0]["user_id"].text();
            EXPECT_THAT(timed(newcomer, "login", loginBody(id)), HasSubstr(R"("login":1)")) << each.name;
            EXPECT_THAT(timed(newcomer, "getPlayer", ""), HasSubstr(id)) << each.name;
            EXPECT_THAT(timed(player, "login", loginBody(playerId)), HasSubstr(R"("login":1)")) << each.name;
            EXPECT_THAT(timed(player, "getPlayer", ""), HasSubstr(playerId)) << each.name;
        }
        stop = true;
        flood.clear();
        EXPECT_EQ(unanswered, 0) << each.name;
        EXPECT_GT(created, 0) << each.name;
    }
}

TEST(Connections, CrowdsThatHashFromManyAddressesKeepEveryLoginQuick) {
    const TemporaryFolder folder;
    // The real cost of a password, which is what the crowds spend.
    const std::unique_ptr<Service> service = startService(folder, PasswordCost::normal);
    ASSERT_TRUE(service);
    const int port = portOf(*service);
    const std::filesystem::path& certificate = service->certificateFile();
    const std::string guessedAt = service->game().addStar({.password = "SECRET1234"});
    const std::string playerId = service->game().addStar({.password = "SECRET1234"});
    // Both have played from where they are before.
    LoopbackClient owner("127.0.0.2", port, certificate);
    LoopbackClient player("127.0.0.1", port, certificate);
    ASSERT_THAT(owner.send("login", loginBody(guessedAt)), testing::Optional(HasSubstr(R"("login":1)")));
    ASSERT_THAT(player.send("login", loginBody(playerId)), testing::Optional(HasSubstr(R"("login":1)")));

    const struct {
        const char* name;
        int addresses;
        std::string script;
        std::string body;
        /// What a reply that took a hash holds.
        std::string hashed;
        /// At most, within a minute.
        std::function<int(double seconds)> mostHashed;
    } cases[] = {
        {"wrong passwords at one star", 120, "login", loginBody(guessedAt, "WRONG12345"), R"("login":0)",
         [](double seconds) {
             // Each address's first guess, then the few that suspects have in all.
             return 120 + static_cast<int>(PasswordGate::suspectHashesAtOnce +
                                           PasswordGate::suspectHashesPerSecond * seconds);
         }},
        {"new stars", 150, "createUser",
         body({{"starname", "Ada"}, {"password", "SECRET1234"}, {"ismale", "0"}}), "user_id",
         [](double) { return static_cast<int>(PasswordGate::newStarsPerMinute); }},
    };
    for (const auto& each : cases) {
        std::atomic<bool> stop = false;
        std::atomic<int> hashed = 0;
        std::atomic<int> refused = 0;
        std::atomic<int> unanswered = 0;
        std::atomic<int> underWay = 0;
        std::vector<std::jthread> crowd;
        const Clock::time_point started = Clock::now();
        for (int address = 0; address < each.addresses; ++address)
            crowd.emplace_back([&, source = "127.0." + std::to_string(20 + address / 250) + "." +
                                            std::to_string(1 + address % 250)] {
                LoopbackClient client(source, port, certificate);
                for (bool first = true; !stop; first = false) {
                    const std::optional<std::string> reply = client.send(each.script, each.body);
                    unanswered += reply ? 0 : 1;
                    hashed += reply && reply->find(each.hashed) != std::string::npos ? 1 : 0;
                    refused += reply == failureReply ? 1 : 0;
                    underWay += first ? 1 : 0;
                }
            });
        // Past the crowd's handshakes, which share the processors with this test's own players: what is timed
        // is the server's turns. The players keep their connections meanwhile.
        while (underWay < each.addresses && millisecondsSince(started) < 20'000) {
            player.send("getPlayer");
            owner.send("getPlayer");
            std::this_thread::sleep_for(200ms);
        }

        const auto timed = [&](LoopbackClient& client, const std::string& script,
                               const std::string& content) {
            return timedReply(client, script, content, each.name);
        };
        for (int round = 0; round < 20; ++round) {
            EXPECT_THAT(timed(player, "login", loginBody(playerId)), HasSubstr(R"("login":1)")) << each.name;
            EXPECT_THAT(timed(player, "getPlayer", ""), HasSubstr(playerId)) << each.name;
            if (round % 5 == 0) {
                EXPECT_THAT(timed(owner, "login", loginBody(guessedAt)), HasSubstr(R"("login":1)"))
                    << each.name;
            }
            std::this_thread::sleep_for(200ms);
        }
        stop = true;
        crowd.clear();
        EXPECT_EQ(unanswered, 0) << each.name;
        EXPECT_GT(hashed, 0) << each.name;
        EXPECT_LE(hashed, each.mostHashed(std::chrono::duration<double>(Clock::now() - started).count()))
            << each.name;
        EXPECT_GT(refused, 0) << each.name;
    }
    EXPECT_EQ(player.connectionsMade(), 1);
    EXPECT_EQ(owner.connectionsMade(), 1);
}

} // namespace
} // namespace vantor::server::test
