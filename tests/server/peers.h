// Clients of a server on loopback, each from a loopback address of its own: players that behave, and a
// stranger that holds connections open without saying anything useful.
#pragma once

#include "server/service.h"

#include <openssl/ssl.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantor::server::test {

/// A blocking TCP connection from `source` to the port on 127.0.0.1, or -1.
int connectFrom(const std::string& source, int port);

int portOf(const Service& service);
/// How much of the process's memory is in use, in KiB.
long residentKiB();

/// Speaks HTTPS as the game does: one kept connection, which it makes only when it has none, and the
/// session's cookie sent back. It trusts only the server's certificate.
class LoopbackClient {
public:
    LoopbackClient(std::string source, int port, const std::filesystem::path& certificate);
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;
    ~LoopbackClient();

    /// The reply's body, or nothing when the request failed, after which the connection is closed. Waits
    /// at most a few seconds.
    std::optional<std::string> send(const std::string& script, const std::string& body = "");
    int connectionsMade() const { return connections_; }

    /// Closes the connection without a word, as a phone that loses its network does, or by reset.
    void vanish(bool reset = false);

    /// Sends bytes as they are, connecting first if need be.
    bool sendRaw(const std::string& text);
    /// The next reply's body, or nothing when none came whole.
    std::optional<std::string> readReply();

private:
    bool connect();
    void disconnect();
    bool writeAll(const std::string& text);

    std::string source_;
    int port_;
    SSL_CTX* context_;
    SSL* ssl_ = nullptr;
    int socket_ = -1;
    std::string cookie_;
    std::string unread_;
    int connections_ = 0;
};

/// From one address, on up to as many connections as a star keeps sessions, on threads of their own: a star
/// that fills its storage, objectives, songs and log with lists of new kinds, and once in a while with a body
/// as large as the server takes, and reads them back, until it is stopped.
class ListFiller {
public:
    static constexpr int sessionsKept = 8;

    ListFiller(const std::string& source, int port, const std::filesystem::path& certificate,
               const std::string& starId, const std::string& password, int connections = sessionsKept);
    ListFiller(const ListFiller&) = delete;
    ListFiller& operator=(const ListFiller&) = delete;
    ~ListFiller() { stop(); }

    void stop();
    int asked() const { return asked_; }
    /// The requests that went past a bound.
    int refused() const { return refused_; }
    /// Those that had no reply.
    int unanswered() const { return unanswered_; }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<int> nextKind_ = 0;
    std::atomic<int> asked_ = 0;
    std::atomic<int> refused_ = 0;
    std::atomic<int> unanswered_ = 0;
    std::vector<std::thread> connections_;
};

/// From one address: connections that never speak, handshakes that stop halfway, and a request head that
/// goes on without end, on a thread of its own, until the server closes it or a bound is reached.
class Stranger {
public:
    Stranger(const std::string& source, int port, int silent, int stalled);
    Stranger(const Stranger&) = delete;
    Stranger& operator=(const Stranger&) = delete;
    ~Stranger();

    /// Whether the server closed the endless head, and how many bytes of it went before.
    bool endlessHeadWasClosed() const { return headClosed_; }
    std::size_t endlessHeadBytes() const { return headBytes_; }
    /// How many of the silent and the stalled connections the server has closed by now.
    int closedByServer() const;
    /// Opens a connection of the same kind in place of each that the server has closed, and returns how many.
    int reopenClosed();
    int opened() const { return static_cast<int>(sockets_.size()); }

private:
    struct Held {
        int socket;
        bool stalls;
    };
    static bool isClosed(int socket);
    int open(bool stalls) const;

    std::string source_;
    int port_;
    std::vector<Held> sockets_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> headClosed_ = false;
    std::atomic<std::size_t> headBytes_ = 0;
    std::thread endless_;
};

} // namespace vantor::server::test
