#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kivra {

/// A value of an XML property list: a dictionary of further values, or a scalar, which is kept as its text.
struct PropertyList {
    /// Nothing when the file is missing or broken, and then, unless `quietly`, one log line with its name.
    static std::optional<PropertyList> read(std::string_view file, bool quietly = false);

    /// The entry under `key`; an empty value when there is none.
    const PropertyList& operator[](std::string_view key) const;
    /// Nothing when the text is not a whole number.
    std::optional<int> toInt() const;

    std::string text;
    std::map<std::string, PropertyList, std::less<>> entries;
};

/// A property list that holds strings only, as small stores keep them.
using StringDictionary = std::map<std::string, std::string, std::less<>>;

/// Empty when there is no such file yet; empty and logged when it is broken.
StringDictionary readStringDictionary(std::string_view file);
/// Replaces the file atomically.
bool writeStringDictionary(const std::string& path, const StringDictionary& dictionary);

}  // namespace kivra
