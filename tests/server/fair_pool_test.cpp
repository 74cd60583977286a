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

} // namespace
} // namespace vantor::server::test
