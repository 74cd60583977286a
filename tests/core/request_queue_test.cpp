/*
 * Checks how a RequestQueue sends, retries and drops its connectors. The fixture is both the host
 * that the queue sends through and the delegate it complains to, so URLs and complaints land in
 * one list, in order. A test adds URLs and answers the last one sent by its number.
 */
#include "core/requests/request_queue.h"
#include "foundation/platform/host.h"
#include "foundation/platform/native_entries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantor {
namespace {

using testing::ElementsAre;

class RequestQueueTest : public testing::Test, public Host, public RequestQueue::Delegate {
protected:
    RequestQueueTest() { Host::setCurrent(this); }
    ~RequestQueueTest() override {
        // The queue is emptied while its host is still current.
        queue->clear();
        Host::setCurrent(nullptr);
    }

    void add(const char* url) {
        const auto connector = make<Connector>();
        connector->initWithURL(url);
        queue->add(connector);
    }
    void answer(const char* reply) const { native::connectorCompleteWithData(lastId, reply); }

    bool sendConnector(Text url, Text, int id) override {
        lastId = id;
        events.push_back(url);
        return true;
    }
    void showResyncAlertError() override { events.emplace_back("resync"); }
    void queueGaveUp() override { events.emplace_back("gave up"); }

    Ref<RequestQueue> queue = make<RequestQueue>(*this);
    std::vector<std::string> events;
    int lastId = 0;
};

// The first failure of "a" stalls the queue until it is told to retry. Two more bad replies resend
// "a" by themselves; the last drops "b" as well, so "c" goes out at once.
TEST_F(RequestQueueTest, TheFirstFailureWaitsTheNextTwoRetryAndTheFourthDropsEverything) {
    add("a");
    add("b");
    answer("Failure");
    EXPECT_TRUE(queue->isStalled());
    queue->retryFirstConnector();
    for (const char* reply : {"", "<html>", "not logged in"})
        answer(reply);
    add("c");
    EXPECT_THAT(events, ElementsAre("a", "resync", "a", "a", "a", "gave up", "c"));
}

TEST_F(RequestQueueTest, ASuccessResetsTheCountAndAnEmptyQueueEndsTheResync) {
    add("a");
    add("b");
    answer("Failure");
    queue->retryFirstConnector();
    // "a" has failed three times before its "1". "b" then survives three failures of its own,
    // which it could not if the count ran on.
    for (const char* reply : {"Failure", "Failure", "1", "Failure", "Failure", "Failure", "1"})
        answer(reply);
    add("c");
    answer("Failure");
    EXPECT_THAT(events, ElementsAre("a", "resync", "a", "a", "a", "b", "b", "b", "b", "c", "resync"));
}

// Nothing is answered, so one request is out and the rest wait. The twentieth raises the report,
// the twenty-first does not repeat it.
TEST_F(RequestQueueTest, ABacklogOfTwentyIsReportedOnce) {
    for (int i = 0; i < 19; ++i)
        add("a");
    EXPECT_THAT(events, ElementsAre("a"));
    add("a");
    add("a");
    EXPECT_THAT(events, ElementsAre("a", "resync"));
}

} // namespace
} // namespace vantor
