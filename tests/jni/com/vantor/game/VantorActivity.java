package com.vantor.game;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** A host that writes down every call, with its arguments. */
final class VantorActivity {
    static final List<String> calls = new ArrayList<>();
    static boolean throwing;

    static native void connectorCompleteWithData(int id, String data);
    static native void connectorfailWithError(int id, String error);
    static native void alertViewDidSelectButton(int alertId, int buttonId);
    static native void iapPurchaseComplete(String productId);

    private static void note(Object... arguments) {
        if (throwing)
            throw new IllegalStateException("the host is out of order");
        calls.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments));
    }

    static void sendConnector(String url, String body, int id) { note(url, body, id); }
    static void addAppendData(String piece) { note(piece); }

    static void showAlertView(String title, String message, String a, String b, String c, int id) {
        note(title, message, a, b, c, id);
    }
    static void showLoadingDialog() { note(); }
    static void hideLoadingDialog() { note(); }

    static int getSecondsFromGMT() { note(); return -3600; }
    static double getDate() { note(); return 1234.5; }
    static int getYearsForDate(double time) { note(time); return 1; }
    static int getMonthsForDate(double time) { note(time); return 2; }
    static int getWeeksForDate(double time) { note(time); return 3; }
    static int getDaysForDate(double time) { note(time); return 4; }
    static int getHoursForDate(double time) { note(time); return 5; }
    static int getMinutesForDate(double time) { note(time); return 6; }
    static int getSecondsForDate(double time) { note(time); return 7; }

    static void fbLogin() { note(); }
    static void fbLogout() { note(); }
    static void fbGetPlayerInfo() { note(); }
    static void fbGetPlayerFriends() { note(); }
    static boolean fbIsSessionValid() { note(); return true; }
    static void fbPostImage(String path) { note(path); }
    static void fbPostLevelUp(String story) { note(story); }

    static void tjShowCoinsOffersForUserID(String userId) { note(userId); }
    static void tjShowCashOffersForUserID(String userId) { note(userId); }
    static void tjActionIsComplete(String actionId) { note(actionId); }
    static void iapBuyItem(String productId) { note(productId); }
    static void iapConfirmNotification(String productId) { note(productId); }

    static void flurryEvent(String name) { note(name); }
    static void flurryTimedEvent(String name) { note(name); }
    static void flurryEndTimedEvent(String name) { note(name); }
    static void flurryEventWithParams(String name) { note(name); }
    static void flurryAddParam(String value, String key) { note(value, key); }

    static double getLatitude() { note(); return 51.5; }
    static double getLongitude() { note(); return -0.25; }
    static void sendNotification(String title, String text) { note(title, text); }
    static void takeScreenshot(String path) { note(path); }
    static void saveScreenshot(String path) { note(path); }
    static void quitGame() { note(); }
}
