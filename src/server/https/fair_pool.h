// A few threads that take the addresses with work waiting in turn, so that an address that sends much waits
// behind itself and nobody else.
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
    /// An address may have at most `mostWaiting` pieces of work waiting at once.
    FairPool(std::size_t threads, std::size_t mostWaiting);
    FairPool(const FairPool&) = delete;
    FairPool& operator=(const FairPool&) = delete;
    /// Does the work that waits, then stops.
    ~FairPool();

    bool hasRoomFor(const std::string& address);
    void add(const std::string& address, std::function<void()> work);

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::map<std::string, std::deque<std::function<void()>>> waiting_;
    /// The addresses with work waiting, in the order of their next turns.
    std::deque<std::string> turns_;
    std::size_t mostWaiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace vantor::server
