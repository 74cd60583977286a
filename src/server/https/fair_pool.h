// A few threads that take the addresses with work waiting in turn, so that an address that sends much waits
// behind itself and nobody else; and work in an earlier line before any in a later one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantor::server {

class FairPool {
public:
    /// An address may have at most `mostWaiting` pieces of work waiting at once, in all the lines together.
    FairPool(std::size_t threads, std::size_t mostWaiting, std::size_t lines = 1);
    FairPool(const FairPool&) = delete;
    FairPool& operator=(const FairPool&) = delete;
    /// Does the work that waits, then stops.
    ~FairPool();

    bool hasRoomFor(const std::string& address);
    void add(const std::string& address, std::function<void()> work, std::size_t line = 0);

private:
    struct Line {
        std::map<std::string, std::deque<std::function<void()>>> waiting;
        /// The addresses with work waiting, in the order of their next turns.
        std::deque<std::string> turns;
    };

    void serve();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<Line> lines_;
    std::map<std::string, std::size_t> waitingFrom_;
    std::size_t mostWaiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace vantor::server
