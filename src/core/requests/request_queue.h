// Sends requests one at a time, in order, and decides what a failure leads to.
#pragma once

#include "foundation/net/connector.h"

#include <deque>

namespace vantor {

/// The first failure is reported and the request waits. After that each failure sends it again at once,
/// until the fourth in a row, which drops everything.
class RequestQueue : public EngineObject, public ConnectorQueueDelegate {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void showResyncAlertError() = 0;
        virtual void queueGaveUp() = 0;
    };

    explicit RequestQueue(Delegate& delegate) : delegate_(delegate) {}

    void add(Connector* connector);
    /// Does nothing while the head is under way.
    void retryFirstConnector();
    void clear();
    /// What is queued now is still sent, but no handler runs for it.
    void ignoreReplies();
    /// The head has failed and waits to be sent again.
    bool isStalled() const { return stalled_; }
    int size() const { return static_cast<int>(waiting_.size()); }

    void connectorFinishedSuccessfully(Connector& connector) override;
    void connectorFailed(Connector& connector, ConnectorFailureCode code) override;

private:
    void startResync();

    Delegate& delegate_;
    std::deque<Ref<Connector>> waiting_;
    int failureCount_ = 0;
    bool isResyncing_ = false;
    bool stalled_ = false;
};

} // namespace vantor
