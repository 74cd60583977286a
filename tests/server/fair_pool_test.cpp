/*
 * Both tests block the pool's one thread with a first task, line up more tasks behind it, then
 * release it and compare the order in which they ran. The order is read after the pool's block has
 * ended, so the tests count on the destructor to finish what still waits.
 */
#include "server/https/fair_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>

namespace vantor::server::test {
namespace {

TEST(FairPool, AddressesTakeTurnsAndEachHasABoundedShare) {
    std::vector<std::string> order;
    std::latch started(1);
    std::latch release(1);
    {
        FairPool pool(1, 3);
        // Holds the one thread while the others line up.
        pool.add("a", [&] {
            started.count_down();
            release.wait();
        });
        // Once the first task is running it no longer counts as waiting, so "a" can still line up
        // three more.
        started.wait();
        for (const char* address : {"a", "a", "a", "b", "c", "b"})
            if (pool.hasRoomFor(address))
                pool.add(address, [&order, address] { order.emplace_back(address); });
        EXPECT_FALSE(pool.hasRoomFor("a"));
        EXPECT_TRUE(pool.hasRoomFor("b"));
        release.count_down();
    }
    EXPECT_THAT(order, testing::ElementsAre("a", "b", "c", "a", "b", "a"));
}

TEST(FairPool, AnEarlierLineGoesFirstAndAnAddressHasOneShareInAll) {
    std::vector<std::string> order;
    std::latch started(1);
    std::latch release(1);
    {
        FairPool pool(1, 2, 2);
        pool.add("a", [&] {
            started.count_down();
            release.wait();
        });
        started.wait();
        for (const auto& [address, line] :
             {std::pair{"guess", 1}, {"guess", 1}, {"guess", 0}, {"b", 1}, {"c", 0}, {"d", 0}, {"c", 0}})
            if (pool.hasRoomFor(address))
                pool.add(
                    address, [&order, address, line] { order.push_back(address + std::to_string(line)); },
                    static_cast<std::size_t>(line));
        release.count_down();
    }
    EXPECT_THAT(order, testing::ElementsAre("c0", "d0", "c0", "guess1", "b1", "guess1"));
}

} // namespace
} // namespace vantor::server::test
