#include "server/peers.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace vantor::server::test {
namespace {

constexpr int patienceSeconds = 5;

/// A write to a connection that the server has closed fails, as it would for a client elsewhere.
[[maybe_unused]] const bool brokenPipesFail = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();
constexpr std::string_view endOfHead = "\r\n\r\n";
constexpr std::size_t longestReply = std::size_t{16} << 20;
/// More than any server should take as a head: past it, the stranger gives up.
constexpr std::size_t endlessHeadBound = std::size_t{64} << 20;

std::string headerValue(std::string_view head, std::string_view name) {
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string_view line = head.substr(start + 2, end - start - 2);
        start = end;
        if (line.size() > name.size() && line[name.size()] == ':' &&
            std::equal(name.begin(), name.end(), line.begin(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            std::string_view value = line.substr(name.size() + 1);
            value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
            return std::string(value);
        }
    }
    return {};
}

/// What a client sends first, cut short: a handshake record that promises more than ever comes.
constexpr std::array<unsigned char, 12> halfAHandshake{0x16, 0x03, 0x01, 0x02, 0x00, 0x01,
                                                       0x00, 0x01, 0xfc, 0x03, 0x03, 0x5a};

} // namespace

int connectFrom(const std::string& source, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    sockaddr_in to{.sin_family = AF_INET,
                   .sin_port = htons(static_cast<std::uint16_t>(port)),
                   .sin_addr = {},
                   .sin_zero = {}};
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    const timeval patience{.tv_sec = patienceSeconds, .tv_usec = 0};
    const int on = 1;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) != 0 ||
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) != 0 ||
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        if (socket >= 0)
            close(socket);
        return -1;
    }
    return socket;
}

LoopbackClient::LoopbackClient(std::string source, int port, const std::filesystem::path& certificate)
    : source_(std::move(source)), port_(port), context_(SSL_CTX_new(TLS_client_method())) {
    if (!context_ || SSL_CTX_load_verify_locations(context_, certificate.c_str(), nullptr) != 1)
        throw std::runtime_error("cannot trust " + certificate.string());
    SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
}

LoopbackClient::~LoopbackClient() {
    disconnect();
    SSL_CTX_free(context_);
}

bool LoopbackClient::connect() {
    socket_ = connectFrom(source_, port_);
    if (socket_ < 0)
        return false;
    ++connections_;
    ssl_ = SSL_new(context_);
    SSL_set_fd(ssl_, socket_);
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), "127.0.0.1");
    return SSL_connect(ssl_) == 1;
}

void LoopbackClient::disconnect() {
    if (ssl_) {
        SSL_shutdown(ssl_);
        SSL_free(std::exchange(ssl_, nullptr));
    }
    if (socket_ >= 0)
        close(std::exchange(socket_, -1));
    unread_.clear();
}

void LoopbackClient::vanish(bool reset) {
    if (reset && socket_ >= 0) {
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    }
    SSL_free(std::exchange(ssl_, nullptr));
    disconnect();
}

bool LoopbackClient::writeAll(const std::string& text) {
    return SSL_write(ssl_, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
}

std::optional<std::string> LoopbackClient::readReply() {
    if (!ssl_)
        return std::nullopt;
    std::array<char, 16 * 1024> chunk{};
    const auto more = [&] {
        if (unread_.size() > longestReply)
            return false;
        const int count = SSL_read(ssl_, chunk.data(), static_cast<int>(chunk.size()));
        if (count > 0)
            unread_.append(chunk.data(), static_cast<std::size_t>(count));
        return count > 0;
    };
    while (unread_.find(endOfHead) == std::string::npos)
        if (!more())
            return std::nullopt;
    const std::size_t headSize = unread_.find(endOfHead) + endOfHead.size();
    const std::string_view head = std::string_view(unread_).substr(0, headSize);
    if (!head.starts_with("HTTP/1.1 200"))
        return std::nullopt;
    const std::string length = headerValue(head, "Content-Length");
    std::size_t bodySize = 0;
    std::from_chars(length.data(), length.data() + length.size(), bodySize);
    if (const std::string cookie = headerValue(head, "Set-Cookie"); !cookie.empty())
        cookie_ = cookie.substr(0, cookie.find(';'));
    const bool closes = headerValue(head, "Connection") == "close";
    while (unread_.size() < headSize + bodySize)
        if (!more())
            return std::nullopt;
    std::string body = unread_.substr(headSize, bodySize);
    unread_.erase(0, headSize + bodySize);
    if (closes)
        disconnect();
    return body;
}

bool LoopbackClient::sendRaw(const std::string& text) {
    if ((ssl_ || connect()) && writeAll(text))
        return true;
    disconnect();
    return false;
}

std::optional<std::string> LoopbackClient::send(const std::string& script, const std::string& body) {
    if (!ssl_ && !connect()) {
        disconnect();
        return std::nullopt;
    }
    const std::string request =
        "POST /android/api7/" + script + ".php HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
        "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
        (cookie_.empty() ? "" : "Cookie: " + cookie_ + "\r\n") + "\r\n" + body;
    std::optional<std::string> reply = writeAll(request) ? readReply() : std::nullopt;
    if (!reply)
        disconnect();
    return reply;
}

Stranger::Stranger(const std::string& source, int port, int silent, int stalled)
    : source_(source), port_(port) {
    // First, since the server lets an address have only so many connections.
    const int head = connectFrom(source, port);
    endless_ = std::thread([this, head] {
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        SSL* ssl = SSL_new(context);
        SSL_set_fd(ssl, head);
        std::string text = "POST /android/api7/getPlayer.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Endless: ";
        bool going = head >= 0 && SSL_connect(ssl) == 1;
        while (going && !stop_ && headBytes_ < endlessHeadBound) {
            going = SSL_write(ssl, text.data(), static_cast<int>(text.size())) > 0;
            if (going)
                headBytes_ += text.size();
            text.assign(1024, 'a');
        }
        headClosed_ = !going;
        SSL_free(ssl);
        SSL_CTX_free(context);
        if (head >= 0)
            close(head);
    });

    // Mixed, so that both kinds are among those that the server lets in.
    for (int made = 0; made < silent + stalled; ++made) {
        const bool stalls = made * stalled / (silent + stalled) != (made + 1) * stalled / (silent + stalled);
        if (const int socket = open(stalls); socket >= 0)
            sockets_.push_back({socket, stalls});
    }
}

Stranger::~Stranger() {
    stop_ = true;
    endless_.join();
    for (const Held& held : sockets_)
        close(held.socket);
}

int Stranger::open(bool stalls) const {
    const int socket = connectFrom(source_, port_);
    if (socket >= 0 && stalls)
        ::send(socket, halfAHandshake.data(), halfAHandshake.size(), MSG_NOSIGNAL);
    return socket;
}

bool Stranger::isClosed(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    std::array<char, 256> ignored{};
    return poll(&watched, 1, 0) > 0 && recv(socket, ignored.data(), ignored.size(), MSG_DONTWAIT) <= 0;
}

int Stranger::closedByServer() const {
    return static_cast<int>(
        std::ranges::count_if(sockets_, [](const Held& held) { return isClosed(held.socket); }));
}

int Stranger::reopenClosed() {
    int reopened = 0;
    for (Held& held : sockets_)
        if (isClosed(held.socket)) {
            close(held.socket);
            held.socket = open(held.stalls);
            ++reopened;
        }
    return reopened;
}

ListFiller::ListFiller(const std::string& source, int port, const std::filesystem::path& certificate,
                       const std::string& starId, const std::string& password, int connections) {
    const auto listOf = [this](const auto& entry, int entries) {
        std::string list = "[";
        for (int count = 0; count < entries; ++count)
            list += (count ? "," : "") + entry(nextKind_++);
        return list + "]";
    };
    const auto stored = [](int kind) {
        return R"({"item_id":)" + std::to_string(kind) + R"(,"layer_id":0,"colour":-1,"clothes":1})";
    };
    const auto objective = [](int id) {
        return R"({"objectiveId":)" + std::to_string(id) + R"(,"active":1,"counter":0})";
    };
    auto largest = std::make_shared<std::string>("[" + stored(0));
    while (largest->size() < maxBodyBytes - 100)
        *largest += "," + stored(0);
    *largest += "]";
    const std::string song =
        R"({"genre":"1","theme":"2","title":")" + std::string(200, 'x') +
        R"(","sales":"3","chart":"4","friend1_id":"0","friend2_id":"0","friend3_id":"0"})";
    for (int connection = 0; connection < connections; ++connection)
        connections_.emplace_back([=, this] {
            LoopbackClient client(source, port, certificate);
            client.send("login", R"({"user_id":")" + starId + R"(","password":")" + password +
                                     R"(","language":"en","version":"5.0"})");
            for (int round = connection; !stop_; ++round) {
                std::optional<std::string> reply;
                switch (round % 8) {
                case 0:
                    reply = client.send("addStorage", round % 16 ? listOf(stored, 1000) : *largest);
                    break;
                case 1: reply = client.send("setObjectives", listOf(objective, 250)); break;
                case 2: reply = client.send("addSong", song); break;
                case 3: reply = client.send("addToLog", R"({"action":"0","value":"2","data":"x"})"); break;
                case 4: reply = client.send("getStorage", R"({"clothes":"1"})"); break;
                case 5: reply = client.send("getObjectives"); break;
                case 6: reply = client.send("getAllSongs", R"({"user_id":")" + starId + R"("})"); break;
                default: reply = client.send("getAllFriends"); break;
                }
                ++asked_;
                refused_ += reply == "Failure" ? 1 : 0;
                unanswered_ += reply ? 0 : 1;
            }
        });
}

void ListFiller::stop() {
    stop_ = true;
    for (std::thread& connection : connections_)
        if (connection.joinable())
            connection.join();
}

int portOf(const Service& service) {
    return std::stoi(service.baseAddress().substr(service.baseAddress().rfind(':') + 1));
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

} // namespace vantor::server::test
