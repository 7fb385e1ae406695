/*
 * Stores, looks up and prints named text values, sorted by key.
 */
#include "contract/StringMap.h"

namespace common {

void StringMap::setValue(std::string key, std::string value) {
    pairs_.insert_or_assign(std::move(key), std::move(value));
}

const std::string& StringMap::getValue(std::string_view key) const {
    // A static, so the reference returned for a missing key stays valid after the call.
    static const std::string missing;
    const auto found = pairs_.find(key);
    return found == pairs_.end() ? missing : found->second;
}

std::string StringMap::toString() const {
    std::string text;
    for (const auto& [key, value] : pairs_) {
        if (!text.empty()) text += ", ";
        text += key + ": " + value;
    }
    return "[" + text + "]";
}

}  // namespace common
