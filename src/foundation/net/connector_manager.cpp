/*
 * Matches the host's replies to waiting delegates by connector id. A send enters its delegate in
 * waiting_ and then crosses to the host; the reply comes in through connectionSuccess, is sorted
 * into success or failure, and leaves through take, which removes the entry before the delegate
 * hears of it. A delegate may therefore send again under the same id from inside its callback.
 */
#include "foundation/net/connector_manager.h"

#include "foundation/common.h"
#include "foundation/platform/host_interfaces.h"

namespace vantor {

ConnectorManager& ConnectorManager::sharedConnectorManager() {
    static ConnectorManager manager;
    return manager;
}

bool ConnectorManager::sendConnector(const EngineString& url, const EngineString& body, int connectorId,
                                     ConnectorDelegate* delegate) {
    // Entered before the crossing, so the table is ready whenever a reply comes. If the id is
    // already waiting, try_emplace keeps the earlier delegate.
    waiting_.try_emplace(connectorId, delegate);
    return ConnectorManagerInterface::cross_sendConnector(url, body, connectorId);
}

void ConnectorManager::addAppendData(const EngineString& piece) {
    ConnectorManagerInterface::cross_addAppendData(piece);
}

void ConnectorManager::forget(int connectorId) {
    waiting_.erase(connectorId);
}

// A reply takes its connector out of the table: a connector need not live for the whole run, and a second
// reply to the same id finds nobody waiting.
Ref<ConnectorDelegate> ConnectorManager::take(int connectorId) {
    // For an unknown id, extract gives an empty node, which tests false and becomes an empty Ref.
    const auto entry = waiting_.extract(connectorId);
    return entry ? entry.mapped() : Ref<ConnectorDelegate>();
}

void ConnectorManager::completeConnetionWithData(const EngineString& reply, int connectorId) {
    // A host reports a failed transport as an ordinary reply with this text, so it is turned into
    // the delegate's error here.
    if (reply == failureReply)
        failConnectionWithError(reply, connectorId);
    else if (const Ref<ConnectorDelegate> delegate = take(connectorId))
        delegate->connectorCompleteConnectionWithData(reply);
}

void ConnectorManager::failConnectionWithError(const EngineString& error, int connectorId) {
    if (const Ref<ConnectorDelegate> delegate = take(connectorId))
        delegate->connectorFailConnectionWithError(error);
}

void ConnectorManager::connectionSuccess(const EngineString& reply, int connectorId) {
    // Held until the method returns, so the delegate's callback runs under the lock too.
    const EasyMutex lock;
    completeConnetionWithData(reply, connectorId);
}

} // namespace vantor
