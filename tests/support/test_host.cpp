/*
 * Plays the platform for the game: requests and social calls are recorded at once, but their
 * answers wait in one queue until deliverOne() runs them, oldest first. A server request is
 * handled only at delivery, so the clock, session and canned replies that count are those of that
 * moment. Server replies carry the session forward from one request to the next.
 */
#include "support/test_host.h"

#include "core/requests/bodies.h"
#include "engine/director.h"
#include "engine/touch_dispatcher.h"
#include "foundation/platform/facebook_service.h"
#include "foundation/platform/native_entries.h"
#include "server/social_network.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vantor::test {

TestHost::TestHost(const std::filesystem::path& dataFolder) {
    std::string error;
    server = server::GameServer::open({.dataFolder = dataFolder / "server",
                                       .clock = [this] { return now; },
                                       .seed = 1,
                                       .passwordCost = server::PasswordCost::cheapForTests},
                                      error);
    if (!server)
        throw std::runtime_error(error);
}

bool TestHost::deliverOne() {
    if (!hasAnswersWaiting())
        return false;
    // Taken off the queue before it runs, because the game may send a new request or call
    // forgetSession() from inside the answer.
    const auto answer = std::move(answers_.front());
    answers_.pop_front();
    answer();
    return true;
}

// Recorded requests and calls, canned replies and the social session survive this.
void TestHost::forgetSession() {
    answers_.clear();
    alerts.clear();
    session.clear();
}

void TestHost::failNext(const std::string& script, int times) {
    replyNext(script, "Failure", times);
}

void TestHost::replyNext(const std::string& script, const std::string& reply, int times) {
    cannedReplies_.push_back({script, reply, times});
}

std::vector<std::string> TestHost::scripts() const {
    std::vector<std::string> names;
    std::ranges::transform(requests, std::back_inserter(names), &Request::script);
    return names;
}

bool TestHost::sendConnector(Text url, Text body, int connectorId) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole url becomes the
    // script. The exchange empties the collected pieces, which would otherwise lead the next body
    // too.
    const Request request{url, url.substr(url.rfind('/') + 1), std::exchange(bodyPieces_, {}) + body};
    requests.push_back(request);
    answers_.emplace_back([=, this] { native::connectorCompleteWithData(connectorId, replyTo(request)); });
    return true;
}

std::string TestHost::replyTo(const Request& request) {
    // The earliest entry with uses left wins: failNext with 2 times, then replyNext for the same
    // script, gives two failures, the reply, then the server. A canned reply skips tamper and
    // leaves the session alone.
    for (CannedReply& canned : cannedReplies_) {
        if (canned.times > 0 && (canned.script.empty() || canned.script == request.script)) {
            --canned.times;
            return canned.reply;
        }
    }
    server::Reply reply = server->handle(request.script, request.body, session);
    session = reply.session;
    if (tamper)
        tamper(request, reply.body);
    return reply.body;
}

void TestHost::showAlertView(Text title, Text message, Text button0, Text button1, Text button2,
                             int alertId) {
    ShownAlert& alert = alerts.emplace_back(static_cast<AlertId>(alertId), title, message,
                                            std::vector{button0, button1, button2});
    std::erase(alert.buttons, "");
}

std::tm TestHost::calendar(double time) const {
    // The offset is added first, so the UTC conversion yields local time: time 0 with an offset of
    // 3600 reads 01:00. The clamp keeps the cast to an integer defined for huge values.
    const auto local = static_cast<std::time_t>(std::clamp(time + secondsFromGMT, -1e12, 1e12));
    std::tm parts{};
    gmtime_r(&local, &parts);
    return parts;
}

void TestHost::answerSocially(const std::string& call, int kind, const std::string& data) {
    calls.push_back(call);
    answers_.emplace_back([=, this] {
        // The delegate and the network state are looked up at delivery, so a delegate must be set
        // by then.
        PlatformDelegate& receiver = *TouchDispatcher::sharedDispatcher().facebookDelegate;
        if (socialNetworkDown)
            return receiver.facebookRequestFailure(kind);
        // The session opens before the game is told, so fbIsSessionValid() already holds inside
        // its callback.
        if (kind == static_cast<int>(SocialRequestKind::login))
            socialSessionOpen = true;
        receiver.facebookRequestCompleted(data, kind);
    });
}

void TestHost::fbLogin() {
    answerSocially("socialLogin", static_cast<int>(SocialRequestKind::login));
}

void TestHost::fbLogout() {
    // Closes at once, even if the answer is held back or fails.
    socialSessionOpen = false;
    answerSocially("socialLogout", static_cast<int>(SocialRequestKind::logout));
}

void TestHost::fbGetPlayerInfo() {
    const server::SocialProfile me = server::socialIdentity();
    answerSocially("socialProfile", static_cast<int>(SocialRequestKind::userInfo),
                   format(R"({"name":"%s","id":"%s"})", me.name, me.id));
}

void TestHost::fbGetPlayerFriends() {
    answerSocially("socialFriends", static_cast<int>(SocialRequestKind::friends),
                   arrayOf(server::socialFriends(), [](const server::SocialProfile& contact) {
                       return format(R"({"name":"%s","uid":"%s"})", contact.name, contact.id);
                   }));
}

void TestHost::fbPostImage(Text) {
    answerSocially("postImage", static_cast<int>(SocialRequestKind::postImage));
}

void TestHost::fbPostLevelUp(Text story) {
    answerSocially("postStory " + story, static_cast<int>(SocialRequestKind::postLevelUp));
}

void TestHost::takeScreenshot(Text path) {
    Director::sharedDirector().saveScreenshot(path);
}

} // namespace vantor::test
