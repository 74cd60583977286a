// What the Java host calls: the library's loading, and the native methods of its classes.
#include "app/native_init.h"
#include "engine/resources.h"
#include "foundation/platform/native_entries.h"
#include "foundation/storage/file_operation.h"
#include "jni/java_host.h"
#include "jni/java_text.h"

using namespace vantor;

namespace {

constexpr const char* activityClass = "com/vantor/game/VantorActivity";

std::string systemProperty(JNIEnv& env, const char* name) {
    jclass system = env.FindClass("java/lang/System");
    jmethodID getProperty =
        env.GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
    auto* value = static_cast<jstring>(env.CallStaticObjectMethod(system, getProperty, toJava(env, name)));
    if (env.ExceptionCheck())
        env.ExceptionClear();
    return fromJava(env, value);
}

} // namespace

extern "C" {

/// Before it loads the library, the host may name its folders in two system properties.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    jclass activity = env->FindClass(activityClass);
    if (!activity)
        return JNI_ERR;
    static JavaHost host(*vm, static_cast<jclass>(env->NewGlobalRef(activity)));
    Host::setCurrent(&host);

    if (const std::string assets = systemProperty(*env, "vantor.assets"); !assets.empty())
        resources::setRoot(assets);
    if (const std::string data = systemProperty(*env, "vantor.data"); !data.empty())
        FileOperation::setDataDirectory(data);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_vantor_game_VantorRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                      jint height) {
    nativeInit(width, height);
}

JNIEXPORT void JNICALL Java_com_vantor_game_VantorActivity_connectorCompleteWithData(JNIEnv* env, jclass,
                                                                                     jint connectorId,
                                                                                     jstring reply) {
    native::connectorCompleteWithData(connectorId, fromJava(*env, reply));
}

JNIEXPORT void JNICALL Java_com_vantor_game_VantorActivity_connectorfailWithError(JNIEnv* env, jclass, jint,
                                                                                  jstring error) {
    native::connectorfailWithError(fromJava(*env, error));
}

JNIEXPORT void JNICALL Java_com_vantor_game_VantorActivity_alertViewDidSelectButton(JNIEnv*, jclass,
                                                                                    jint alertId,
                                                                                    jint buttonId) {
    native::alertViewDidSelectButton(alertId, buttonId);
}

JNIEXPORT void JNICALL Java_com_vantor_game_VantorActivity_iapPurchaseComplete(JNIEnv* env, jclass,
                                                                               jstring productId) {
    native::iapPurchaseComplete(fromJava(*env, productId));
}

} // extern "C"
