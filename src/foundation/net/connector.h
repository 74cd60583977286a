// One request to the game server: it is sent through the host, checks its reply and tells its queue.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"

namespace vantor {

class AppCoreLayer;
class Connector;
class HouseSceneLayer;

enum class ConnectorFailureCode { transport = 0, emptyReply = 2, markupReply, notLoggedIn, unreadableReply };

class ConnectorQueueDelegate {
public:
    virtual ~ConnectorQueueDelegate() = default;
    /// The reply handler has run.
    virtual void connectorFinishedSuccessfully(Connector& connector) = 0;
    virtual void connectorFailed(Connector& connector, ConnectorFailureCode code) = 0;
};

/// Waits for the host's answer to a request.
class ConnectorDelegate : public EngineObject {
public:
    virtual void connectorCompleteConnectionWithData(const EngineString& reply) = 0;
    virtual void connectorFailConnectionWithError(const EngineString& error) = 0;
};

class Connector : public ConnectorDelegate {
public:
    /// Takes the next id of the run.
    bool initWithURL(const EngineString& url, const EngineString& body = {});
    void setDataStr(const EngineString& body) { body_ = body; }
    void setQueueDelegate(Weak<ConnectorQueueDelegate> queue) { queue_ = std::move(queue); }

    int connectorId() const { return connectorId_; }
    const EngineString& url() const { return url_; }
    const EngineString& body() const { return body_; }
    const EngineString& reply() const { return reply_; }
    bool isRunning() const { return running_; }

    /// Both send the whole request. False when it is under way already, or the host cannot send.
    /// The body is kept whole, so that a retry never sends only the last piece of a long request.
    bool begin();
    bool retry() { return runConnection(); }
    /// Stops waiting: a reply that still comes runs nothing.
    void drop();
    /// The request is still sent, but its handler no longer runs.
    void ignoreReply() { replyWanted_ = false; }

    void connectorCompleteConnectionWithData(const EngineString& reply) override;
    void connectorFailConnectionWithError(const EngineString& error) override;

protected:
    /// Handles reply(). False, for a reply that cannot be read, fails the request, so that a garbled
    /// reply is retried like any other failure instead of leaving the game half-updated.
    virtual bool execute() { return true; }

private:
    bool runConnection();

    bool running_ = false;
    bool replyWanted_ = true;
    int connectorId_ = 0;
    EngineString reply_;
    EngineString url_;
    EngineString body_;
    Weak<ConnectorQueueDelegate> queue_;
};

/// Hands its reply to a member function of a target, if the target still lives.
template <class Target>
class TargetConnector : public Connector {
public:
    using ReplyHandler = bool (Target::*)(const EngineString& reply);

    TargetConnector(Target* target, ReplyHandler handler) : target_(target), handler_(handler) {}

protected:
    bool execute() override {
        Target* target = target_.get();
        return !target || (target->*handler_)(reply());
    }

private:
    Weak<Target> target_;
    ReplyHandler handler_;
};

using AppCoreConnector = TargetConnector<AppCoreLayer>;
using HouseSceneConnector = TargetConnector<HouseSceneLayer>;

} // namespace vantor
