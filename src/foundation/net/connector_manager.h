// Hands requests to the host and routes each reply to the connector that waits for it.
#pragma once

#include "engine/touch_dispatcher.h"
#include "foundation/net/connector.h"

#include <map>

namespace vantor {

class ConnectorManager : public PlatformDelegate {
public:
    /// The reply by which a host says that the transport failed.
    static constexpr const char* failureReply = "Failure";

    static ConnectorManager& sharedConnectorManager();

    /// False when the host cannot send.
    bool sendConnector(const EngineString& url, const EngineString& body, int connectorId,
                       ConnectorDelegate* delegate);
    /// A piece that goes in front of the body of the next request.
    void addAppendData(const EngineString& piece);
    void forget(int connectorId);

    /// A send is answered once; further replies to its id are ignored.
    void completeConnetionWithData(const EngineString& reply, int connectorId);
    void failConnectionWithError(const EngineString& error, int connectorId);
    void connectionSuccess(const EngineString& reply, int connectorId) override;

private:
    Ref<ConnectorDelegate> take(int connectorId);

    std::map<int, Ref<ConnectorDelegate>> waiting_;
};

} // namespace vantor
