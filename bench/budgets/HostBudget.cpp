// A host's "init" in a real JVM, from the call to its acknowledgement.
#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include "bench/Budget.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/jni/Jni.h"
#include "sportService/JavaBridge.h"
#include "tests/support/InitMessage.h"
#include "tests/support/Stage.h"

namespace {

constexpr int kRounds = 2000;
// One timing spans this many calls and is divided by their number, so that the cost of reading the
// clock is spread thin.
constexpr int kCallsARound = 20;
constexpr double kMostRatio = 2;

/// The Java class through which both the library and the floor are called, and answer.
struct Connector {
    // These are filled in before the first call, since `echo` finds its way back to Java through
    // them.
    jclass type;
    jmethodID toLibrary;
    jmethodID toHost;
} connector;

/// The floor: reads the text, writes it again and hands it back.
void echo(JNIEnv* env, jclass, jstring message) {
    const char* text = env->GetStringUTFChars(message, nullptr);
    rapidjson::Document document;
    document.Parse(text);
    // `Parse` has copied the strings into the document, so the JVM's characters can go before the
    // document is written out.
    env->ReleaseStringUTFChars(message, text);

    rapidjson::StringBuffer answer;
    rapidjson::Writer writer(answer);
    document.Accept(writer);
    // The new string is a local reference, which the JVM drops when this native method returns to
    // Java.
    env->CallStaticVoidMethod(connector.type, connector.toHost, env->NewStringUTF(answer.GetString()));
}

JNIEnv* startJvm() {
    JavaVMOption classPath{const_cast<char*>("-Djava.class.path=" SLIDER_HOST_JAR)};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_6, .nOptions = 1, .options = &classPath};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) == JNI_OK) kivra::jni::setJavaVM(vm);
    return kivra::jni::environment();
}

/// The seconds of one call of "messageToKivra", when `native` is behind it.
double secondsOfCall(JNIEnv* env, decltype(&echo) native, jstring message) {
    const JNINativeMethod method{const_cast<char*>("messageToKivra"),
                                 const_cast<char*>("(Ljava/lang/String;)V"), reinterpret_cast<void*>(native)};
    // Registering again replaces the function behind the Java method. The library and the floor
    // are thus reached by the same path through the JVM, and the change itself stays outside the
    // timing.
    env->RegisterNatives(connector.type, &method, 1);
    const auto calls = [&] {
        for (int call = 0; call < kCallsARound; ++call)
            env->CallStaticVoidMethod(connector.type, connector.toLibrary, message);
    };
    return bench::secondsOf(calls) / kCallsARound;
}

const bench::Budget budget("host", [](bench::Report& report) {
    const test::Stage stage;
    kivra::setLogLevel(kivra::LogLevel::Off);
    JNIEnv* env = startJvm();
    if (!env) return report.fail("starting a JVM");
    connector.type = env->FindClass("com/morlenso/slidergamelib/KivraConnector");
    connector.toLibrary = env->GetStaticMethodID(connector.type, "messageToKivra", "(Ljava/lang/String;)V");
    connector.toHost = env->GetStaticMethodID(connector.type, "messageToHost", "(Ljava/lang/String;)V");
    // Made once and passed to both sides, so that neither timing includes building the message.
    jstring init = kivra::jni::toJava(env, test::InitMessage().json());

    std::vector<double> library;
    std::vector<double> floor;
    for (int round = 0; round < kRounds; ++round) {
        // The two take turns within a round, so that a change in the machine's load falls on both.
        library.push_back(
            secondsOfCall(env, Java_com_morlenso_slidergamelib_KivraConnector_messageToKivra, init));
        floor.push_back(secondsOfCall(env, echo, init));
        // Whatever the scheduler does in an update stays out of both timings, and the step of 0
        // lets no time pass.
        kivra::scheduler().update(0);
    }
    // With medians, the slow first rounds, before the JVM has compiled its code, and a stray pause
    // for garbage collection weigh little.
    report.ratio("a host's init, to its acknowledgement", {bench::median(library), bench::median(floor)},
                 kMostRatio);
});

}  // namespace
