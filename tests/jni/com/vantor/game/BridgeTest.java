package com.vantor.game;

import java.util.List;

/** Runs the case named on the command line against the real library. */
final class BridgeTest {
    /** Characters of two, three and four bytes; the probe spells the same in UTF-8. */
    private static final String STAR = "Zoé ★ 🎸";
    private static final String NO_ANSWERS = "0 0 0 0 0 0 0 0 0 0 0 0 0";

    /** Makes every call to the host, and gives the answers. */
    private static native String callEverything();
    /** Leaves a request, an alert and a purchase waiting. */
    private static native void awaitEntries();
    /** What has reached them, with every byte outside ASCII as %XX. */
    private static native String heard();
    private static native String gameState();

    public static void main(String[] arguments) {
        System.loadLibrary("vantor_jni");
        System.loadLibrary("vantor_jni_probe");
        switch (arguments[0]) {
            case "EveryMethod" -> everyMethod();
            case "NativeEntries" -> nativeEntries();
            case "MissingMethods" -> expect(NO_ANSWERS, callEverything());
            case "ThrowingHost" -> {
                VantorActivity.throwing = true;
                expect(NO_ANSWERS, callEverything());
            }
            case "Launch" -> {
                VantorRenderer.nativeInit(960, 640);
                expect("960 x 640, running", gameState());
            }
            default -> throw new IllegalArgumentException(arguments[0]);
        }
    }

    private static void everyMethod() {
        expect("1 -3600 1234.5 1 2 3 4 5 6 7 1 51.5 -0.25", callEverything());
        expect(List.of(
            "sendConnector[url, " + STAR + ", 42]", "getSecondsFromGMT[]", "getDate[]",
            "getYearsForDate[0.5]", "getMonthsForDate[0.5]", "getWeeksForDate[0.5]", "getDaysForDate[0.5]",
            "getHoursForDate[0.5]", "getMinutesForDate[0.5]", "getSecondsForDate[0.5]",
            "fbIsSessionValid[]", "getLatitude[]", "getLongitude[]",
            "addAppendData[broken \ufffd]", "showAlertView[title, message, no, yes, , 1030]",
            "showLoadingDialog[]", "hideLoadingDialog[]",
            "fbLogin[]", "fbLogout[]", "fbGetPlayerInfo[]", "fbGetPlayerFriends[]",
            "fbPostImage[picture]", "fbPostLevelUp[story]",
            "tjShowCoinsOffersForUserID[7]", "tjShowCashOffersForUserID[8]", "tjActionIsComplete[action]",
            "iapBuyItem[gold]", "iapConfirmNotification[silver]",
            "flurryEvent[a]", "flurryTimedEvent[b]", "flurryEndTimedEvent[c]",
            "flurryEventWithParams[d]", "flurryEventWithParams[e]", "flurryAddParam[17, userId]",
            "sendNotification[title, text]", "takeScreenshot[taken]", "saveScreenshot[saved]", "quitGame[]"),
            VantorActivity.calls);
    }

    private static void nativeEntries() {
        awaitEntries();
        VantorActivity.connectorfailWithError(1000000, "routed nowhere");
        VantorActivity.connectorfailWithError(1000000, null);
        VantorActivity.connectorCompleteWithData(1000000, STAR);
        VantorActivity.alertViewDidSelectButton(1009, 1);
        VantorActivity.iapPurchaseComplete("starcash3");
        expect("reply Zo%C3%A9 %E2%98%85 %F0%9F%8E%B8; alert 1009 1; purchase starcash3; ", heard());
        expect(true, VantorActivity.calls.contains("iapConfirmNotification[starcash3]"));
    }

    private static void expect(Object expected, Object actual) {
        if (!expected.equals(actual))
            throw new AssertionError("\nexpected " + expected + "\n but got " + actual);
    }
}
