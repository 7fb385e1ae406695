#include "engine/files/UserDefault.h"

#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace kivra::user_default {
namespace {

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

struct Store {
    std::string path;
    StringDictionary values;
};

/// The store of the current writable folder, read on first use.
Store& store() {
    static Store store;
    if (auto path = files::writableFolder() + "UserDefault.plist"; path != store.path) {
        store = {.path = path, .values = readStringDictionary(path)};
    }
    return store;
}

}  // namespace

bool getBool(std::string_view key, bool fallback) {
    return getString(key, fallback ? kTrue : kFalse) == kTrue;
}

void setBool(std::string_view key, bool value) {
    setString(key, value ? kTrue : kFalse);
}

std::string getString(std::string_view key, std::string_view fallback) {
    const auto& values = store().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void setString(std::string_view key, std::string_view value) {
    auto& [path, values] = store();
    if (const auto old = values.find(key); old != values.end() && old->second == value) return;
    values.insert_or_assign(std::string(key), std::string(value));
    writeStringDictionary(path, values);
}

}  // namespace kivra::user_default
