#include "server/https/open_connections.h"

#include <sys/socket.h>

namespace vantor::server {

OpenConnections::OpenConnections(SSL_CTX* context) {
    SSL_CTX_set_app_data(context, this);
    SSL_CTX_set_info_callback(context, onProgress);
}

void OpenConnections::stopReading() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    for (const auto& [connection, socket] : sockets_)
        shutdown(socket, SHUT_RD);
}

/// OpenSSL tells of a connection's end only by freeing the data that it carries in such a slot.
int OpenConnections::slot() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree);
    return index;
}

void OpenConnections::onProgress(const SSL* connection, int event, int) {
    if (!(event & SSL_CB_HANDSHAKE_START))
        return;
    auto* self = static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
    SSL_set_ex_data(const_cast<SSL*>(connection), slot(), self);

    const std::lock_guard lock(self->mutex_);
    self->sockets_[connection] = SSL_get_fd(connection);
    if (self->stopped_)
        shutdown(SSL_get_fd(connection), SHUT_RD);
}

void OpenConnections::onFree(void* connection, void* self, CRYPTO_EX_DATA*, int, long, void*) {
    if (auto* watcher = static_cast<OpenConnections*>(self)) {
        const std::lock_guard lock(watcher->mutex_);
        watcher->sockets_.erase(connection);
    }
}

} // namespace vantor::server
