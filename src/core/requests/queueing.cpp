#include "core/app_core_layer.h"
#include "foundation/ui/build.h"

namespace vantor {

void AppCoreLayer::addConnectorToStack(Connector* connector) {
    // When another alert has taken the resync alert's place, no answer will come to restart the queue.
    const bool stalled = connectorStack_->isStalled() && !AlertView::awaitsAnswer(AlertId::resync);
    connectorStack_->add(connector);
    if (stalled)
        connectorStack_->retryFirstConnector();
}

void AppCoreLayer::enqueue(Connector* connector, const EngineString& url, const EngineString& body) {
    connector->initWithURL(url, body);
    addConnectorToStack(connector);
}

void AppCoreLayer::request(const char* script, const EngineString& body, ReplyHandler handler) {
    request(script, body, this, handler);
}

void AppCoreLayer::requestSecurely(const char* script, const EngineString& body, ReplyHandler handler) {
    EngineString url = apiBaseAddress_ + script;
    if (url.starts_with("http:"))
        url.insert(url.find(':'), "s");
    enqueue(make<AppCoreConnector>(this, handler), url, body);
}

void AppCoreLayer::showResyncAlertError() {
    notice("Connection_ResyncError_Title", text("Connection_ResyncError_Message"), AlertId::resync, this);
}

void AppCoreLayer::queueGaveUp() {
    notice("Connection_ManyTimeouts_Title", text("Connection_ManyTimeouts_Message"), AlertId::manyTimeouts,
           this);
    requestsDropped();
}

void AppCoreLayer::connectionAlertAnswered() {
    if (currentScene != SceneId::start)
        return connectorStack_->retryFirstConnector();
    connectorStack_->clear();
    requestsDropped();
}

void AppCoreLayer::alertAnswered() {
    // An alert that took the resync alert's place has been answered, and the player's answer to the resync
    // alert, if it came, found it no longer current. Either way it was the last word on the connection.
    if (connectorStack_->isStalled() && !AlertView::awaitsAnyAnswer())
        connectionAlertAnswered();
}

void AppCoreLayer::requestsDropped() {
    studioCheckPending_ = false;
    friendsAttempts_ = 0;
    if (currentScene == SceneId::start)
        return abandonStartup();

    house->hideLoading();
    house->requestsDropped();
    if (isWakingUp && awaited_ != Awaited::news)
        foregroundChecksFinished();
}

} // namespace vantor
