// The VaroVozov phone: its number, its contact window and its packages.
#include "foundation/platform/native_entries.h"
#include "hud/social/phone/contact_window.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace vantor::test {
namespace {

// Times count quarters of an hour from midnight: 36 is 9:00 and 48 is 12:00, twelve quarters later
// and just long enough. Equal ends mean the whole day and not an empty window.
TEST(ContactWindow, CoversThreeHoursOrTheWholeDay) {
    EXPECT_EQ(faultOf({36, 47}), WindowFault::tooShort);
    EXPECT_EQ(faultOf({36, 48}), WindowFault::none);
    EXPECT_EQ(faultOf({36, 36}), WindowFault::none);
    EXPECT_EQ(faultOf({36, 35}), WindowFault::endsBeforeItStarts);
    EXPECT_EQ(faultOf({36, 37}, 0), WindowFault::none) << "no least span while the phone cannot call";
}

class Phone : public BilingualGameTest {
protected:
    static constexpr Point numberField{230, 184};
    static constexpr Point helpIcon{40, 285};
    /// Once the typed letters have flown in, a tap beside the field stops its blinking.
    void putKeyboardAway() {
        wait(0.6);
        tapAt({240, 100});
    }

    Phone() {
        // An hour ahead of the server, so a time is stored 4 quarters lower than it is shown:
        // 12:45 is quarter 51 here and is stored as 47. This is set before the house is entered,
        // so that it holds from the start.
        host.secondsFromGMT = 3600;
        enterHouse({.fame = 600});
        tap("hud_icon_phone.png");
        EXPECT_TRUE(house().helpHUD) << "the first visit begins with the help pages";
        const std::string intro = format("%s %s", core().player->name, text("HelpText_SPS_0"));
        EXPECT_TRUE(shows(intro));
        EXPECT_EQ(intro.find("  "), std::string::npos) << "one blank after the star's name";
        tap("shop_icon_cross.png");
    }

    void switchPhoneOn() {
        tap("switch_off.png"); // the front-most of the two
        answerAlert();
    }
    void enterNumber(const char* digits) {
        tapAt(numberField);
        type(digits);
        tap("SPS_EnterPhoneButton");
    }
    void confirmWithSentCode() {
        answerAlert(AlertId::phoneCodeSent);
        // Takes the code that was sent last and empties the outbox. A code must have been sent
        // before, since back() needs at least one entry. It is kept so that a test can look for it
        // in the log.
        sentCode = host.server->drainOutbox().back().code;
        type(sentCode);
        // A field that still blinks would make the picture depend on the moment it is taken.
        putKeyboardAway();
        picture("phone-code");
        tap("SPS_ConfirmCodeButton");
        answerAlert(AlertId::phoneCodeConfirmed);
    }
    // Asks the server itself, so the times come back in the server's hours and not in those on the
    // screen.
    Json stored() { return askServer("spm_getVaroVozovSettings.php"); }

    std::string sentCode;
};
IN_BOTH_LANGUAGES(Phone);

TEST_P(Phone, ANumberIsConfirmedAndTheWindowChanged) {
    // Index 1 picks the switch behind the front-most one, which is for mail. The star has no
    // address, so an alert comes and neither switch turns on.
    tap("switch_off.png", 1);
    answerAlert(AlertId::noEmailAddress);
    EXPECT_FALSE(showsPicture("switch_on.png"));
    switchPhoneOn();
    // 32 quarters are 8:00 for the server and 9:00 here.
    EXPECT_EQ(stored()["sp_timeStart"].integer(), 32);

    tap("SPS_SetupPhoneButton");
    tapAt({70, 184});
    tapAt(helpIcon);
    EXPECT_TRUE(house().helpHUD) << "over the country picker";
    tap("shop_icon_cross.png");
    EXPECT_TRUE(shows("France")) << "the picker is still open behind the help";
    tap("France");
    picture("phone-country");
    tap("SPS_DateConfirmButton");
    // A French number has nine digits behind the 33. These are ten and are refused; the nine typed
    // next are taken and become 33612345678.
    enterNumber("6123456789");
    EXPECT_EQ(answerAlert().message, text("SPS_InvalidPhone_Message_FrenchNumber"));
    tapAt(numberField);
    type("612345678");
    putKeyboardAway();
    picture("phone-number");
    // Holding the answers stops the request half-way, which lets the test see a number that is set
    // but not yet confirmed.
    host.holdAnswers = true;
    tap("SPS_EnterPhoneButton");
    EXPECT_EQ(core().player->spPhoneNumber, "33612345678") << "the number is the star's before the reply";
    EXPECT_FALSE(core().player->spPhoneConfirmed);
    host.holdAnswers = false;
    settle();
    answerAlert(AlertId::phoneCodeSent);
    // No code has been typed, so the confirmation is refused.
    tap("SPS_ConfirmCodeButton");
    EXPECT_EQ(answerAlert().title, text("SPS_CodeUnconfirmedAlert_Title"));
    // The code is sent once more. confirmWithSentCode takes the last one in the outbox and so
    // passes over the first, which was not typed.
    tap("SPS_ConfirmCodeResetButton");
    confirmWithSentCode();
    EXPECT_TRUE(shows("33612345678 " + text("SPS_PhoneNumberConfirmed")));
    picture("phone");

    tap("21:00");
    tapAt(helpIcon);
    EXPECT_FALSE(house().helpHUD) << "over the time picker";
    tap("arrow_down.png");
    tap("arrow_down.png");
    // The window starts at 9:00. An end at 11:45 gives it 11 quarters, one short of three hours,
    // and is refused; 12:45 gives it 15 and is kept.
    tap("11");
    tap("45");
    picture("phone-times");
    tap("SPS_DateConfirmButton");
    EXPECT_EQ(answerAlert().title, text("SPS_TimeWindowAlert_Title"));
    tap("12");
    tap("SPS_DateConfirmButton");
    EXPECT_TRUE(hasButton("12:45"));
    EXPECT_EQ(stored()["sp_timeEnd"].integer(), 47);

    tap("SPS_RemovePhoneButton");
    answerAlert(AlertId::removePhoneNumber, confirmButton);
    EXPECT_TRUE(showsKey("SPS_PhoneNumberNone"));
    EXPECT_EQ(stored()["sp_phoneNumber"].text(), "");

    tap("12:45");
    tap("shop_icon_tick.png");
    EXPECT_FALSE(house().varoVozovSettingsHUD) << "the tick answers over the time picker";
}

TEST_P(Phone, AStoredWindowThatCannotBeKeptIsToldEachTimeTheMainPageIsBuilt) {
    // 21:00 to 11:00 here, an hour ahead of the server.
    askServer("spm_changeTimes.php", R"({"timeStart":"80", "timeEnd":"40"})");
    // The window was changed on the server alone, so the phone is closed and opened again for the
    // game to meet it.
    tap("shop_icon_tick.png");
    tap("hud_icon_phone.png");
    // The start and the end are each refused with an alert of their own, and afterwards neither
    // time is on the page.
    for (const char* edge : {"start", "end"})
        EXPECT_EQ(answerAlert().message, text("SPS_DateOrderError")) << edge;
    EXPECT_FALSE(hasButton("21:00"));
    EXPECT_FALSE(hasButton("11:00"));
    picture("phone-window-reversed");

    tap("switch_off.png");
    // Switching the phone on builds the main page again, so both complaints come back ahead of the
    // switch's own message. All alerts are gathered to check their order as well as their number.
    std::vector<std::string> told;
    while (!host.alerts.empty())
        told.push_back(answerAlert().message);
    EXPECT_THAT(told, testing::ElementsAre(text("SPS_DateOrderError"), text("SPS_DateOrderError"),
                                           text("SPS_PhoneTurnedOnAlert_Message")));
}

TEST_P(Phone, APackageIsBoughtForAConfirmedNumber) {
    // Opened before the first request and kept to the end of the test, so that the lines checked
    // below cover both purchases.
    const LogCapture log;
    switchPhoneOn();
    tap("SPS_PackageButton");
    picture("phone-packages");
    tap("1.99 £");
    enterNumber("7700900123");
    confirmWithSentCode();
    // The package was picked before there was a number. Confirming the code goes straight on to
    // its purchase, with no second tap on the package.
    ASSERT_EQ(host.calls.back(), "buy silver_txt");

    // The store covers the game while it asks, and a cancel hands back a house to play in.
    goToBackground();
    comeToForeground();
    closeNewsAndPopUps();
    EXPECT_FALSE(house().varoVozovSettingsHUD);
    EXPECT_FALSE(showsKey("InAppPurchase_Buying"));
    tap("hud_icon_phone.png");
    tap("SPS_PackageButton");
    tap("5.49 £");
    tap("SPS_EnterPhoneButton"); // the number is confirmed already
    ASSERT_EQ(host.calls.back(), "buy gold");

    // The package is put on the server before the store reports the purchase, so it is already
    // there when the report reaches the game.
    host.server->deliverPackage(core().player->userId, "gold");
    native::iapPurchaseComplete("gold");
    settle();
    EXPECT_EQ(core().player->goldPackage, 1);
    EXPECT_GT(core().player->spCallsRemaining, 0);
    tap("shop_icon_tick.png");
    EXPECT_FALSE(house().varoVozovSettingsHUD);
    // Each also holds for an empty list, so without this check a capture that caught nothing would
    // pass the next one.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr(sentCode))))
        << "the code proves the number, so it stays out of the log";
}

} // namespace
} // namespace vantor::test
