/*
 * Keeps requests in order by letting the head alone be under way: a connector begins when it
 * enters an empty queue or when the one before it has succeeded. A failed connector stays at the
 * front, so a retry picks up the same request and later ones can't overtake it. Too many failures
 * in a row empty the queue and hand control to the delegate.
 */
#include "core/requests/request_queue.h"

#include "engine/log.h"

#include <utility>

namespace vantor {
namespace {

constexpr int backlogWorthReporting = 20;
constexpr int failuresBorne = 3;

} // namespace

void RequestQueue::add(Connector* connector) {
    connector->setQueueDelegate(this);
    waiting_.emplace_back(connector);
    if (size() == 1)
        connector->begin();
    if (size() >= backlogWorthReporting && !isResyncing_)
        startResync();
}

void RequestQueue::retryFirstConnector() {
    stalled_ = false;
    if (waiting_.empty())
        return;
    logLine("Retrying request %d", waiting_.front()->connectorId());
    waiting_.front()->retry();
}

void RequestQueue::clear() {
    stalled_ = false;
    // The queue is already empty when the first drop runs, so a call back into it can't disturb
    // the loop.
    for (Connector* connector : std::exchange(waiting_, {}))
        connector->drop();
}

void RequestQueue::ignoreReplies() {
    for (Connector* connector : waiting_)
        connector->ignoreReply();
}

void RequestQueue::connectorFinishedSuccessfully(Connector& connector) {
    std::erase(waiting_, &connector);
    failureCount_ = 0;
    if (waiting_.empty())
        isResyncing_ = false;
    else
        waiting_.front()->begin();
}

void RequestQueue::connectorFailed(Connector& connector, ConnectorFailureCode code) {
    logLine("Request %d to %s failed with code %d", connector.connectorId(), connector.url(), code);
    if (++failureCount_ > failuresBorne) {
        failureCount_ = 0;
        isResyncing_ = false;
        clear();
        delegate_.queueGaveUp();
    } else if (isResyncing_) {
        retryFirstConnector();
    } else {
        // From here the head waits for retryFirstConnector to be called from outside.
        stalled_ = true;
        startResync();
    }
}

void RequestQueue::startResync() {
    isResyncing_ = true;
    delegate_.showResyncAlertError();
}

} // namespace vantor
