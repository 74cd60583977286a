#include "jni/java_host.h"

#include "engine/log.h"
#include "jni/java_text.h"

#include <array>

namespace vantor {
namespace {

template <class T>
constexpr const char* typeCode = nullptr;
template <>
constexpr const char* typeCode<void> = "V";
template <>
constexpr const char* typeCode<bool> = "Z";
template <>
constexpr const char* typeCode<int> = "I";
template <>
constexpr const char* typeCode<double> = "D";
template <>
constexpr const char* typeCode<std::string> = "Ljava/lang/String;";

jvalue argument(JNIEnv&, int number) {
    return {.i = number};
}

jvalue argument(JNIEnv&, double number) {
    return {.d = number};
}

jvalue argument(JNIEnv& env, const std::string& text) {
    return {.l = toJava(env, text)};
}

template <class Result>
jvalue callStatic(JNIEnv& env, jclass owner, jmethodID method, const jvalue* arguments) {
    jvalue result{};
    if constexpr (std::is_void_v<Result>)
        env.CallStaticVoidMethodA(owner, method, arguments);
    else if constexpr (std::is_same_v<Result, bool>)
        result.z = env.CallStaticBooleanMethodA(owner, method, arguments);
    else if constexpr (std::is_same_v<Result, int>)
        result.i = env.CallStaticIntMethodA(owner, method, arguments);
    else
        result.d = env.CallStaticDoubleMethodA(owner, method, arguments);
    return result;
}

} // namespace

template <class Result, class... Args>
std::optional<jvalue> JavaHost::call(const char* name, const Args&... args) {
    JNIEnv* env = nullptr;
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;

    const std::string signature = (std::string("(") + ... + typeCode<Args>)+")" + typeCode<Result>;
    jmethodID method = env->GetStaticMethodID(activity_, name, signature.c_str());
    // The game may run for long without returning to Java, so its strings are let go here.
    if (!method || env->PushLocalFrame(sizeof...(Args) + 1) != JNI_OK) {
        env->ExceptionClear();
        logLine("The host has no method %s%s", name, signature);
        return std::nullopt;
    }
    const std::array<jvalue, sizeof...(Args)> arguments{argument(*env, args)...};
    std::optional<jvalue> result = callStatic<Result>(*env, activity_, method, arguments.data());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        writeLog(format("The host's %s threw an exception", name));
        result.reset();
    }
    env->PopLocalFrame(nullptr);
    return result;
}

template <class... Args>
bool JavaHost::tell(const char* name, const Args&... args) {
    return call<void>(name, args...).has_value();
}

template <class Result, class... Args>
Result JavaHost::ask(const char* name, const Args&... args) {
    const std::optional<jvalue> result = call<Result>(name, args...);
    if (!result)
        return {};
    if constexpr (std::is_same_v<Result, bool>)
        return result->z != JNI_FALSE;
    else if constexpr (std::is_same_v<Result, int>)
        return result->i;
    else
        return result->d;
}

bool JavaHost::sendConnector(Text url, Text body, int connectorId) {
    return tell("sendConnector", url, body, connectorId);
}

void JavaHost::addAppendData(Text piece) {
    tell("addAppendData", piece);
}

void JavaHost::showAlertView(Text title, Text message, Text button0, Text button1, Text button2,
                             int alertId) {
    tell("showAlertView", title, message, button0, button1, button2, alertId);
}

void JavaHost::showLoadingDialog() {
    tell("showLoadingDialog");
}

void JavaHost::hideLoadingDialog() {
    tell("hideLoadingDialog");
}

int JavaHost::getSecondsFromGMT() {
    return ask<int>("getSecondsFromGMT");
}

double JavaHost::getDate() {
    return ask<double>("getDate");
}

int JavaHost::getYearsForDate(double time) {
    return ask<int>("getYearsForDate", time);
}

int JavaHost::getMonthsForDate(double time) {
    return ask<int>("getMonthsForDate", time);
}

int JavaHost::getWeeksForDate(double time) {
    return ask<int>("getWeeksForDate", time);
}

int JavaHost::getDaysForDate(double time) {
    return ask<int>("getDaysForDate", time);
}

int JavaHost::getHoursForDate(double time) {
    return ask<int>("getHoursForDate", time);
}

int JavaHost::getMinutesForDate(double time) {
    return ask<int>("getMinutesForDate", time);
}

int JavaHost::getSecondsForDate(double time) {
    return ask<int>("getSecondsForDate", time);
}

void JavaHost::fbLogin() {
    tell("fbLogin");
}

void JavaHost::fbLogout() {
    tell("fbLogout");
}

void JavaHost::fbGetPlayerInfo() {
    tell("fbGetPlayerInfo");
}

void JavaHost::fbGetPlayerFriends() {
    tell("fbGetPlayerFriends");
}

bool JavaHost::fbIsSessionValid() {
    return ask<bool>("fbIsSessionValid");
}

void JavaHost::fbPostImage(Text path) {
    tell("fbPostImage", path);
}

void JavaHost::fbPostLevelUp(Text story) {
    tell("fbPostLevelUp", story);
}

void JavaHost::tjShowCoinsOffersForUserID(Text userId) {
    tell("tjShowCoinsOffersForUserID", userId);
}

void JavaHost::tjShowCashOffersForUserID(Text userId) {
    tell("tjShowCashOffersForUserID", userId);
}

void JavaHost::tjActionIsComplete(Text actionId) {
    tell("tjActionIsComplete", actionId);
}

void JavaHost::iapBuyItem(Text productId) {
    tell("iapBuyItem", productId);
}

void JavaHost::iapConfirmNotification(Text productId) {
    tell("iapConfirmNotification", productId);
}

void JavaHost::flurryEvent(Text name) {
    tell("flurryEvent", name);
}

void JavaHost::flurryTimedEvent(Text name) {
    tell("flurryTimedEvent", name);
}

void JavaHost::flurryEndTimedEvent(Text name) {
    tell("flurryEndTimedEvent", name);
}

void JavaHost::flurryEventWithParams(Text name) {
    tell("flurryEventWithParams", name);
}

void JavaHost::flurryAddParam(Text value, Text key) {
    tell("flurryAddParam", value, key);
}

double JavaHost::getLatitude() {
    return ask<double>("getLatitude");
}

double JavaHost::getLongitude() {
    return ask<double>("getLongitude");
}

void JavaHost::sendNotification(Text title, Text text) {
    tell("sendNotification", title, text);
}

void JavaHost::takeScreenshot(Text path) {
    tell("takeScreenshot", path);
}

void JavaHost::saveScreenshot(Text path) {
    tell("saveScreenshot", path);
}

void JavaHost::quitGame() {
    tell("quitGame");
}

} // namespace vantor
