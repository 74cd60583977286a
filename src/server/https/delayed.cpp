/*
 * One thread sleeps until the front entry of a queue, which it shares with the callers of add
 * under a mutex, falls due, and runs it with the mutex released.
 */
#include "server/https/delayed.h"

namespace vantor::server {

Delayed::Delayed(std::chrono::milliseconds delay) : delay_(delay), thread_([this] { serve(); }) {}

Delayed::~Delayed() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void Delayed::add(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace_back(Clock::now() + delay_, std::move(work));
    }
    changed_.notify_one();
}

void Delayed::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (waiting_.empty()) {
            if (stopping_)
                return;
            changed_.wait(lock);
            continue;
        }
        // The delay is the same for every entry and the time is taken under the lock, so the front
        // is due first. Being woken for a newer entry only repeats this check.
        if (!stopping_ && Clock::now() < waiting_.front().first) {
            changed_.wait_until(lock, waiting_.front().first);
            continue;
        }
        std::function<void()> work = std::move(waiting_.front().second);
        waiting_.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

} // namespace vantor::server
