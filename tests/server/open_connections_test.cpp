#include "server/https/open_connections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantor::server::test {
namespace {

using namespace std::chrono_literals;
using Clock = OpenConnections::Clock;

/// Connections opened a second apart, with what the system saw on each that the library did not tell.
class Crowd {
public:
    Crowd()
        : open_([this](int socket) {
              return received_.contains(socket) ? std::optional(received_[socket]) : std::nullopt;
          }) {}

    int open(const std::string& address) {
        open_.opened(address, ++lastSocket_, now_);
        now_ += 1s;
        return lastSocket_;
    }
    void hear(int socket, bool answering = false) {
        open_.heard(socket, now_, answering);
        now_ += 1s;
    }
    /// Bytes that only the system has seen, such as a handshake's.
    void receive(int socket) {
        received_[socket] = now_;
        now_ += 1s;
    }
    /// The connections closed, in turn, to let newcomers from the address in.
    std::vector<int> makeRoomFor(const std::string& address, int times) {
        std::vector<int> closed;
        for (int time = 0; time < times; ++time)
            if (const auto closing = open_.makeRoomFor(address))
                closed.push_back(closing->socket);
        return closed;
    }

    OpenConnections open_;

private:
    Clock::time_point now_ = Clock::now();
    int lastSocket_ = 100;
    std::map<int, Clock::time_point> received_;
};

TEST(OpenConnections, AmongAddressesThatHoldAsManyTheConnectionSilentLongestGoesFirst) {
    Crowd crowd;
    const int honest = crowd.open("127.0.0.1");
    const int later = crowd.open("127.0.0.9");
    const int waiting = crowd.open("127.0.0.5");
    const int handshaking = crowd.open("127.0.0.3");
    const int silent = crowd.open("127.0.0.7");
    crowd.receive(handshaking);
    crowd.hear(honest);
    crowd.hear(waiting, true);
    // Not by the address's text, and the one being answered last, however long it has waited.
    EXPECT_THAT(crowd.makeRoomFor("10.0.0.1", 5),
                testing::ElementsAre(later, silent, handshaking, honest, waiting));
    EXPECT_EQ(crowd.open_.size(), 0U);
}

TEST(OpenConnections, TheAddressThatHoldsTheMostGivesOneUpAndNoneMakesRoomForItself) {
    Crowd crowd;
    const int first = crowd.open("127.0.0.2");
    const int second = crowd.open("127.0.0.2");
    const int alone = crowd.open("127.0.0.1");
    crowd.hear(first);
    EXPECT_THAT(crowd.makeRoomFor("127.0.0.2", 1), testing::IsEmpty());
    EXPECT_THAT(crowd.makeRoomFor("127.0.0.1", 1), testing::ElementsAre(second));
    // Now both hold one.
    EXPECT_THAT(crowd.makeRoomFor("127.0.0.1", 1), testing::IsEmpty());
    EXPECT_THAT(crowd.makeRoomFor("10.0.0.1", 2), testing::ElementsAre(alone, first));

    const int reused = crowd.open("127.0.0.4");
    crowd.open_.closed("127.0.0.8", reused);
    EXPECT_EQ(crowd.open_.size(), 1U) << "a socket's number, closed and given to another address";
    crowd.open_.closed("127.0.0.4", reused);
    EXPECT_EQ(crowd.open_.size(), 0U);
}

} // namespace
} // namespace vantor::server::test
