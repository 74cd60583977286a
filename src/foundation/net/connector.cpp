/*
 * Sends one request through the ConnectorManager and reports its outcome to the queue. begin and
 * retry both go through runConnection, which passes a long body on in pieces, and the answer
 * arrives in one of the two callbacks. The running flag, set on sending and cleared by an answer
 * or by drop, lets only the first answer through.
 */
#include "foundation/net/connector.h"

#include "engine/log.h"
#include "foundation/net/connector_manager.h"

#include <optional>

namespace vantor {
namespace {

constexpr size_t pieceLimit = 7000;
int nextConnectorId = 1000000;

/// How much of a long body fits in one piece without cutting a UTF-8 character in two.
size_t pieceLength(std::string_view body) {
    // A UTF-8 character has at most three bytes after its first. If one starts at byte 6999, byte
    // 7000 continues it and the cut moves back to 6999. The body must be longer than pieceLimit,
    // since body[pieceLimit] is read.
    constexpr size_t longestTail = 3;
    for (size_t length = pieceLimit; length >= pieceLimit - longestTail; --length) {
        const bool continuesCharacter = (static_cast<unsigned char>(body[length]) & 0xC0) == 0x80;
        if (!continuesCharacter)
            return length;
    }
    // Four continuation bytes in a row are not UTF-8, so there is no character to keep whole.
    return pieceLimit;
}

std::optional<ConnectorFailureCode> faultOf(const std::string& reply) {
    // Must come first, because front() needs at least one character.
    if (reply.empty())
        return ConnectorFailureCode::emptyReply;
    if (reply.front() == '<')
        return ConnectorFailureCode::markupReply;
    if (reply == "not logged in")
        return ConnectorFailureCode::notLoggedIn;
    return std::nullopt;
}

} // namespace

bool Connector::initWithURL(const EngineString& url, const EngineString& body) {
    url_ = url;
    body_ = body;
    connectorId_ = nextConnectorId++;
    return true;
}

bool Connector::begin() {
    logLine("Connector %d begins: %s", connectorId_, url_);
    return runConnection();
}

bool Connector::runConnection() {
    if (std::exchange(running_, true))
        return false;
    ConnectorManager& manager = ConnectorManager::sharedConnectorManager();
    std::string_view rest = body_;
    // A body of 15000 plain ASCII bytes goes out as two appended pieces of 7000, and the last 1000
    // go with the send itself. Exactly 7000 bytes need no append.
    while (rest.size() > pieceLimit) {
        const size_t length = pieceLength(rest);
        manager.addAppendData(std::string(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    return manager.sendConnector(url_, std::string(rest), connectorId_, this);
}

void Connector::drop() {
    running_ = false;
    ConnectorManager::sharedConnectorManager().forget(connectorId_);
}

void Connector::connectorCompleteConnectionWithData(const EngineString& reply) {
    // A reply to a connector that was dropped, or answered already, must not move the queue twice.
    if (!std::exchange(running_, false))
        return;
    reply_ = reply;
    auto fault = faultOf(reply_);
    // The handler sees only replies that passed faultOf. An ignored reply skips it and still
    // counts as a success.
    if (!fault && replyWanted_ && !execute())
        fault = ConnectorFailureCode::unreadableReply;

    // Fetched after the handler has run, so a queue that went away meanwhile is not called.
    ConnectorQueueDelegate* queue = queue_.get();
    if (!queue)
        return;
    if (fault)
        queue->connectorFailed(*this, *fault);
    else
        queue->connectorFinishedSuccessfully(*this);
}

void Connector::connectorFailConnectionWithError(const EngineString& error) {
    if (!std::exchange(running_, false))
        return;
    logLine("Connector did fail (%d bytes)", static_cast<int>(error.size()));
    if (ConnectorQueueDelegate* queue = queue_.get())
        queue->connectorFailed(*this, ConnectorFailureCode::transport);
}

} // namespace vantor
