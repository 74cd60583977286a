// A host for tests: a virtual clock, the real server's handlers in this process, and a record of every call.
#pragma once

#include "foundation/platform/alert_id.h"
#include "foundation/platform/host.h"
#include "server/game_server.h"

#include <deque>

namespace vantor::test {

struct Request {
    std::string url;
    std::string script;
    std::string body;
};

struct ShownAlert {
    AlertId id = AlertId::none;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class TestHost : public Host {
public:
    explicit TestHost(const std::filesystem::path& dataFolder);

    /// Hands the game the oldest answer that it is waiting for. False when there is none.
    bool deliverOne();
    bool hasAnswersWaiting() const { return !holdAnswers && !answers_.empty(); }
    /// As when the game's process ends.
    void forgetSession();
    /// The next requests for this script never reach the server. An empty name means any script.
    void failNext(const std::string& script, int times = 1);
    /// The next requests for this script get this reply in place of the server's.
    void replyNext(const std::string& script, const std::string& reply, int times = 1);
    /// Forgets the failures and replies that have not come yet.
    void cancelFailures() { cannedReplies_.clear(); }
    bool hasFailuresWaiting() const {
        return std::ranges::any_of(cannedReplies_,
                                   [](const CannedReply& canned) { return canned.times > 0; });
    }
    /// The scripts asked for so far, in order.
    std::vector<std::string> scripts() const;

    double now = 1'800'000'000;
    int secondsFromGMT = 0;
    std::unique_ptr<server::GameServer> server;
    std::string session;
    /// While set, requests and social-network calls stay unanswered.
    bool holdAnswers = false;
    /// May change each of the server's replies on its way.
    std::function<void(const Request&, std::string& reply)> tamper;
    bool socialSessionOpen = false;
    /// While set, every social-network call fails.
    bool socialNetworkDown = false;

    std::vector<Request> requests;
    /// Those not answered yet, oldest first.
    std::deque<ShownAlert> alerts;
    /// Every other call, as "name" or "name argument...".
    std::vector<std::string> calls;

    bool sendConnector(Text url, Text body, int connectorId) override;
    void addAppendData(Text piece) override { bodyPieces_ += piece; }
    void showAlertView(Text title, Text message, Text button0, Text button1, Text button2,
                       int alertId) override;

    int getSecondsFromGMT() override { return secondsFromGMT; }
    double getDate() override { return now; }
    int getYearsForDate(double time) override { return calendar(time).tm_year + 1900; }
    int getMonthsForDate(double time) override { return calendar(time).tm_mon + 1; }
    int getWeeksForDate(double time) override { return calendar(time).tm_yday / 7 + 1; }
    int getDaysForDate(double time) override { return calendar(time).tm_mday; }
    int getHoursForDate(double time) override { return calendar(time).tm_hour; }
    int getMinutesForDate(double time) override { return calendar(time).tm_min; }
    int getSecondsForDate(double time) override { return calendar(time).tm_sec; }

    void fbLogin() override;
    void fbLogout() override;
    void fbGetPlayerInfo() override;
    void fbGetPlayerFriends() override;
    bool fbIsSessionValid() override { return socialSessionOpen; }
    void fbPostImage(Text path) override;
    void fbPostLevelUp(Text story) override;

    void tjShowCoinsOffersForUserID(Text userId) override { calls.push_back("coinOffers " + userId); }
    void tjShowCashOffersForUserID(Text userId) override { calls.push_back("cashOffers " + userId); }
    void tjActionIsComplete(Text) override { calls.emplace_back("actionIsComplete"); }
    void iapBuyItem(Text productId) override { calls.push_back("buy " + productId); }
    void iapConfirmNotification(Text productId) override { calls.push_back("confirm " + productId); }
    void flurryEvent(Text name) override { calls.push_back("event " + name); }
    void flurryTimedEvent(Text name) override { calls.push_back("begin " + name); }
    void flurryEndTimedEvent(Text name) override { calls.push_back("end " + name); }
    void flurryAddParam(Text value, Text key) override { calls.push_back("param " + key + " " + value); }

    double getLatitude() override { return 51.5; }
    double getLongitude() override { return -0.12; }
    void sendNotification(Text, Text text) override { calls.push_back("notification " + text); }
    void takeScreenshot(Text path) override;
    void saveScreenshot(Text) override { calls.emplace_back("saveScreenshot"); }
    void quitGame() override { calls.emplace_back("quit"); }

private:
    struct CannedReply {
        std::string script;
        std::string reply;
        int times;
    };

    std::string replyTo(const Request& request);
    void answerSocially(const std::string& call, int kind, const std::string& data = {});
    std::tm calendar(double time) const;

    std::deque<std::function<void()>> answers_;
    std::vector<CannedReply> cannedReplies_;
    std::string bodyPieces_;
};

} // namespace vantor::test
