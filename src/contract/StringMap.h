#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace common {

/// Named text values in key order: the properties of an app, a layout or a dialog.
class StringMap {
public:
    using Pairs = std::map<std::string, std::string, std::less<>>;

    StringMap() = default;
    StringMap(std::initializer_list<Pairs::value_type> pairs) : pairs_(pairs) {}

    /// Inserts or overwrites.
    void setValue(std::string key, std::string value);
    /// The empty string for a missing key.
    const std::string& getValue(std::string_view key) const;
    bool hasValue(std::string_view key) const { return pairs_.contains(key); }
    /// Adds the pairs of `other` whose keys this map lacks.
    void merge(const StringMap& other) { pairs_.insert(other.begin(), other.end()); }
    /// "[a: 1, b: 2]"
    std::string toString() const;

    bool empty() const { return pairs_.empty(); }
    std::size_t size() const { return pairs_.size(); }
    Pairs::const_iterator begin() const { return pairs_.begin(); }
    Pairs::const_iterator end() const { return pairs_.end(); }
    bool operator==(const StringMap&) const = default;

private:
    Pairs pairs_;
};

}  // namespace common
