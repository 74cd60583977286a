/*
 * Moves a TLS connection through its handshake, its replies and its requests on a socket that does
 * not block, and lets the router work on memory instead of that socket. Each call of
 * Connection::advance first sends what is left of the last reply, then gathers bytes until framing
 * finds a whole request among them. ConnectionStream serves the router's reads from that same
 * buffer and puts its writes into the same reply, so advance must not run while a stream is in
 * use.
 */
#include "server/https/connection.h"

#include "server/game_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace vantor::server {
namespace {

constexpr std::string_view endOfHead = "\r\n\r\n";
/// A body that the router will refuse is still read past, within this.
constexpr std::size_t mostBuffered = maxHeadBytes + maxBodyBytes + 16 * 1024;
constexpr std::size_t readChunk = 16 * 1024;

// The name must be given in lower case, as only the line's letters are lowered. The colon has to
// follow at once: "Content-Length : 5" does not match "content-length".
bool startsWithName(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::ranges::equal(line.substr(0, name.size()), name,
                              [](char a, char b) { return std::tolower(a) == b; });
}

struct Body {
    enum class Kind { none, sized, chunked };
    Kind kind = Kind::none;
    std::size_t size = 0;
};

/// How the head says that its body comes. A length that cannot be read is for the router to refuse.
Body bodyOf(std::string_view head) {
    Body body;
    // Starting from the first line break skips the request line. At the empty line that ends the
    // head, `end` is `start + 2`; the next `start + 2` is then the head's size, which stops the
    // loop before a search can find nothing.
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos && start + 2 < head.size();) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string_view line = head.substr(start + 2, end - start - 2);
        start = end;
        // Wins over a length read from an earlier line, whatever coding it names.
        if (startsWithName(line, "transfer-encoding"))
            return {.kind = Body::Kind::chunked};
        if (startsWithName(line, "content-length")) {
            std::string_view value = line.substr(line.find(':') + 1);
            // A value that is empty or all blanks gives npos, which min cuts down to the value's
            // length; from_chars then fails on the empty rest.
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            if (std::from_chars(value.data(), value.data() + value.size(), body.size).ec != std::errc())
                return {};
            body.kind = Body::Kind::sized;
        }
    }
    return body;
}

/// Whether a chunked body, at the start of the text, has come whole. One that cannot be read counts as
/// whole, for the router to refuse.
bool chunksAreIn(std::string_view text) {
    // With "5\r\nhello\r\n0\r\n\r\n", the first pass reads 5 and moves `at` from 3 to 10, past the
    // data and its line break; the second reads 0 and finds the closing line break at 13.
    for (std::size_t at = 0;;) {
        const std::size_t lineEnd = text.find("\r\n", at);
        if (lineEnd == std::string_view::npos)
            return false;
        std::size_t size = 0;
        // The limit holds for a single chunk, not for their sum. It also keeps the addition of
        // `size + 2` below from wrapping round.
        if (std::from_chars(text.data() + at, text.data() + lineEnd, size, 16).ec != std::errc() ||
            size > maxBodyBytes)
            return true;
        at = lineEnd + 2;
        // After the zero chunk comes either the closing line break or trailer lines, which end in
        // an empty line.
        if (size == 0)
            return text.substr(at).starts_with("\r\n") ||
                   text.find(endOfHead, at - 2) != std::string_view::npos;
        at += size + 2;
        if (at > text.size())
            return false;
    }
}

void describe(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    } else {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    }
    ip = text.data();
}

} // namespace

// The socket is owned from here on even when SSL_new fails: advance then reports finished, and the
// destructor still closes it.
Connection::Connection(SSL_CTX* context, int socket, std::string peer)
    : ssl_(SSL_new(context)), socket_(socket), peer_(std::move(peer)) {
    if (ssl_)
        SSL_set_fd(ssl_, socket_);
}

Connection::~Connection() {
    if (ssl_) {
        // Without waiting for the answer: the client may be gone, and closing ends it anyway.
        if (handshakeDone_)
            SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
    // SSL_set_fd leaves the descriptor to its caller, so SSL_free has not closed it.
    close(socket_);
}

Connection::Progress Connection::advance() {
    if (!ssl_)
        return Progress::finished;
    if (!handshakeDone_) {
        const int result = SSL_accept(ssl_);
        if (result != 1) {
            const int error = SSL_get_error(ssl_, result);
            wantsToWrite_ = error == SSL_ERROR_WANT_WRITE;
            return error == SSL_ERROR_WANT_READ || wantsToWrite_ ? Progress::waiting : Progress::finished;
        }
        handshakeDone_ = true;
        wantsToWrite_ = false;
    }
    if (!sendWhatGoes())
        return Progress::finished;
    // No further request is read while a reply is still going out, so a client that sends without
    // receiving cannot make replies pile up.
    if (sent_ < reply_.size())
        return Progress::waiting;
    if (closesAfterReply)
        return Progress::finished;
    // What lies behind the taken bytes is the start of the next request and is kept. With `taken_`
    // back at 0, the limit on the buffer counts that request alone.
    if (taken_ == buffer_.size()) {
        buffer_.clear();
        taken_ = 0;
    } else if (taken_ > 0) {
        buffer_.erase(0, taken_);
        taken_ = 0;
    }
    // A client may send its next request along with the last one. When that is already whole it is
    // reported without a read, as nothing more may ever arrive to wake the loop.
    if (framing() == Progress::waiting && !readWhatCame())
        return Progress::finished;
    return framing();
}

bool Connection::readWhatCame() {
    std::array<char, readChunk> chunk{};
    // Reads until OpenSSL has no more to give, because bytes it has already decrypted do not show
    // when the socket is polled. The last chunk may carry the buffer past the limit by less than
    // its own size.
    while (buffer_.size() < mostBuffered) {
        const int count = SSL_read(ssl_, chunk.data(), static_cast<int>(chunk.size()));
        if (count > 0) {
            buffer_.append(chunk.data(), static_cast<std::size_t>(count));
            continue;
        }
        const int error = SSL_get_error(ssl_, count);
        // TLS may have to send before it can read on, so the error, not the call, tells which way
        // to wait.
        wantsToWrite_ = error == SSL_ERROR_WANT_WRITE;
        return error == SSL_ERROR_WANT_READ || wantsToWrite_;
    }
    return true;
}

// Also true when the client took only a part. The caller sees the difference by comparing `sent_`
// with the reply's size; both are 0 once everything has gone.
bool Connection::sendWhatGoes() {
    while (sent_ < reply_.size()) {
        const int count = SSL_write(ssl_, reply_.data() + sent_,
                                    static_cast<int>(std::min(reply_.size() - sent_, readChunk)));
        if (count <= 0) {
            const int error = SSL_get_error(ssl_, count);
            wantsToWrite_ = error == SSL_ERROR_WANT_WRITE;
            return wantsToWrite_ || error == SSL_ERROR_WANT_READ;
        }
        sent_ += static_cast<std::size_t>(count);
    }
    reply_.clear();
    sent_ = 0;
    wantsToWrite_ = false;
    return true;
}

Connection::Progress Connection::framing() const {
    const std::size_t end = buffer_.find(endOfHead, taken_);
    const std::size_t waiting = buffer_.size() - taken_;
    if (end == std::string::npos)
        return waiting < maxHeadBytes ? Progress::waiting : Progress::finished;
    const std::string_view head = std::string_view(buffer_).substr(taken_, end + endOfHead.size() - taken_);
    if (head.size() > maxHeadBytes)
        return Progress::finished;
    const Body body = bodyOf(head);
    const std::string_view rest = std::string_view(buffer_).substr(taken_ + head.size());
    const bool hasRoom = head.size() + rest.size() < mostBuffered;
    switch (body.kind) {
    case Body::Kind::none: return Progress::ready;
    // A worker must not wait for a body: so one that cannot be held is not taken at all.
    case Body::Kind::sized:
        // The head is at most maxHeadBytes here, so the subtraction cannot wrap. A body that
        // passes also fits into what readWhatCame gathers, so the wait for it can end.
        if (body.size > mostBuffered - head.size())
            return Progress::finished;
        return rest.size() >= body.size ? Progress::ready : Progress::waiting;
    case Body::Kind::chunked:
        if (chunksAreIn(rest))
            return Progress::ready;
        // readWhatCame adds nothing to a full buffer, so a body still incomplete by then would
        // never become whole.
        return hasRoom ? Progress::waiting : Progress::finished;
    }
    return Progress::finished;
}

ConnectionStream::ConnectionStream(Connection& connection, std::size_t allowance)
    : connection_(connection), allowance_(allowance) {}

bool ConnectionStream::is_readable() const {
    return connection_.hasBegunRequest() || SSL_pending(connection_.ssl_) > 0;
}

bool ConnectionStream::is_writable() const {
    return !failed_;
}

// Gives the least of what is asked, allowed and buffered. With an allowance of 100 and 300 bytes
// buffered, reads of 80 give 80, then 20, then -1, and the stream counts as failed.
ssize_t ConnectionStream::read(char* data, size_t size) {
    Connection& connection = connection_;
    size = std::min({size, allowance_, connection.buffer_.size() - connection.taken_});
    if (size == 0) {
        failed_ = true;
        return -1;
    }
    std::copy_n(connection.buffer_.data() + connection.taken_, size, data);
    connection.taken_ += size;
    allowance_ -= size;
    return static_cast<ssize_t>(size);
}

// Reports the full size even when the client has taken only some of it, since the rest stays in
// the reply for advance to send.
ssize_t ConnectionStream::write(const char* data, size_t size) {
    connection_.reply_.append(data, size);
    if (!connection_.sendWhatGoes()) {
        failed_ = true;
        return -1;
    }
    return static_cast<ssize_t>(size);
}

// Leaves both arguments as they were when the system cannot name the peer.
void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(connection_.socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(connection_.socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
}

} // namespace vantor::server
