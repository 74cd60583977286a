/*
 * Sends requests through the noting host, answers them by hand through the native entry points and
 * reads what reaches the controller. A connector is made with a target and a queue delegate,
 * begun, and later found again by its id when the reply comes in. The controller writes each
 * callback into one list, so a test sees their order as well as their number. The last tests read
 * JSON directly and need no fixture.
 */
#include "foundation/common.h"
#include "foundation/fixture.h"
#include "foundation/net/connector_manager.h"
#include "foundation/net/json.h"
#include "foundation/platform/native_entries.h"

#include <climits>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Plays three parts at once: it reads the reply, hears how the request ended and lends the process
// mutex. When `loadedData` returns false, a reply that did arrive counts as a failure, with code
// 5.
struct Controller : EngineObject, ConnectorQueueDelegate, ProcessMutexOwner {
    bool loadedData(const EngineString& reply) {
        events.push_back("read " + reply);
        return reply != "garbled";
    }
    void connectorFinishedSuccessfully(Connector&) override { events.emplace_back("finished"); }
    void connectorFailed(Connector& connector, ConnectorFailureCode code) override {
        events.push_back(format("failed %d", code));
        // Retries from inside the failure callback, so the connector must be ready to begin again
        // before it calls its delegate.
        if (retries)
            connector.retry();
    }
    std::mutex& getProcessMutex() override {
        events.emplace_back("lock");
        return mutex;
    }

    std::vector<std::string> events;
    bool retries = false;
    std::mutex mutex;
};

struct Requests : FoundationTest {
    // The caller may let go of the returned reference at once: a running request stays alive
    // without it, as the tests that answer later by id show.
    Ref<Connector> send(const std::string& body = {}) {
        Ref<Connector> connector = make<TargetConnector<Controller>>(controller, &Controller::loadedData);
        connector->initWithURL("url", body);
        connector->setQueueDelegate(controller.get());
        EXPECT_TRUE(connector->begin());
        return connector;
    }

    Ref<Controller> controller = make<Controller>();
};

TEST_F(Requests, RepliesAreSortedIntoSuccessesAndFailures) {
    // Failure texts must match as a whole: "Failure" fails with code 0, but "Failure." with a full
    // stop is an ordinary reply and is read.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"{}", {"read {}", "finished"}},
        {"Failure", {"failed 0"}},
        {"", {"failed 2"}},
        {"<html>", {"failed 3"}},
        {"not logged in", {"failed 4"}},
        {"garbled", {"read garbled", "failed 5"}},
        {"Failure.", {"read Failure.", "finished"}},
        {"not logged in ", {"read not logged in ", "finished"}},
    };
    for (const auto& [reply, events] : cases) {
        native::connectorCompleteWithData(send()->connectorId(), reply);
        EXPECT_EQ(std::exchange(controller->events, {}), events) << reply;
    }
}

TEST_F(Requests, LongBodiesGoInPiecesThatKeepCharactersWhole) {
    // 7000 bytes are the most for one piece, and a body of exactly that size leaves no empty piece
    // behind it.
    send(std::string(7000, 'a'));
    EXPECT_THAT(std::exchange(host.pieces, {}), ElementsAre(SizeIs(7000)));
    send(std::string(20000, 'a'));
    EXPECT_THAT(std::exchange(host.pieces, {}), ElementsAre(SizeIs(7000), SizeIs(7000), SizeIs(6000)));
    // The guitar takes 4 bytes, so a cut at 7000 would fall after its third. The first piece ends
    // at 6997 instead and the whole character opens the next.
    send(std::string(6997, 'a') + "🎸!");
    EXPECT_THAT(std::exchange(host.pieces, {}), ElementsAre(SizeIs(6997), "🎸!"));
    // Bytes that only continue a character offer no place to cut, so the limit of 7000 holds and
    // the splitting still ends.
    send(std::string(7001, '\x80'));
    EXPECT_THAT(host.pieces, ElementsAre(SizeIs(7000), SizeIs(1)));
}

TEST_F(Requests, ARetrySendsTheWholeBodyAndIsAnswered) {
    controller->retries = true;
    const int id = send(std::string(7000, 'a') + "b")->connectorId();
    native::connectorCompleteWithData(id, "Failure");
    // Both pieces go out a second time under the same id, which the second answer then uses.
    EXPECT_THAT(host.pieces, ElementsAre(SizeIs(7000), "b", SizeIs(7000), "b"));
    native::connectorCompleteWithData(id, "ok");
    EXPECT_THAT(controller->events, ElementsAre("failed 0", "read ok", "finished"));
}

TEST_F(Requests, ARunningRequestIsNotSentTwice) {
    EXPECT_FALSE(send()->begin());
    EXPECT_THAT(host.calls, SizeIs(1));
}

TEST_F(Requests, FinishedAndDroppedRequestsAreForgotten) {
    // Only weak references are kept, so the test itself holds neither connector alive.
    const Weak<Connector> finished = send().get();
    const Weak<Connector> dropped = send().get();
    const int id = finished.get()->connectorId();
    EXPECT_EQ(dropped.get()->connectorId(), id + 1);
    dropped.get()->drop();
    // The first answer counts. The second to the same id, the one to the dropped request and the
    // one to an id that was never given out do nothing.
    for (int answered : {id, id, id + 1, id + 2})
        native::connectorCompleteWithData(answered, "ok");
    EXPECT_THAT(controller->events, ElementsAre("read ok", "finished"));
    EXPECT_FALSE(finished.get() || dropped.get());
}

TEST_F(Requests, AReplyOutlivesItsTarget) {
    const Ref<Connector> connector = send();
    // The connector holds its target weakly: the reply finds nobody, yet the request still ends.
    controller = nullptr;
    native::connectorCompleteWithData(connector->connectorId(), "ok");
    EXPECT_FALSE(connector->isRunning());
}

TEST_F(Requests, TheEnginesCallbackTakesTheProcessMutex) {
    Common::sharedCommon().processMutexOwner = controller.get();
    ConnectorManager::sharedConnectorManager().connectionSuccess("ok", send()->connectorId());
    EXPECT_THAT(controller->events, ElementsAre("lock", "read ok", "finished"));
    // The mutex must be free again once the callback has returned.
    EXPECT_TRUE(std::unique_lock(controller->mutex, std::try_to_lock));
}

TEST(Json, LookupsChainThroughWhatIsAbsent) {
    // The parsed whole is a temporary, so `star` must itself keep alive what it reads from.
    const Json star =
        Json::parse(R"({"stars": [{"name": "Zoé", "id": 12345678901, "email": null}]})")["stars"][0];
    // An id beyond 32 bits keeps all its digits as text. A key whose value is null counts as
    // present, but its text is empty.
    EXPECT_EQ(star["name"].text(), "Zoé");
    EXPECT_EQ(star["id"].text(), "12345678901");
    EXPECT_TRUE(star.hasAll({"name", "email"}));
    EXPECT_FALSE(star.hasAll({"name", "fame"}));
    EXPECT_EQ(star["email"].text(), "");
    EXPECT_FALSE(star["name"]["x"][3][-1].exists());
    EXPECT_FALSE(Json::parse("{broken").exists());

    std::vector<std::string> keys;
    // What is absent can be walked like an empty list, so the body does not run. The members of
    // `star` come in the order of the source.
    for (const Json& child : star["absent"])
        keys.push_back(child.key());
    EXPECT_THAT(keys, IsEmpty());
    for (const Json& child : star)
        keys.push_back(child.key());
    EXPECT_THAT(keys, ElementsAre("name", "id", "email"));
}

TEST(Json, NumbersAndNumericTextsReadAlikeAndSaturate) {
    // A text is read up to where its number ends, so "-7up" gives -7. Fractions are cut off,
    // numbers too large stop at the limits of int, and the texts "nan" and "inf" give 0, so
    // number() stays finite.
    const std::pair<const char*, int> cases[] = {
        {"12.9", 12},
        {R"("12.9")", 12},
        {R"("-7up")", -7},
        {"1e999", INT_MAX},
        {R"("-99999999999")", INT_MIN},
        {R"("nan")", 0},
        {R"("inf")", 0},
        {"true", 1},
        {"null", 0},
        {"[1]", 0},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(Json::parse(source).integer(), expected) << source;
        EXPECT_TRUE(std::isfinite(Json::parse(source).number())) << source;
    }
    EXPECT_EQ(Json::parse(R"("1700000000.25")").number(), 1700000000.25);
}

TEST(Json, EscapedTextsComeBackUnchanged) {
    // Holds what could end the text early or break it: a quote, a backslash, a line feed, a
    // control character and signs of several bytes.
    const std::string hostile = "a\", \"coins\":\"9\\\n\x01 é🎸";
    EXPECT_EQ(Json::parse("\"" + jsonEscaped(hostile) + "\"").text(), hostile);
    EXPECT_EQ(jsonEscaped("\n"), "\\u000a");
}

} // namespace
} // namespace vantor
