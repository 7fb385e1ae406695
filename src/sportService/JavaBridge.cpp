/*
 * Carries texts between the native code and the Java host over JNI. An incoming text goes to the
 * connector, whose acknowledgement returns through `MessageToHost` on the same thread, so the
 * host's method is entered while its own call is still running.
 */
#include "sportService/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "sportService/SportConnector.h"

namespace {

// The texts themselves are never logged: they hold the player's tokens.
constexpr char kLogTag[] = "KivraBJ";

const kivra::jni::StaticMethod& hostMethod() {
    thread_local std::optional<kivra::jni::StaticMethod> method;
    // A method that was found is kept for the thread's lifetime, while a failed lookup is tried
    // again on the next call.
    if (!method || !*method) {
        method.emplace("com/morlenso/slidergamelib/KivraConnector", "messageToHost", "(Ljava/lang/String;)V");
    }
    return *method;
}

}  // namespace

void MessageToHost(const char* text) {
    kivra::logInfo(kLogTag, "Message to host");
    // This comes before `hostMethod`, so that no lookup is tried without a Java environment.
    if (!kivra::jni::environment()) return;
    const kivra::jni::StaticMethod& method = hostMethod();
    if (!method.classFound()) return kivra::logInfo(kLogTag, "Class not found");
    if (!method) return kivra::logInfo(kLogTag, "Method not found");
    method.callVoid({text ? text : ""});
}

void Java_com_morlenso_slidergamelib_KivraConnector_messageToKivra(JNIEnv* env, jclass, jstring message) {
    kivra::logInfo(kLogTag, "Message to kivra");
    // No text is an empty one, and is answered as such.
    const std::optional<std::string> text =
        message ? kivra::jni::toUtf8(env, message) : std::optional<std::string>("");
    if (!text) return kivra::logInfo(kLogTag, "String copy failed.");
    sport_service::SportConnector::GetInstance()->messageFromSport(*text);
}
