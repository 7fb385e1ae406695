/*
 * Lets native code call static Java methods and read static string fields. A StaticMethod resolves
 * its class and method id once, and every call then goes through invoke, which converts the
 * arguments, makes the call inside a local reference frame and turns a Java exception into an
 * empty result. Found classes are kept in a shared, locked map of global references, while the
 * environment is looked up afresh for the calling thread each time.
 */
#include "engine/jni/Jni.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace kivra::jni {
namespace {

std::atomic<JavaVM*> javaVm = nullptr;

/// Releases the local references made while it lives.
class LocalFrame {
public:
    // A failed push leaves an exception pending, which is cleared here. The flag then keeps the
    // destructor from popping a frame that belongs to someone else.
    LocalFrame(JNIEnv* env, std::size_t capacity)
        : env_(env), pushed_(env->PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {
        if (!pushed_) env->ExceptionClear();
    }
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

/// Prints and clears what the host threw, if anything.
bool caughtException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    // Describing the exception also clears it, so no separate clear is needed.
    env->ExceptionDescribe();
    return true;
}

/// A class that was found stays referenced, which keeps the ids of its methods valid.
jclass findClass(JNIEnv* env, const std::string& path) {
    static std::mutex mutex;
    static auto& known = *new std::map<std::string, jclass>;  // Java's threads outlive static destructors
    // The lock lives only as long as this if statement, and is released before the search below.
    if (const std::scoped_lock lock(mutex); known.contains(path)) return known[path];

    // Unlocked, because finding a class runs its initialiser, which may call back into the library.
    const LocalFrame frame(env, 1);
    jclass found = env->FindClass(path.c_str());
    // A failure is not remembered, so a later lookup of the same path searches again.
    if (!found) {
        env->ExceptionClear();
        return nullptr;
    }
    const std::scoped_lock lock(mutex);
    jclass& kept = known[path];
    // Two threads may have searched for the same class at once. The second finds the slot filled
    // and makes no further global reference.
    if (!kept) kept = static_cast<jclass>(env->NewGlobalRef(found));
    return kept;
}

std::string textOf(JNIEnv* env, jobject string) {
    return toUtf8(env, static_cast<jstring>(string)).value_or("");
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    javaVm = vm;
}

JNIEnv* environment() {
    JavaVM* vm = javaVm;
    void* env = nullptr;
    // GetEnv does not attach a thread; on one that the JVM does not know it fails, and the result
    // is null.
    return vm && vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

StaticMethod::StaticMethod(const std::string& classPath, const std::string& name,
                           const std::string& signature) {
    JNIEnv* env = environment();
    if (env) class_ = findClass(env, classPath);
    // Also covers a missing environment, since the class is then still null, so env can be used
    // below.
    if (!class_) return;
    method_ = env->GetStaticMethodID(class_, name.c_str(), signature.c_str());
    if (!method_) env->ExceptionClear();
}

// Every outcome without a result, be it no environment, no method, an argument that could not be
// converted or an exception, gives a value-initialised Result: false, 0 or "".
template <class Result, class Call>
Result StaticMethod::invoke(Arguments arguments, Call call) const {
    JNIEnv* env = environment();
    if (!env || !method_) return {};
    // One reference for each argument and one for a returned object: two arguments ask for room
    // for three.
    const LocalFrame frame(env, arguments.size() + 1);
    std::vector<jvalue> values;
    for (const std::string_view argument : arguments) {
        values.push_back({.l = toJava(env, argument)});
        if (!values.back().l) return {};
    }
    // The callback must turn a returned object into a plain value itself, because the frame
    // releases the reference when this function leaves.
    Result result = call(env, values.data());
    return caughtException(env) ? Result{} : result;
}

void StaticMethod::callVoid(Arguments arguments) const {
    // invoke has to return a value, so a bool that nobody reads stands in for void.
    invoke<bool>(arguments, [this](JNIEnv* env, const jvalue* values) {
        env->CallStaticVoidMethodA(class_, method_, values);
        return true;
    });
}

bool StaticMethod::callBool(Arguments arguments) const {
    return invoke<bool>(arguments, [this](JNIEnv* env, const jvalue* values) {
        return env->CallStaticBooleanMethodA(class_, method_, values) != JNI_FALSE;
    });
}

std::int64_t StaticMethod::callLong(Arguments arguments) const {
    return invoke<std::int64_t>(arguments, [this](JNIEnv* env, const jvalue* values) {
        return env->CallStaticLongMethodA(class_, method_, values);
    });
}

std::string StaticMethod::callString(Arguments arguments) const {
    return invoke<std::string>(arguments, [this](JNIEnv* env, const jvalue* values) {
        jobject result = env->CallStaticObjectMethodA(class_, method_, values);
        // Reading the string would need further JNI calls, which are not allowed while an
        // exception is pending. invoke prints and clears it afterwards.
        return env->ExceptionCheck() ? "" : textOf(env, result);
    });
}

std::string staticStringField(const std::string& classPath, const std::string& name) {
    JNIEnv* env = environment();
    jclass owner = env ? findClass(env, classPath) : nullptr;
    if (!owner) return "";
    jfieldID field = env->GetStaticFieldID(owner, name.c_str(), "Ljava/lang/String;");
    if (!field) {
        env->ExceptionClear();
        return "";
    }
    const LocalFrame frame(env, 1);
    return textOf(env, env->GetStaticObjectField(owner, field));
}

std::string packageName() {
    return StaticMethod("org/kivrax/lib/Engine", "getPackageName", "()Ljava/lang/String;").callString();
}

}  // namespace kivra::jni
