#include "server/https/front.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace vantor::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* scriptPattern = R"(/android/api7/(\w{1,40}\.php))";
constexpr std::string_view cookiePrefix = "vantor_session=";
constexpr int httpOk = 200;

/// A phone on a poor network still shakes hands in a second or two.
constexpr FrontClock::duration handshakeLimit = 3s;
/// Above the three seconds for which the game's own client reuses an idle connection.
constexpr FrontClock::duration idleLimit = 5s;
/// From a request's first byte to its last, and for the client to take the reply.
constexpr FrontClock::duration requestLimit = 5s;
constexpr std::size_t requestsPerConnection = 100'000;
/// Workers never wait for a client, and the scripts take turns on the database: a few are enough, and more
/// would only make a request's place in the line less fair.
constexpr std::size_t workerCount = 4;
/// A chunked body takes more bytes than its length.
constexpr std::size_t requestAllowance = maxHeadBytes + 2 * maxBodyBytes;
constexpr FrontClock::duration sweepInterval = 100ms;
/// When the process has no descriptor left, waiting lets some connections end.
constexpr FrontClock::duration acceptPause = 100ms;
/// Accepted at a time, so that a crowd at the door does not hold up the connections inside.
constexpr int acceptsPerTurn = 64;

std::string sessionOf(const httplib::Request& request) {
    std::istringstream cookies(request.get_header_value("Cookie"));
    for (std::string cookie; std::getline(cookies >> std::ws, cookie, ';');)
        if (cookie.starts_with(cookiePrefix))
            return cookie.substr(cookiePrefix.size());
    return {};
}

void say(httplib::Response& response, std::string_view text) {
    // The library would compress a text type, which takes longer than any script.
    response.set_content(text.data(), text.size(), "application/octet-stream");
}

void answer(GameServer& game, const httplib::Request& request, std::string_view body,
            httplib::Response& response) {
    const std::string session = sessionOf(request);
    const Reply reply = game.handle(request.matches[1].str(), body, session);
    if (reply.session != session)
        response.set_header("Set-Cookie", std::string(cookiePrefix) + reply.session + "; Path=/; HttpOnly");
    say(response, reply.body);
}

/// Reads the body as it is, whatever type the client gave it, and within the limit even when it is chunked.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= maxBodyBytes;
    };
    if (request.is_multipart_form_data() || !read(append))
        return std::nullopt;
    return body;
}

void addRoutes(httplib::Server& http, GameServer& game) {
    http.Get(scriptPattern, [&game](const httplib::Request& request, httplib::Response& response) {
        answer(game, request, "", response);
    });
    http.Post(scriptPattern, [&game](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        if (const auto body = readBody(request, read)) {
            answer(game, request, *body, response);
        } else {
            response.status = httpOk;
            say(response, failureReply);
        }
    });
    http.set_error_handler(
        [](const httplib::Request&, httplib::Response& response) { say(response, failureReply); });
}

SSL_CTX* tlsFor(const Endpoint& endpoint) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) &&
        SSL_CTX_use_certificate_chain_file(context, endpoint.certificateFile.c_str()) == 1 &&
        SSL_CTX_use_PrivateKey_file(context, endpoint.keyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
        SSL_CTX_check_private_key(context) == 1) {
        SSL_CTX_set_options(context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
        // An idle connection keeps no buffers, and a write that must wait may be retried from a copy.
        SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        return context;
    }
    SSL_CTX_free(context);
    throw std::runtime_error("cannot use the certificate " + endpoint.certificateFile.string() +
                             " with the key " + endpoint.keyFile.string());
}

/// A restart may take the port back at once, but a second server may not.
int listenOn(const Endpoint& endpoint, int& port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV,
                         .ai_family = AF_UNSPEC,
                         .ai_socktype = SOCK_STREAM,
                         .ai_protocol = 0,
                         .ai_addrlen = 0,
                         .ai_addr = nullptr,
                         .ai_canonname = nullptr,
                         .ai_next = nullptr};
    addrinfo* found = nullptr;
    if (getaddrinfo(endpoint.address.c_str(), std::to_string(endpoint.port).c_str(), &hints, &found) != 0)
        return -1;
    int listener = -1;
    for (const addrinfo* each = found; each && listener < 0; each = each->ai_next) {
        listener = socket(each->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, each->ai_protocol);
        const int on = 1;
        if (listener >= 0 &&
            (setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
             bind(listener, each->ai_addr, each->ai_addrlen) != 0 || ::listen(listener, SOMAXCONN) != 0)) {
            close(listener);
            listener = -1;
        }
    }
    freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (listener >= 0 && getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length) == 0)
        port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                 : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    return listener;
}

std::string addressOf(const sockaddr_storage& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes =
        address.ss_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
            : &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    return inet_ntop(address.ss_family, bytes, text.data(), text.size()) ? text.data() : "";
}

void control(int events, int operation, int socket, std::uint32_t wanted) {
    epoll_event event{.events = wanted, .data = {.fd = socket}};
    epoll_ctl(events, operation, socket, &event);
}

std::uint32_t wantedBy(const Connection& connection) {
    return connection.wantsToWrite() ? EPOLLOUT : EPOLLIN;
}

/// A write to a client that has gone must fail, not end the process; threads started meanwhile inherit it.
class NoBrokenPipes {
public:
    NoBrokenPipes() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &before_);
    }
    NoBrokenPipes(const NoBrokenPipes&) = delete;
    NoBrokenPipes& operator=(const NoBrokenPipes&) = delete;
    ~NoBrokenPipes() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

private:
    sigset_t before_{};
};

} // namespace

/// The library's request reading, routing and replies, on a connection that the front hands it.
class Router : public httplib::Server {
public:
    explicit Router(GameServer& game) {
        set_keep_alive_max_count(requestsPerConnection);
        set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(idleLimit).count());
        set_payload_max_length(maxBodyBytes);
        addRoutes(*this, game);
    }

    /// False when the connection has to close.
    bool answer(httplib::Stream& stream, bool last) {
        bool closed = false;
        return process_request(stream, last, closed, {}) && !closed && !last;
    }
};

Front::Front(GameServer& game, const Endpoint& endpoint)
    : router_(std::make_unique<Router>(game)), tls_(tlsFor(endpoint)) {
    listener_ = listenOn(endpoint, port_);
    events_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (listener_ < 0 || events_ < 0 || wake_ < 0) {
        for (const int each : {listener_, events_, wake_})
            if (each >= 0)
                close(each);
        SSL_CTX_free(tls_);
        throw std::runtime_error("cannot listen on " + endpoint.address + ", port " +
                                 std::to_string(endpoint.port));
    }
    control(events_, EPOLL_CTL_ADD, wake_, EPOLLIN);
    listen(true);

    const NoBrokenPipes noBrokenPipes;
    workers_ = std::make_unique<httplib::ThreadPool>(workerCount);
    thread_ = std::thread([this] { loop(); });
}

Front::~Front() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    eventfd_write(wake_, 1);
    thread_.join();
    workers_->shutdown();
    waiting_.clear();
    returned_.clear();
    for (const int each : {listener_, events_, wake_})
        close(each);
    SSL_CTX_free(tls_);
}

void Front::loop() {
    std::array<epoll_event, 256> ready{};
    FrontClock::time_point nextSweep = FrontClock::now() + sweepInterval;
    for (;;) {
        const int count =
            epoll_wait(events_, ready.data(), static_cast<int>(ready.size()),
                       std::chrono::duration_cast<std::chrono::milliseconds>(sweepInterval).count());
        for (int index = 0; index < count; ++index) {
            const int socket = ready[static_cast<std::size_t>(index)].data.fd;
            if (socket == listener_) {
                accept();
            } else if (socket == wake_) {
                eventfd_t ignored = 0;
                eventfd_read(wake_, &ignored);
                const std::lock_guard lock(mutex_);
                if (stopping_)
                    return;
            } else {
                progress(socket);
            }
        }
        takeReturned();
        const FrontClock::time_point now = FrontClock::now();
        if (!listening_ && now >= acceptAgainAt_)
            listen(true);
        if (now >= nextSweep) {
            closeLate();
            nextSweep = now + sweepInterval;
        }
    }
}

void Front::listen(bool on) {
    control(events_, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, listener_, EPOLLIN);
    listening_ = on;
}

void Front::accept() {
    for (int turn = 0; turn < acceptsPerTurn; ++turn) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int socket =
            accept4(listener_, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                listen(false);
                acceptAgainAt_ = FrontClock::now() + acceptPause;
            }
            return;
        }
        std::string peer = addressOf(address);
        int& open = perAddress_[peer];
        if (open >= connectionsPerAddress) {
            close(socket);
            continue;
        }
        ++open;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto connection = std::make_unique<Connection>(tls_, socket, std::move(peer));
        connection->deadline = FrontClock::now() + handshakeLimit;
        watch(std::move(connection));
    }
}

void Front::watch(std::unique_ptr<Connection> connection) {
    const int socket = connection->socket();
    control(events_, EPOLL_CTL_ADD, socket, wantedBy(*connection));
    waiting_.emplace(socket, std::move(connection));
}

void Front::progress(int socket) {
    const auto found = waiting_.find(socket);
    if (found == waiting_.end())
        return;
    Connection& connection = *found->second;
    const bool wasShakingHands = connection.isShakingHands();
    const std::uint32_t wanted = wantedBy(connection);
    switch (connection.advance()) {
    case Connection::Progress::waiting:
        if (wasShakingHands && !connection.isShakingHands())
            connection.deadline = FrontClock::now() + idleLimit;
        if (!connection.isShakingHands() && connection.hasBegunRequest() && !connection.timingRequest) {
            connection.timingRequest = true;
            connection.deadline = FrontClock::now() + requestLimit;
        }
        if (wantedBy(connection) != wanted)
            control(events_, EPOLL_CTL_MOD, socket, wantedBy(connection));
        return;
    case Connection::Progress::ready: {
        std::unique_ptr<Connection> owned = std::move(found->second);
        waiting_.erase(found);
        control(events_, EPOLL_CTL_DEL, socket, 0);
        // The pool takes copyable work only; the worker owns the connection again at once.
        workers_->enqueue([this, raw = owned.release()] { answer(std::unique_ptr<Connection>(raw)); });
        return;
    }
    case Connection::Progress::finished: forget(socket); return;
    }
}

void Front::forget(int socket) {
    const auto found = waiting_.find(socket);
    control(events_, EPOLL_CTL_DEL, socket, 0);
    let(std::move(found->second));
    waiting_.erase(found);
}

void Front::let(std::unique_ptr<Connection> connection) {
    const auto counted = perAddress_.find(connection->peer());
    if (--counted->second == 0)
        perAddress_.erase(counted);
}

void Front::closeLate() {
    const FrontClock::time_point now = FrontClock::now();
    std::vector<int> late;
    for (const auto& [socket, connection] : waiting_)
        if (connection->deadline <= now)
            late.push_back(socket);
    for (const int socket : late)
        forget(socket);
}

void Front::takeReturned() {
    std::vector<std::pair<std::unique_ptr<Connection>, bool>> returned;
    {
        const std::lock_guard lock(mutex_);
        returned.swap(returned_);
    }
    for (auto& [connection, goesOn] : returned) {
        if (!goesOn && !connection->wantsToWrite()) {
            let(std::move(connection));
            continue;
        }
        connection->closesAfterReply = !goesOn;
        connection->deadline = FrontClock::now() + (connection->wantsToWrite() ? requestLimit : idleLimit);
        connection->timingRequest = false;
        const int socket = connection->socket();
        watch(std::move(connection));
        // The next request may have come with the last one.
        progress(socket);
    }
}

void Front::answer(std::unique_ptr<Connection> connection) {
    ConnectionStream stream(*connection, requestAllowance);
    const bool last = ++connection->requestsAnswered >= requestsPerConnection;
    const bool goesOn = router_->answer(stream, last) && !stream.failed();
    const std::lock_guard lock(mutex_);
    if (stopping_) {
        // Closed here, since the loop has stopped.
        const std::unique_ptr<Connection> closing = std::move(connection);
        return;
    }
    returned_.emplace_back(std::move(connection), goesOn);
    eventfd_write(wake_, 1);
}

} // namespace vantor::server
