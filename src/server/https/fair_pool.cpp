#include "server/https/fair_pool.h"

namespace vantor::server {

FairPool::FairPool(std::size_t threads, std::size_t mostWaiting) : mostWaiting_(mostWaiting) {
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
    const auto found = waiting_.find(address);
    return found == waiting_.end() || found->second.size() < mostWaiting_;
}

void FairPool::add(const std::string& address, std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        std::deque<std::function<void()>>& queue = waiting_[address];
        if (queue.empty())
            turns_.push_back(address);
        queue.push_back(std::move(work));
    }
    ready_.notify_one();
}

void FairPool::serve() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
            if (turns_.empty())
                return;
            const std::string address = std::move(turns_.front());
            turns_.pop_front();
            const auto queue = waiting_.find(address);
            work = std::move(queue->second.front());
            queue->second.pop_front();
            if (queue->second.empty())
                waiting_.erase(queue);
            else
                turns_.push_back(address);
        }
        work();
    }
}

} // namespace vantor::server
