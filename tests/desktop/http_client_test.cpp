/*
 * Exercises the HTTP client against a server started for each test. Exchanges go through one
 * helper that sends a request, collects the reply and hands back its body, so a session can be
 * followed across calls on one client. Whatever breaks an exchange arrives as the body "Failure",
 * and a client must also close promptly while requests hang.
 */
#include "desktop/desk.h"
#include "desktop/http_client.h"

namespace vantor::desktop {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class Http : public Desk {
protected:
    // The fixed id suits one request at a time. With no reply by the deadline, at(0) throws and
    // the test fails there.
    static std::string ask(HttpClient& client, const std::string& url, const std::string& body = "") {
        client.send({7, url, body});
        EXPECT_TRUE(client.isBusy());
        const std::vector<HttpClient::Reply> replies = client.takeReplies(Clock::now() + 60s);
        EXPECT_FALSE(client.isBusy());
        EXPECT_EQ(replies.at(0).id, 7);
        return replies.at(0).body;
    }
    std::string script(const char* name) const { return service->baseAddress() + "/android/api7/" + name; }

    std::unique_ptr<server::Service> service = startServer();
};

TEST_F(Http, KeepsTheSessionOfALoginAndAsksNoProxyForThisMachine) {
    // Nothing should answer on port 1, so using this proxy would fail the requests below.
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const std::string star = service->game().addStar({.name = "Zoé", .password = "secret"});
    HttpClient client({service->certificateFile()});
    EXPECT_EQ(ask(client, script("getPlayer.php")), "not logged in");
    ask(client, script("login.php"), loginBody(star));
    EXPECT_THAT(ask(client, script("getPlayer.php")), testing::HasSubstr("Zoé"));
}

TEST_F(Http, WhateverGoesWrongIsAFailure) {
    HttpClient client({service->certificateFile()});
    HttpClient trustingTheSystem({});
    HttpClient trustingAnother({startServer("other")->certificateFile()});
    HttpClient impatient({.timeout = 50ms});
    EXPECT_EQ(ask(trustingTheSystem, script("getPlayer.php")), "Failure");
    EXPECT_EQ(ask(trustingAnother, script("getPlayer.php")), "Failure");
    EXPECT_EQ(ask(impatient, SilentServer().url()), "Failure");
    EXPECT_EQ(ask(client, "https://127.0.0.1:1/"), "Failure");
    // The file exists, so the failure comes from the scheme.
    EXPECT_EQ(ask(client, "file://" + service->certificateFile().string()), "Failure");
    // The same client still works after two failures.
    EXPECT_EQ(ask(client, script("getPlayer.php")), "not logged in");
}

TEST_F(Http, ClosingDoesNotWaitForAServerThatHangs) {
    SilentServer silent;
    auto client = std::make_unique<HttpClient>(HttpClient::Settings{.timeout = 120s});
    client->send({1, silent.url(), ""});
    client->send({2, silent.url(), ""});
    silent.awaitClient();
    const Clock::time_point start = Clock::now();
    client.reset();
    // Waiting out the timeout would take 120 seconds.
    EXPECT_LT(Clock::now() - start, 30s);
}

} // namespace
} // namespace vantor::desktop
