// One client's TLS connection, which the front's loop reads without waiting and a worker answers.
#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <memory>
#include <string>

namespace vantor::server {

using FrontClock = std::chrono::steady_clock;

/// The longest request head, its line and every header together.
inline constexpr std::size_t maxHeadBytes = 8 * 1024;

/// Owned by one thread at a time: the loop while it waits, a worker while it answers.
class Connection {
public:
    enum class Progress { waiting, ready, finished };

    /// Takes the socket, which must not block.
    Connection(SSL_CTX* context, int socket, std::string peer);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    /// Says goodbye, when the handshake went through, and closes the socket.
    ~Connection();

    int socket() const { return socket_; }
    const std::string& peer() const { return peer_; }
    /// While the handshake or the last reply waits for the client to take what has been sent.
    bool wantsToWrite() const { return wantsToWrite_; }

    /// Goes as far with the handshake, the last reply and the next request as the client allows. A request is
    /// ready when its head and its body are in, so that a worker never waits for a slow client to send.
    Progress advance();
    /// Whether a part of the next request has come.
    bool hasBegunRequest() const { return buffer_.size() > taken_; }
    bool isShakingHands() const { return !handshakeDone_; }

    /// When the loop gives up on the handshake, on the next request or on the one that has begun.
    FrontClock::time_point deadline;
    bool timingRequest = false;
    /// Ends the connection once the client has taken the last reply.
    bool closesAfterReply = false;
    std::size_t requestsAnswered = 0;

private:
    friend class ConnectionStream;

    /// Takes what has come without waiting. False when the connection is over.
    bool readWhatCame();
    /// Sends what the client takes without waiting. False when the connection is over.
    bool sendWhatGoes();
    /// Whether the bytes that have come hold a whole request, could still become one, or never will.
    Progress framing() const;

    SSL* ssl_;
    int socket_;
    std::string peer_;
    bool handshakeDone_ = false;
    bool wantsToWrite_ = false;
    /// What has come, of which the router has taken the first `taken_` bytes.
    std::string buffer_;
    std::size_t taken_ = 0;
    /// The reply, of which the first `sent_` bytes have gone.
    std::string reply_;
    std::size_t sent_ = 0;
};

/// The connection as the router reads and writes it, without ever waiting: it reads what the loop gathered,
/// and what the client does not take at once of the reply is left for the loop to send. A read past the
/// request, or past its allowance, fails.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(Connection& connection, std::size_t allowance);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection_.socket_; }

    /// True after any read or write that failed: the connection cannot carry another request.
    bool failed() const { return failed_; }

private:
    Connection& connection_;
    std::size_t allowance_;
    bool failed_ = false;
};

} // namespace vantor::server
