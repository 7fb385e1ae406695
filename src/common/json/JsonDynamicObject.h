#pragma once

#include <map>
#include <string>

#include "common/json/JsonObject.h"

namespace json_wrapper {

/// A JSON object whose member names are data: every member becomes an entry of type T. An entry of
/// an earlier parse stays, and is null when the latest document lacks it.
template <class T>
class JsonDynamicObject : public JsonObject {
public:
    using Entries = std::map<std::string, T>;

    using JsonObject::JsonObject;
    JsonDynamicObject() = default;
    JsonDynamicObject(const JsonDynamicObject& other) : JsonObject() { *this = other; }

    JsonDynamicObject& operator=(const JsonDynamicObject& other) {
        if (this == &other) return *this;
        for (const auto& entry : entries_) removeChild(entry.first);
        entries_.clear();
        for (const auto& [name, entry] : other) addEntry(name) = entry;
        JsonObject::operator=(other);
        return *this;
    }

    /// The entries as (name, node), in name order.
    typename Entries::const_iterator begin() const { return entries_.begin(); }
    typename Entries::const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

private:
    void onUnknownMember(const std::string& name) override { addEntry(name); }

    T& addEntry(const std::string& name) {
        T& entry = entries_[name];
        addChild(&entry, name);
        return entry;
    }

    Entries entries_;
};

}  // namespace json_wrapper
