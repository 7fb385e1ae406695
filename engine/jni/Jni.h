#pragma once

// Calls from the library into its Java host. Text crosses as true UTF-8 (not Java's modified form), every
// local reference is released, and no call leaves an exception pending. On a thread that Java does not
// know, as in a process without a JVM, nothing is found and nothing is called.

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kivra::jni {

/// Names the JVM that loaded the library.
void setJavaVM(JavaVM* vm);

/// The calling thread's environment, or null.
JNIEnv* environment();

/// Half a surrogate pair becomes U+FFFD.
std::string toUtf8(std::u16string_view units);
/// Nothing for a null string.
std::optional<std::string> toUtf8(JNIEnv* env, jstring text);

/// A new local reference, or null when Java is out of memory. A byte that is not UTF-8 becomes U+FFFD.
jstring toJava(JNIEnv* env, std::string_view text);

/// A static Java method whose parameters are all strings. Once found it may be kept, and called from any
/// Java thread. Calling one that was not found, or one that throws, gives false, 0 or "".
class StaticMethod {
public:
    using Arguments = std::initializer_list<std::string_view>;

    /// For example ("java/lang/System", "getProperty", "(Ljava/lang/String;)Ljava/lang/String;").
    StaticMethod(const std::string& classPath, const std::string& name, const std::string& signature);

    /// Whether the method was found.
    explicit operator bool() const { return method_ != nullptr; }
    bool classFound() const { return class_ != nullptr; }

    void callVoid(Arguments arguments = {}) const;
    bool callBool(Arguments arguments = {}) const;
    std::int64_t callLong(Arguments arguments = {}) const;
    std::string callString(Arguments arguments = {}) const;

private:
    template <class Result, class Call>
    Result invoke(Arguments arguments, Call call) const;

    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

/// The value of a static field of type String; "" when the class, the field or its value is missing.
std::string staticStringField(const std::string& classPath, const std::string& name);

/// The host app's package name; "" without a host.
std::string packageName();

}  // namespace kivra::jni
