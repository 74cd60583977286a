// A server in a fresh folder on a clock that the test moves, and players who talk to it as the game does.
#pragma once

#include "server/game_server.h"
#include "server/service.h"

#include <cJSON.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace vantor::server::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

inline constexpr double oneHour = 3600;
inline constexpr double oneDay = 24 * oneHour;
/// A midnight in universal time.
inline constexpr double startOfTest = 20'000 * oneDay;

/// A reply, or a part of one. Reading a value as another JSON type than it has fails the test.
class Node {
public:
    explicit Node(const std::string& json);

    Node operator[](const std::string& key) const;
    Node operator[](int index) const;
    int size() const;
    bool isNull() const;
    std::string text() const;
    double number() const;
    Texts keys() const;
    /// The text under the key in every element.
    Texts column(const std::string& key) const;
    /// The element that has the text under the key.
    Node where(const std::string& key, const std::string& value) const;

private:
    explicit Node(std::shared_ptr<const cJSON> node) : node_(std::move(node)) {}

    std::shared_ptr<const cJSON> node_;
};

/// An object whose values are all quoted, as in most of the game's bodies.
std::string body(const std::map<std::string, std::string>& values);
/// A whole star record, with the given changes.
std::string starRecord(std::map<std::string, std::string> changes = {});
std::string loginBody(const std::string& id, const std::string& password = "SECRET1234",
                      const std::string& language = "en", const std::string& version = "5.0");

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    std::filesystem::path path;
};

struct Player {
    std::unique_ptr<GameServer>& server;
    std::string id;
    std::string session;

    /// Scripts are named without their ".php".
    std::string send(const std::string& script, const std::string& content = "");
    Node ask(const std::string& script, const std::string& content = "") {
        return Node(send(script, content));
    }
    Node logIn(const std::string& language = "en");
    Node friendEntry(const std::string& friendId) { return ask("getAllFriends").where("user_id", friendId); }
    Node houseOf(const std::string& owner) { return ask("getRoomItems", body({{"user_id", owner}})); }
    Node songsOf(const std::string& owner) { return ask("getAllSongs", body({{"user_id", owner}})); }
    void befriend(Player& other);
};

/// The HTTPS front on a free loopback port, with the cheap password hash unless told. Throws when it cannot
/// start.
std::unique_ptr<Service> startService(const TemporaryFolder& folder,
                                      PasswordCost passwordCost = PasswordCost::cheapForTests);

/// A good body for every script, in an order in which each of them succeeds for a new star.
std::vector<std::pair<std::string, std::string>> goodRequests(Player& player);

class ServerTest : public testing::Test {
protected:
    ServerTest() { restart(); }

    void restart();
    /// Creates a star and logs it in.
    Player join(const std::string& name);
    /// Every row of every table.
    std::string everythingStored() const;

    TemporaryFolder folder;
    double now = startOfTest;
    std::unique_ptr<GameServer> server;
};

} // namespace vantor::server::test
