// Work that runs a fixed time after it is given, in the order given, on a thread of its own.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vantor::server {

class Delayed {
public:
    explicit Delayed(std::chrono::milliseconds delay);
    Delayed(const Delayed&) = delete;
    Delayed& operator=(const Delayed&) = delete;
    /// Runs what waits at once, then stops.
    ~Delayed();

    void add(std::function<void()> work);

private:
    using Clock = std::chrono::steady_clock;

    void serve();

    std::chrono::milliseconds delay_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<Clock::time_point, std::function<void()>>> waiting_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace vantor::server
