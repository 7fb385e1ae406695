#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

/// Calls the static methods of one Java class of the host, on the calling thread. Texts are UTF-8.
/// A method that is missing gives false, 0 or "".
class Jni {
public:
    /// For example "org/kivrax/cpp/StringUtils".
    explicit Jni(std::string classPath) : classPath_(std::move(classPath)) {}

    /// Methods without a result. Each returns whether the method was found.
    bool call(const std::string& name) const;
    bool call1(const std::string& name, std::string_view a) const;
    bool call2(const std::string& name, std::string_view a, std::string_view b) const;
    bool call3(const std::string& name, std::string_view a, std::string_view b, std::string_view c) const;

    std::string getString(const std::string& name) const;
    std::string getString1(const std::string& name, std::string_view a) const;
    bool getBool(const std::string& name) const;
    bool getBool1(const std::string& name, std::string_view a) const;
    bool getBool2(const std::string& name, std::string_view a, std::string_view b) const;
    std::int64_t getLong(const std::string& name) const;

private:
    std::string classPath_;
};

}  // namespace common
