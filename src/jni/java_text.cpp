/*
 * Passes text across JNI as raw bytes and lets java.lang.String encode or decode them as UTF-8.
 * Each conversion runs in its own local frame, so its temporary references are gone when it
 * returns.
 */
#include "jni/java_text.h"

namespace vantor {
namespace {

/// Room for the local references of one conversion.
constexpr jint frameSize = 8;

} // namespace

jstring toJava(JNIEnv& env, const std::string& text) {
    if (env.PushLocalFrame(frameSize) != JNI_OK)
        return nullptr;
    jobject result = nullptr;
    const auto size = static_cast<jsize>(text.size());
    if (jbyteArray bytes = env.NewByteArray(size)) {
        env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        jclass string = env.FindClass("java/lang/String");
        jmethodID decode = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
        result = env.NewObject(string, decode, bytes, env.NewStringUTF("UTF-8"));
    }
    // An exception left pending would upset the caller's next JNI call; a failed conversion shows
    // only as null.
    env.ExceptionClear();
    // Popping the frame frees the temporaries but hands the result over as a new reference in the
    // caller's frame.
    return static_cast<jstring>(env.PopLocalFrame(result));
}

std::string fromJava(JNIEnv& env, jstring text) {
    std::string result;
    if (!text || env.PushLocalFrame(frameSize) != JNI_OK)
        return result;
    jmethodID encode = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, env.NewStringUTF("UTF-8")));
    if (!env.ExceptionCheck()) {
        const jsize size = env.GetArrayLength(bytes);
        result.resize(size);
        env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    }
    env.ExceptionClear();
    env.PopLocalFrame(nullptr);
    return result;
}

} // namespace vantor
