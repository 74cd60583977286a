#include "server/https/front.h"

#include "server/support/body.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

namespace vantor::server {
namespace {

constexpr std::string_view scriptPrefix = "/android/api7/";
constexpr std::string_view cookiePrefix = "vantor_session=";

/// Between requests, in a handshake or in the middle of a request: above the three seconds for which the
/// game's own client reuses an idle connection.
constexpr unsigned int silenceSeconds = 5;
/// The head of a request, the library's buffers and what it keeps of the headers, for each connection.
constexpr std::size_t memoryPerConnection = 8 * 1024;
/// A body a little longer than the scripts take is read to its end, for a reply that the client will wait
/// for; one longer still is not read at all, and its connection ends.
constexpr std::size_t mostRead = maxBodyBytes + 16 * 1024;
/// The library's threads only shake hands and move bytes; the scripts take turns on the database, so a few
/// workers are enough, and more would only make a request's place in the line less fair.
constexpr unsigned int networkThreads = 4;
constexpr std::size_t scriptWorkers = 4;
constexpr std::size_t passwordWorkers = 2;
/// Each connection has one request in hand at most, so the connections of an address already bound these.
constexpr std::size_t scriptsWaitingPerAddress = Front::connectionsPerAddress;
/// Logins from one address beyond these are told `Failure`, which the game tries again later, rather than
/// waiting for seconds behind their own. A household behind one router may start together.
constexpr std::size_t passwordsWaitingPerAddress = 32;
constexpr std::string_view newStarScript = "createUser.php";
constexpr std::string_view loginScript = "login.php";
constexpr std::chrono::milliseconds refusalDelay{1000};
/// In this version of the library, this level of its discipline refuses, with 400 and a close, a header
/// whose name a space or a tab follows before the colon: at the default it kept `Content-Length : 5` as a
/// header of another name, read no body, and ran the bytes meant as the body as a request of their own. Its
/// header names no other effect of the level; the connection tests hold the cases that matter.
constexpr int clientDiscipline = -1;
/// Descriptors kept back for the database, the certificate and the library's own.
constexpr rlim_t descriptorsKept = 128;

/// One request, from its first line to its reply.
struct Exchange {
    int socket = -1;
    /// Whether the path names a NUL, at which the library would cut the script's name short.
    bool pathHasNul = false;
    bool begun = false;
    std::string address;
    std::string script;
    std::string session;
    /// The star that a login names, and the line of the password workers that it waited in.
    std::int64_t star = 0;
    std::size_t line = 0;
    std::string body;
    std::size_t received = 0;
    std::optional<Reply> reply;
};

std::string sessionOf(MHD_Connection* connection) {
    const char* header = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_COOKIE);
    std::istringstream cookies(header ? header : "");
    for (std::string cookie; std::getline(cookies >> std::ws, cookie, ';');)
        if (cookie.starts_with(cookiePrefix))
            return cookie.substr(cookiePrefix.size());
    return {};
}

bool sameWord(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](char a, char b) { return std::tolower(a) == b; });
}

/// How the headers say that the body comes. The library reads one framing; a head that allows another
/// reading, which a proxy in between might take, is refused and its connection closed.
struct Framing {
    int lengths = 0;
    int encodings = 0;
    bool chunkedOnly = true;
    bool hasNul = false;

    static MHD_Result note(void* to, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
                           std::size_t valueSize) {
        Framing& framing = *static_cast<Framing*>(to);
        const std::string_view name(key, keySize);
        const std::string_view text(value, valueSize);
        framing.hasNul |=
            name.find('\0') != std::string_view::npos || text.find('\0') != std::string_view::npos;
        if (sameWord(name, "content-length"))
            ++framing.lengths;
        if (sameWord(name, "transfer-encoding")) {
            ++framing.encodings;
            framing.chunkedOnly &= sameWord(text, "chunked");
        }
        return MHD_YES;
    }

    bool isSound() const { return !hasNul && lengths + encodings <= 1 && chunkedOnly; }
};

/// Before it is unescaped: "%00" is the only way to write a NUL that the library lets through.
bool pathHasNul(std::string_view uri) {
    return uri.substr(0, uri.find('?')).find("%00") != std::string_view::npos;
}

/// The script's file name, such as "login.php", or nothing for any other address.
std::optional<std::string> scriptOf(std::string_view url) {
    static const std::regex name(R"(\w{1,40}\.php)");
    if (!url.starts_with(scriptPrefix))
        return std::nullopt;
    std::string script(url.substr(scriptPrefix.size()));
    if (!std::regex_match(script, name))
        return std::nullopt;
    return script;
}

/// The star that a login's body names, or 0.
std::int64_t starNamedIn(std::string_view body) {
    try {
        return Fields::parse(body).starId("user_id");
    } catch (const std::exception&) {
        return 0;
    }
}

/// The library has refused a length that is not a number by now.
std::size_t announcedLength(MHD_Connection* connection) {
    const char* header =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    return header ? std::strtoull(header, nullptr, 10) : 0;
}

MHD_Result say(MHD_Connection* connection, unsigned int status, std::string_view text, bool closes = false,
               const std::string& cookie = "") {
    MHD_Response* response =
        MHD_create_response_from_buffer(text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    if (!cookie.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_SET_COOKIE, cookie.c_str());
    if (closes)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

int socketOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    return socket ? socket->connect_fd : -1;
}

/// The system's own count, which takes in the bytes of a handshake or of half a head.
std::optional<OpenConnections::Clock::time_point> lastReceived(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return std::nullopt;
    return OpenConnections::Clock::now() - std::chrono::milliseconds(info.tcpi_last_data_recv);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
        listener = socket(each->ai_family, SOCK_STREAM | SOCK_CLOEXEC, each->ai_protocol);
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

std::string addressOf(const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (!address)
        return {};
    const void* bytes =
        address->sa_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr)
            : &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    return inet_ntop(address->sa_family, bytes, text.data(), text.size()) ? text.data() : "";
}

/// As many as the system allows this process, which is often far more than it starts with.
rlim_t raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur;
}

} // namespace

struct Front::Calls {
    static MHD_Result admit(void* front, const sockaddr* address, socklen_t) {
        return static_cast<Front*>(front)->admit(addressOf(address)) ? MHD_YES : MHD_NO;
    }

    static void notify(void* to, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        Front& front = *static_cast<Front*>(to);
        const int socket = socketOf(connection);
        const MHD_ConnectionInfo* client =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        if (socket < 0 || !client)
            return;
        const std::string address = addressOf(client->client_addr);
        const std::lock_guard lock(front.mutex_);
        if (code == MHD_CONNECTION_NOTIFY_STARTED)
            front.open_.opened(address, socket, OpenConnections::Clock::now());
        else
            front.open_.closed(address, socket);
    }

    /// Which line the next login from the address for the star waits in.
    static void noteLogin(Front& front, const Exchange& exchange) {
        if (exchange.script != loginScript || !exchange.reply)
            return;
        using enum PasswordGate::Outcome;
        const PasswordGate::Outcome outcome = exchange.reply->session != exchange.session ? loggedIn
                                              : exchange.reply->wrongPassword             ? wrongPassword
                                                                                          : neither;
        const std::lock_guard lock(front.mutex_);
        front.passwordGate_.answered(exchange.address, exchange.star,
                                     static_cast<PasswordGate::Line>(exchange.line), outcome,
                                     PasswordGate::Clock::now());
    }

    static void heard(Front& front, const Exchange& exchange, bool answering = false) {
        const std::lock_guard lock(front.mutex_);
        front.open_.heard(exchange.socket, OpenConnections::Clock::now(), answering);
    }

    /// The request's first line has come, as it was sent.
    static void* started(void* front, const char* uri, MHD_Connection* connection) {
        auto* exchange = new Exchange{.socket = socketOf(connection), .pathHasNul = pathHasNul(uri)};
        heard(*static_cast<Front*>(front), *exchange);
        return exchange;
    }

    static void completed(void* front, MHD_Connection*, void** exchange, MHD_RequestTerminationCode) {
        const std::unique_ptr<Exchange> ended(static_cast<Exchange*>(std::exchange(*exchange, nullptr)));
        if (ended)
            heard(*static_cast<Front*>(front), *ended);
    }

    static MHD_Result answer(void* to, MHD_Connection* connection, const char* url, const char* method,
                             const char*, const char* upload, std::size_t* uploadSize, void** context) {
        Front& front = *static_cast<Front*>(to);
        auto* exchange = static_cast<Exchange*>(*context);
        if (*uploadSize > 0 || !exchange->begun)
            heard(front, *exchange);
        if (!exchange->begun)
            return begin(connection, url, method, *exchange);
        if (*uploadSize > 0) {
            exchange->received += *uploadSize;
            if (exchange->received > mostRead)
                return MHD_NO;
            if (exchange->received <= maxBodyBytes)
                exchange->body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        if (exchange->received > maxBodyBytes)
            return say(connection, MHD_HTTP_OK, failureReply);
        if (exchange->reply) {
            const Reply& reply = *exchange->reply;
            const std::string cookie =
                reply.session == exchange->session
                    ? ""
                    : std::string(cookiePrefix) + reply.session + "; Path=/; Secure; HttpOnly";
            return say(connection, reply.unavailable ? MHD_HTTP_SERVICE_UNAVAILABLE : MHD_HTTP_OK, reply.body,
                       false, cookie);
        }
        const std::lock_guard lock(front.mutex_);
        if (front.stopping_)
            return MHD_NO;
        front.open_.heard(exchange->socket, OpenConnections::Clock::now(), true);
        const bool hashes = GameServer::hashesPassword(exchange->script);
        FairPool& pool = hashes ? *front.passwords_ : *front.scripts_;
        MHD_suspend_connection(connection);
        std::optional<std::size_t> line;
        if (pool.hasRoomFor(exchange->address)) {
            exchange->star = exchange->script == loginScript ? starNamedIn(exchange->body) : 0;
            line = hashes ? front.lineFor(exchange->script, exchange->address, exchange->star) : 0;
        }
        if (!line) {
            exchange->reply = Reply{.body = std::string(failureReply), .session = exchange->session};
            front.refusals_->add([connection] { MHD_resume_connection(connection); });
            return MHD_YES;
        }
        exchange->line = *line;
        pool.add(
            exchange->address,
            [&front, connection, exchange] {
                exchange->reply = front.game_.handle(exchange->script, exchange->body, exchange->session);
                noteLogin(front, *exchange);
                MHD_resume_connection(connection);
            },
            *line);
        return MHD_YES;
    }

    /// The head has come: what it asks for, and whether its body is worth reading.
    static MHD_Result begin(MHD_Connection* connection, const char* url, const char* method,
                            Exchange& exchange) {
        const std::string_view verb = method;
        const std::optional<std::string> script = scriptOf(url);
        if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_POST)
            return say(connection, MHD_HTTP_METHOD_NOT_ALLOWED, failureReply, true);
        if (!script || exchange.pathHasNul)
            return say(connection, MHD_HTTP_NOT_FOUND, failureReply, true);
        Framing framing;
        MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &Framing::note, &framing);
        if (!framing.isSound())
            return say(connection, MHD_HTTP_BAD_REQUEST, failureReply, true);
        if (announcedLength(connection) > mostRead)
            return MHD_NO;
        const MHD_ConnectionInfo* client =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        exchange.begun = true;
        exchange.address = client ? addressOf(client->client_addr) : "";
        exchange.script = *script;
        exchange.session = sessionOf(connection);
        return MHD_YES;
    }
};

Front::Front(GameServer& game, const Endpoint& endpoint)
    : game_(game), certificate_(readFile(endpoint.certificateFile)), key_(readFile(endpoint.keyFile)),
      open_(lastReceived) {
    const rlim_t descriptors = raiseDescriptorLimit();
    capacity_ = descriptors > 2 * descriptorsKept ? descriptors - descriptorsKept : descriptors / 2;
    const int listener = listenOn(endpoint, port_);
    if (listener < 0)
        throw std::runtime_error("cannot listen on " + endpoint.address + ", port " +
                                 std::to_string(endpoint.port));
    scripts_ = std::make_unique<FairPool>(scriptWorkers, scriptsWaitingPerAddress);
    passwords_ = std::make_unique<FairPool>(passwordWorkers, passwordsWaitingPerAddress, PasswordGate::lines);
    refusals_ = std::make_unique<Delayed>(refusalDelay);
    daemon_ = MHD_start_daemon(
        MHD_USE_TLS | MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, &Calls::admit, this,
        &Calls::answer, this, MHD_OPTION_LISTEN_SOCKET, listener, MHD_OPTION_HTTPS_MEM_CERT,
        certificate_.c_str(), MHD_OPTION_HTTPS_MEM_KEY, key_.c_str(), MHD_OPTION_HTTPS_PRIORITIES,
        "NORMAL:-VERS-TLS1.0:-VERS-TLS1.1:-VERS-DTLS-ALL", MHD_OPTION_THREAD_POOL_SIZE, networkThreads,
        MHD_OPTION_CONNECTION_TIMEOUT, silenceSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        memoryPerConnection, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        static_cast<unsigned int>(connectionsPerAddress), MHD_OPTION_CONNECTION_LIMIT,
        static_cast<unsigned int>(capacity_ + descriptorsKept / 2), MHD_OPTION_STRICT_FOR_CLIENT,
        clientDiscipline, MHD_OPTION_URI_LOG_CALLBACK, &Calls::started, this, MHD_OPTION_NOTIFY_CONNECTION,
        &Calls::notify, this, MHD_OPTION_NOTIFY_COMPLETED, &Calls::completed, this, MHD_OPTION_END);
    if (!daemon_) {
        close(listener);
        throw std::runtime_error("cannot use the certificate " + endpoint.certificateFile.string() +
                                 " with the key " + endpoint.keyFile.string());
    }
}

Front::~Front() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Each request under way gives its connection back to the library as it is answered.
    scripts_.reset();
    passwords_.reset();
    refusals_.reset();
    MHD_stop_daemon(daemon_);
}

bool Front::admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    if (open_.size() < capacity_)
        return true;
    const std::optional<OpenConnections::Closing> closing = open_.makeRoomFor(address);
    if (!closing) {
        std::cerr << "game server: out of descriptors, turned away a connection from " << address << '\n';
        return false;
    }
    // The library notices and closes it on its own thread.
    shutdown(closing->socket, SHUT_RDWR);
    std::cerr << "game server: out of descriptors, closed a connection from " << closing->address
              << " to let one from " << address << " in\n";
    return true;
}

std::optional<std::size_t> Front::lineFor(const std::string& script, const std::string& address,
                                          std::int64_t star) {
    const auto now = PasswordGate::Clock::now();
    const std::optional<PasswordGate::Line> line = script == newStarScript
                                                       ? passwordGate_.newStar(address, now)
                                                       : passwordGate_.login(address, star, now);
    return line ? std::optional(static_cast<std::size_t>(*line)) : std::nullopt;
}

} // namespace vantor::server
