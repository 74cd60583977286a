/*
 * Ada's client sends the spm_ scripts while the test plays the operator, calling the server
 * directly for alerts, packages and the outbox. Time is the fixture's now, which moves only when a
 * test adds to it, so each delay is exact. Messages are read by draining the outbox, so each can
 * be looked at once.
 */
#include "server/fixture.h"

namespace vantor::server::test {
namespace {

class VaroVozov : public ServerTest {
protected:
    std::string setting(const std::string& key) { return ada.ask("spm_getVaroVozovSettings")[key].text(); }
    std::string enterNumber(const std::string& number) {
        return ada.send("spm_newPhoneNumber", body({{"phoneNumber", number}}));
    }
    std::string confirm(const std::string& code) {
        return ada.send("spm_phoneConfirm", body({{"code", code}}));
    }

    // Empties the whole outbox and keeps the newest message. With nothing in it, size() - 1 wraps
    // round to a huge index and at() throws.
    OutboxMessage lastMessage() {
        const std::vector<OutboxMessage> messages = server->drainOutbox();
        return messages.at(messages.size() - 1);
    }

    void activate(const std::string& on, const std::string& type) {
        ada.send("spm_activate",
                 body({{"activate", on}, {"type", type}, {"timeStart", "7"}, {"timeEnd", "9"}}));
    }

    // Pauses add up: each call counts from the time the one before it left.
    int alertsAfter(double pause) {
        now += pause;
        return server->runDueAlerts();
    }

    Player ada = join("Ada");
};

TEST_F(VaroVozov, ANumberIsConfirmedByTheCodeInTheOutbox) {
    // No code has been sent yet, and an empty one must not match that.
    EXPECT_EQ(confirm(""), "0");
    EXPECT_EQ(enterNumber("44+123456789"), "0");
    EXPECT_EQ(enterNumber("447700900123"), "1");
    const OutboxMessage message = lastMessage();
    EXPECT_EQ(message.kind, OutboxMessage::Kind::confirmationCode);
    EXPECT_EQ(message.recipient, "447700900123");
    EXPECT_THAT(message.text, HasSubstr(message.code));
    EXPECT_THAT(server->drainOutbox(), IsEmpty());

    EXPECT_EQ(confirm("wrong"), "0");
    EXPECT_EQ(confirm(message.code), "1");
    EXPECT_EQ(setting("sp_phoneConfirmed"), "1");

    ada.send("spm_removePhoneNumber");
    EXPECT_EQ(confirm(message.code), "0");
    // The two settings are joined: no number and an unconfirmed "0" make "0", while a number left
    // behind would make the text longer.
    EXPECT_EQ(setting("sp_phoneNumber") + setting("sp_phoneConfirmed"), "0");

    enterNumber("33612345678");
    EXPECT_EQ(confirm(lastMessage().code), "1");
    EXPECT_EQ(setting("sp_smsRemaining"), "3") << "the free package comes once";
}

TEST_F(VaroVozov, TriesAndCodesRunOut) {
    enterNumber("447700900123");
    for (int tries = 0; tries < 5; ++tries)
        confirm("wrong");
    // The right code, still waiting in the outbox, is refused after five wrong ones.
    EXPECT_EQ(confirm(lastMessage().code), "0");

    // The first code and four more make five in a day, so the fifth resend gets -1. Another number
    // does not help until a day has passed.
    for (const char* expected : {"1", "1", "1", "1", "-1"})
        EXPECT_EQ(ada.send("spm_resendConfirm"), expected);
    EXPECT_EQ(enterNumber("447700900124"), "0");
    now += oneDay;
    EXPECT_EQ(enterNumber("447700900124"), "1");
}

TEST_F(VaroVozov, TheFirstAlertComesInAMinuteAndTheRestInsideTheWindow) {
    EXPECT_EQ(alertsAfter(oneDay + 2 * oneHour), 0);
    // The start is later than the end, so the window runs over midnight: 21:01 is outside it and
    // 00:01 inside.
    ada.send("spm_changeTimes", body({{"timeStart", "88"}, {"timeEnd", "4"}}));
    activate("1", "1");
    EXPECT_EQ(setting("sp_timeStart"), "88") << "the window in an activation is not kept";

    EXPECT_EQ(alertsAfter(59), 0);
    EXPECT_EQ(alertsAfter(1), 1) << "02:01";
    EXPECT_EQ(alertsAfter(19 * oneHour), 0) << "21:01";
    EXPECT_EQ(alertsAfter(3 * oneHour), 1) << "00:01";
    EXPECT_EQ(alertsAfter(oneHour / 2), 0) << "too soon";

    activate("0", "1");
    // A whole day passes through the window, so an alert that was still on would show.
    EXPECT_EQ(alertsAfter(oneDay), 0);
}

TEST_F(VaroVozov, RemovingTheAddressEndsEmailAlerts) {
    ada.send("updatePlayer", starRecord({{"email", "ada@example.org"}}));
    activate("1", "0");
    alertsAfter(60);
    EXPECT_EQ(lastMessage().recipient, "ada@example.org");
    ada.send("updatePlayer", starRecord({{"email", ""}}));
    EXPECT_EQ(alertsAfter(oneDay), 0);
}

TEST_F(VaroVozov, BackstageStaysOpenUntilFinishedAndTheGamesTakeTurns) {
    // The fifth round expects "0" again, which shows that the turns wrap after four games.
    for (const char* game : {"0", "1", "2", "3", "0"}) {
        EXPECT_EQ(ada.logIn()["backstage"]["backstageOn"].number(), 0);
        server->sendAlert(ada.id);
        now += 30;
        // One login more than needed, to show that logging in does not use the visit up.
        ada.logIn();
        const Node backstage = ada.logIn()["backstage"];
        EXPECT_EQ(backstage["backstageOn"].number(), 1);
        EXPECT_EQ(backstage["backstageGame"].text(), game);
        EXPECT_EQ(std::stod(backstage["backstageTime"].text()), now - 30);
        // The game sends this after the minigame, and again when the star leaves.
        ada.send("spm_finishBackstage");
        // If the second call moved the turn on, the next round would find the wrong game.
        ada.send("spm_finishBackstage");
    }
    // The next turn would be "1"; a game named by the operator goes before it.
    server->sendAlert(ada.id, BackstageGame::ampFixer);
    EXPECT_EQ(ada.logIn()["backstage"]["backstageGame"].text(), "3");
    EXPECT_FALSE(server->sendAlert("563"));
}

TEST_F(VaroVozov, PackagesAreListedInOrderAndDeliveredByTheOperator) {
    const Node packages = ada.ask("getStoreItems");
    EXPECT_THAT(packages.column("type"), ElementsAre("2", "2", "2", "2", "3", "3", "3", "3", "0", "1", "1"));
    EXPECT_THAT(packages.column("item_id"),
                ElementsAre("4", "5", "6", "7", "0", "1", "2", "3", "10", "11", "13"));
    EXPECT_EQ(packages[8]["iap"].text(), "");

    EXPECT_FALSE(server->deliverPackage(ada.id, "starcash1"));
    // The package at index 8 has an empty iap, and an empty name must not deliver it.
    EXPECT_FALSE(server->deliverPackage(ada.id, ""));
    EXPECT_TRUE(server->deliverPackage(ada.id, "gold"));
    // The expected figures come from the store's own list, so they follow a change of the package.
    const Node gold = packages.where("iap", "gold");
    EXPECT_EQ(setting("sp_callsRemaining"), gold["calls"].text());
    EXPECT_EQ(ada.logIn()["tapjoy"][0].number(), std::stod(gold["cash_bonus"].text()));

    activate("1", "1");
    EXPECT_EQ(ada.ask("getPlayer")[0]["sp_highlight"].number(), 1);
    enterNumber("447700900123");
    confirm(lastMessage().code);
    const int smsBefore = std::stoi(setting("sp_smsRemaining"));
    alertsAfter(60);
    EXPECT_EQ(lastMessage().channel, "sms");
    EXPECT_EQ(std::stoi(setting("sp_smsRemaining")), smsBefore - 1);
}

} // namespace
} // namespace vantor::server::test
