// Sends requests one after another on a thread of its own, and keeps the replies for the game's thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vantor::desktop {

class HttpClient {
public:
    struct Settings {
        /// The only certificates to trust. Empty for the system's.
        std::filesystem::path caFile;
        std::chrono::milliseconds timeout = std::chrono::seconds(20);
    };
    struct Request {
        int id = 0;
        std::string url;
        std::string body;
    };
    struct Reply {
        int id = 0;
        /// "Failure" when no good answer came.
        std::string body;
    };

    explicit HttpClient(const Settings& settings);
    /// Abandons what is under way, without waiting for it.
    ~HttpClient();

    void send(Request request);
    /// Whether a request has been sent whose reply has not been taken.
    bool isBusy() const { return outstanding_ > 0; }
    /// Gives the replies that have come, waiting until `deadline` if there are none.
    std::vector<Reply> takeReplies(std::chrono::steady_clock::time_point deadline = {});

private:
    class Connection;

    void work(const std::stop_token& stop);

    std::unique_ptr<Connection> connection_;
    int outstanding_ = 0;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Request> requests_;
    std::vector<Reply> replies_;
    std::jthread worker_; // last, so that it stops before the rest goes
};

} // namespace vantor::desktop
