/*
 * Worker threads share a set of lines under one mutex, each line holding a queue per address and
 * the order in which the addresses take turns. An address stands in a line's turns exactly once
 * while it has work waiting there; add and serve keep this together.
 */
#include "server/https/fair_pool.h"

#include <algorithm>

namespace vantor::server {

FairPool::FairPool(std::size_t threads, std::size_t mostWaiting, std::size_t lines)
    : lines_(lines), mostWaiting_(mostWaiting) {
    for (std::size_t made = 0; made < threads; ++made)
        threads_.emplace_back([this] { serve(); });
}

FairPool::~FairPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

bool FairPool::hasRoomFor(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const auto found = waitingFrom_.find(address);
    return found == waitingFrom_.end() || found->second < mostWaiting_;
}

// Does not check the limit itself: a caller has to ask hasRoomFor first and let no other add come
// between. A line that does not exist throws.
void FairPool::add(const std::string& address, std::function<void()> work, std::size_t line) {
    {
        const std::lock_guard lock(mutex_);
        Line& chosen = lines_.at(line);
        std::deque<std::function<void()>>& queue = chosen.waiting[address];
        if (queue.empty())
            chosen.turns.push_back(address);
        queue.push_back(std::move(work));
        ++waitingFrom_[address];
    }
    ready_.notify_one();
}

void FairPool::serve() {
    const auto hasWork = [](const Line& line) { return !line.turns.empty(); };
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return stopping_ || std::ranges::any_of(lines_, hasWork); });
            const auto line = std::ranges::find_if(lines_, hasWork);
            if (line == lines_.end())
                return;
            // If A has a1, a2 and a3 waiting and B has b1, the turns A, B give a1, b1, a2, a3, as
            // A goes to the back after each piece.
            const std::string address = std::move(line->turns.front());
            line->turns.pop_front();
            const auto queue = line->waiting.find(address);
            work = std::move(queue->second.front());
            queue->second.pop_front();
            if (queue->second.empty())
                line->waiting.erase(queue);
            else
                line->turns.push_back(address);
            // Counts only work not yet started.
            if (--waitingFrom_[address] == 0)
                waitingFrom_.erase(address);
        }
        work();
    }
}

} // namespace vantor::server
