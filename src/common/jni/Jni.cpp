#include "common/jni/Jni.h"

#include "engine/jni/Jni.h"

namespace common {
namespace {

using kivra::jni::StaticMethod;
using Arguments = StaticMethod::Arguments;

// Java's names of types.
constexpr char kVoid[] = "V";
constexpr char kBoolean[] = "Z";
constexpr char kLong[] = "J";
constexpr char kString[] = "Ljava/lang/String;";

StaticMethod lookUp(const std::string& classPath, const std::string& name, std::size_t strings,
                    const char* result) {
    std::string parameters;
    for (std::size_t i = 0; i < strings; ++i) parameters += kString;
    return {classPath, name, "(" + parameters + ")" + result};
}

bool callVoid(const std::string& classPath, const std::string& name, Arguments arguments) {
    const StaticMethod method = lookUp(classPath, name, arguments.size(), kVoid);
    method.callVoid(arguments);
    return static_cast<bool>(method);
}

std::string callString(const std::string& classPath, const std::string& name, Arguments arguments) {
    return lookUp(classPath, name, arguments.size(), kString).callString(arguments);
}

bool callBool(const std::string& classPath, const std::string& name, Arguments arguments) {
    return lookUp(classPath, name, arguments.size(), kBoolean).callBool(arguments);
}

}  // namespace

bool Jni::call(const std::string& name) const {
    return callVoid(classPath_, name, {});
}
bool Jni::call1(const std::string& name, std::string_view a) const {
    return callVoid(classPath_, name, {a});
}
bool Jni::call2(const std::string& name, std::string_view a, std::string_view b) const {
    return callVoid(classPath_, name, {a, b});
}
bool Jni::call3(const std::string& name, std::string_view a, std::string_view b, std::string_view c) const {
    return callVoid(classPath_, name, {a, b, c});
}
std::string Jni::getString(const std::string& name) const {
    return callString(classPath_, name, {});
}
std::string Jni::getString1(const std::string& name, std::string_view a) const {
    return callString(classPath_, name, {a});
}
bool Jni::getBool(const std::string& name) const {
    return callBool(classPath_, name, {});
}
bool Jni::getBool1(const std::string& name, std::string_view a) const {
    return callBool(classPath_, name, {a});
}
bool Jni::getBool2(const std::string& name, std::string_view a, std::string_view b) const {
    return callBool(classPath_, name, {a, b});
}
std::int64_t Jni::getLong(const std::string& name) const {
    return lookUp(classPath_, name, 0, kLong).callLong();
}

}  // namespace common
