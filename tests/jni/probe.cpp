// The game's side of BridgeTest.java.
#include "engine/director.h"
#include "foundation/common.h"
#include "foundation/net/connector.h"
#include "foundation/platform/alert_view.h"
#include "foundation/platform/host_interfaces.h"

#include <jni.h>

using namespace vantor;

namespace {

// Writes down, in order of arrival, what reaches the game from outside: a connector's reply, a
// pressed alert button and a completed purchase. Each entry ends with a semicolon, so one string
// tells the whole story.
struct Listener : EngineObject, AlertViewDelegate, PurchaseReceiver {
    bool loadedData(const EngineString& reply) {
        heard += "reply ";
        // The byte must be unsigned: where char is signed, bytes from 0x80 up would be negative
        // and pass the ASCII test. They are written as a percent sign and two hex digits, so 0xC3
        // becomes %C3 and the text stays plain ASCII for NewStringUTF.
        for (const unsigned char byte : reply)
            heard.appendFormat(byte < 0x80 ? "%c" : "%%%02X", byte);
        heard += "; ";
        return true;
    }
    void alertViewButtonPressedWithID(AlertId id, int button) override {
        heard.appendFormat("alert %d %d; ", id, button);
    }
    bool isStarLoaded() const override { return true; }
    void iapPurchaseComplete(const EngineString& product) override {
        heard.appendFormat("purchase %s; ", product);
    }

    EngineString heard;
};

// Kept here because the question and the purchase receiver are given only a plain pointer, and
// because heard is read in a later call from Java.
Ref<Listener> listener;

// Calls the functions whose answers matter and joins the numbers with blanks, so the order of the
// calls is the order in the string. %g keeps six significant digits.
EngineString askEverything() {
    EngineString answers;
    const auto add = [&](double answer) { answers.appendFormat(answers.empty() ? "%g" : " %g", answer); };
    // The text holds UTF-8 sequences of two, three and four bytes; the last kind takes a surrogate
    // pair in a Java string.
    add(ConnectorManagerInterface::cross_sendConnector("url", "Zo\xC3\xA9 \xE2\x98\x85 \xF0\x9F\x8E\xB8",
                                                       42));
    add(DateInterface::cross_secondsFromGMT());
    add(DateInterface::cross_getDate());
    // The seven functions share one signature, which lets a single loop ask for each part of the
    // same date.
    for (auto* part : {DateInterface::cross_getYearsForDate, DateInterface::cross_getMonthsForDate,
                       DateInterface::cross_getWeeksForDate, DateInterface::cross_getDaysForDate,
                       DateInterface::cross_getHoursForDate, DateInterface::cross_getMinutesForDate,
                       DateInterface::cross_getSecondsForDate})
        add(part(0.5));
    add(FacebookInterface::cross_isSessionValid());
    add(LocationInterface::cross_getLatitude());
    add(LocationInterface::cross_getLongitude());
    return answers;
}

void tellEverything() {
    // The byte 0xFF does not occur in valid UTF-8, so this call hands over malformed text.
    ConnectorManagerInterface::cross_addAppendData("broken \xFF");
    AlertViewInterface::cross_showAlertView("title", "message", 1030, "no", "yes", "");
    AlertViewInterface::cross_showLoadingDialog();
    AlertViewInterface::cross_hideLoadingDialog();
    FacebookInterface::cross_login();
    FacebookInterface::cross_logout();
    FacebookInterface::cross_getUserInfo();
    FacebookInterface::cross_getFriends();
    FacebookInterface::cross_postImage("picture");
    FacebookInterface::cross_postLevelUp("story");
    TapJoyInterface::cross_showCoinsOffersForUserID("7");
    TapJoyInterface::cross_showCashOffersForUserID("8");
    TapJoyInterface::cross_actionIsComplete("action");
    InAppPurchaseInterface::cross_buyItem("gold");
    InAppPurchaseInterface::cross_confirmNotification("silver");
    FlurryInterface::cross_logEvent("a");
    FlurryInterface::cross_logTimedEvent("b");
    FlurryInterface::cross_endTimedEvent("c");
    FlurryInterface::cross_logEventWithParams("d");
    FlurryInterface::cross_logTimedEventWithParams("e");
    FlurryInterface::cross_addParam("userId", "17");
    NotificationInterface::cross_sendNotification("title", "text");
    ScreenshotInterface::cross_takeScreenshot("taken");
    ScreenshotInterface::cross_saveScreenshot("saved");
    TapJoyInterface::cross_quitGame();
}

} // namespace

extern "C" {

// JNI finds the function by this exact name, made of package, class and method, and extern "C"
// keeps the compiler from altering it.
JNIEXPORT jstring JNICALL Java_com_vantor_game_BridgeTest_callEverything(JNIEnv* env, jclass) {
    const EngineString answers = askEverything();
    tellEverything();
    return env->NewStringUTF(answers.c_str());
}

// Has to run before heard, which reads through the listener without a check.
JNIEXPORT void JNICALL Java_com_vantor_game_BridgeTest_awaitEntries(JNIEnv*, jclass) {
    listener = make<Listener>();
    const auto connector = make<TargetConnector<Listener>>(listener, &Listener::loadedData);
    connector->initWithURL("url");
    connector->begin();
    question("Sell_Sure_Error_Title", std::string("Sell it?"), AlertId::sellItem, listener.get());
    Common::sharedCommon().purchaseReceiver = listener.get();
}

JNIEXPORT jstring JNICALL Java_com_vantor_game_BridgeTest_heard(JNIEnv* env, jclass) {
    return env->NewStringUTF(listener->heard.c_str());
}

JNIEXPORT jstring JNICALL Java_com_vantor_game_BridgeTest_gameState(JNIEnv* env, jclass) {
    const Director& director = Director::sharedDirector();
    const Size view = director.viewSize();
    // The string that format returns lives until the end of the statement, so the pointer from
    // c_str() is valid throughout the call.
    return env->NewStringUTF(
        format("%g x %g, %s", view.width, view.height, director.runningScene() ? "running" : "idle").c_str());
}

} // extern "C"
