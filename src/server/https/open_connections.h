// Knows the sockets of a TLS server's clients, so that stopping need not wait for the idle ones to time out.
#pragma once

#include <openssl/ssl.h>

#include <map>
#include <mutex>

namespace vantor::server {

/// Must outlive every connection of the context that it watches.
class OpenConnections {
public:
    explicit OpenConnections(SSL_CTX* context);

    /// Ends every wait for a request, now and from now on. Replies under way are still written.
    void stopReading();

private:
    static int slot();
    static void onProgress(const SSL* connection, int event, int result);
    static void onFree(void* connection, void* self, CRYPTO_EX_DATA*, int, long, void*);

    std::mutex mutex_;
    std::map<const void*, int> sockets_;
    bool stopped_ = false;
};

} // namespace vantor::server
