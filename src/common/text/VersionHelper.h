#pragma once

#include <map>
#include <string>
#include <string_view>

namespace common {

/// -1 when a is less than b, 1 when it is greater, else 0.
template <class T>
constexpr int compareFunc(const T& a, const T& b) {
    return (b < a) - (a < b);
}

/// The versions of the installed components, from "components.txt": a line with a name, then a line
/// with its version, and so on.
class VersionHelper {
public:
    using Versions = std::map<std::string, std::string>;

    /// Reads the file. False when it is missing or empty, and on every call but the first.
    bool init();
    /// Adds the complete pairs of the text. The first version of a name wins.
    void parse(std::string text);
    /// Turns every kind of line break into one carriage return.
    static void normalizeString(std::string& text);

    const Versions& getVersions() const { return versions_; }
    /// Empty for an unknown component.
    std::string getComponentVersion(const std::string& name) const;
    /// The first component name that contains `part`, or "".
    std::string getFullName(std::string_view part) const;
    /// The version of the casino component.
    std::string getMajorVersion() const;

    /// Compares dotted versions number by number, as `compareFunc` does. "1.2.0" is above "1.2".
    static int compareVersions(std::string_view a, std::string_view b);

private:
    bool initialized_ = false;
    Versions versions_;
};

}  // namespace common
