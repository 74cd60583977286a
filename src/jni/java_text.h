// Converts between Java strings and UTF-8. JNI's own "UTF" calls speak a modified form that garbles emoji.
#pragma once

#include <jni.h>

#include <string>

namespace vantor {

/// A local reference. Bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv& env, const std::string& text);
/// Empty for null.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace vantor
