/*
 * Posts requests on a worker thread and hands the replies back to the thread that sent them. A
 * request waits in a queue until the worker takes it, travels over the one curl handle and ends as
 * a single reply, good or failed, in the order of sending. The mutex guards both queues, and one
 * condition variable announces a change in either. Stopping interrupts the transfer under way and
 * leaves the queued requests unsent.
 */
#include "desktop/http_client.h"

#include "engine/log.h"

#include <curl/curl.h>

#include <utility>

namespace vantor::desktop {
namespace {

constexpr const char* failureReply = "Failure";
constexpr size_t longestReply = size_t{16} << 20;
constexpr long connectTimeoutSeconds = 8;
// The game's server drops a connection after 5 idle seconds. Reusing one near that moment can lose the
// request on the way, so a connection idle for this long is not reused.
constexpr long reuseWithinSeconds = 3;
constexpr int longestPollMs = 1000;

// Returning a count other than `length` makes curl break off the transfer, so a reply that grows
// past 16 MiB becomes a failed request and does not fill the memory.
size_t appendToReply(char* data, size_t, size_t length, void* reply) {
    return static_cast<std::string*>(reply)->append(data, length).size() <= longestReply ? length : 0;
}

bool isOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return false;
    const std::string name = host;
    curl_free(host);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

} // namespace

/// One curl handle, which keeps the session's cookie and the open connection from request to request.
class HttpClient::Connection {
public:
    explicit Connection(const Settings& settings) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        easy_ = curl_easy_init();
        // A header with nothing after its colon is one that curl leaves out. Otherwise it may hold
        // back a larger body until the server agrees to take it.
        for (const char* header : {"Content-Type: application/json", "Expect:"})
            headers_ = curl_slist_append(headers_, header);

        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_COOKIEFILE, ""); // cookies on, in memory only
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        curl_easy_setopt(easy_, CURLOPT_MAXAGE_CONN, reuseWithinSeconds);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, appendToReply);
        if (!settings.caFile.empty()) {
            curl_easy_setopt(easy_, CURLOPT_CAINFO, settings.caFile.c_str());
            // Without this, curl could also accept the certificates in its default folder.
            curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
        curl_global_cleanup();
    }

    std::string post(const Request& request, const std::stop_token& stop) {
        std::string reply;
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        // The handle keeps its options between requests, so the proxy is set each time, lest the
        // choice for one address carry over to the next.
        curl_easy_setopt(easy_, CURLOPT_PROXY, isOnThisMachine(request.url) ? "" : nullptr);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // curl does not copy the body, so `request` must outlive both transfers.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply);

        CURLcode result = transfer(stop);
        if (diedOnAnOldConnection(result, reply) && !stop.stop_requested()) {
            // A server may let an idle connection go just as a request sets out on it. The request goes
            // once more, on a new connection.
            curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
            result = transfer(stop);
            curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 0L);
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Redirects are not followed, so 204 passes (204 / 100 is 2) and 302 is a failure.
        if (result == CURLE_OK && status / 100 == 2)
            return reply;
        logLine("%s failed: %s (status %ld)", request.url, curl_easy_strerror(result), status);
        return failureReply;
    }

private:
    /// Only a request that could not be sent whole: one that the server may have read must not go twice.
    bool diedOnAnOldConnection(CURLcode result, const std::string& reply) const {
        long connections = 0;
        curl_easy_getinfo(easy_, CURLINFO_NUM_CONNECTS, &connections);
        return result == CURLE_SEND_ERROR && connections == 0 && reply.empty();
    }

    /// Like curl_easy_perform, but it can be interrupted.
    CURLcode transfer(const std::stop_token& stop) {
        // Runs at once if the stop has already come. A wakeup sent just before the poll still ends
        // that poll, so no stop is slept through.
        const std::stop_callback interrupt(stop, [this] { curl_multi_wakeup(multi_); });
        curl_multi_add_handle(multi_, easy_);
        int running = 0;
        while (curl_multi_perform(multi_, &running) == CURLM_OK && running > 0 && !stop.stop_requested())
            curl_multi_poll(multi_, nullptr, 0, longestPollMs, nullptr);

        int further = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi_, &further);
        // An interrupted transfer leaves no message, and this result, not being CURLE_OK, turns it
        // into a failed reply.
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi_, easy_);
        return result;
    }

    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
};

HttpClient::HttpClient(const Settings& settings)
    : connection_(std::make_unique<Connection>(settings)),
      worker_([this](const std::stop_token& stop) { work(stop); }) {}

// Defined here, where Connection is complete. The jthread goes first: it asks the worker to stop,
// then joins it while everything the worker uses still exists.
HttpClient::~HttpClient() = default;

void HttpClient::send(Request request) {
    // The worker never touches this count and no lock guards it here, so send, takeReplies and
    // isBusy belong on one thread.
    ++outstanding_;
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

std::vector<HttpClient::Reply> HttpClient::takeReplies(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    // The default deadline is long past, so such a call returns at once with what there is.
    changed_.wait_until(lock, deadline, [this] { return !replies_.empty(); });
    outstanding_ -= static_cast<int>(replies_.size());
    return std::exchange(replies_, {});
}

void HttpClient::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also gives true when a stop comes while requests are queued, hence the second test.
    while (changed_.wait(lock, stop, [this] { return !requests_.empty(); }) && !stop.stop_requested()) {
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        // Unlocked for the transfer, so that send and takeReplies need not wait for the network.
        lock.unlock();
        Reply reply{request.id, connection_->post(request, stop)};
        lock.lock();
        replies_.push_back(std::move(reply));
        changed_.notify_all();
    }
}

} // namespace vantor::desktop
