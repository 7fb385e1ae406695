/*
 * Offers typed member readers as plain functions over the `json` helpers, so that records need not
 * use those helpers directly.
 */
#include "common/protocol/JsonEntity.h"

#include "common/json/Json.h"

namespace common {

std::string deserializeJsonString(const rapidjson::Value& value, std::string_view name) {
    return json::get<std::string>(value, name).value_or("");
}

bool deserializeJsonInt(const rapidjson::Value& value, std::string_view name, int& out) {
    return json::read(value, name, out);
}

bool deserializeJsonBalance(const rapidjson::Value& value, std::string_view name, std::int64_t& out) {
    return json::read(value, name, out);
}

bool deserializeJsonIntArray(const rapidjson::Value& value, std::string_view name, std::vector<int>& out) {
    const json::Value* array = json::findArray(value, name);
    // False means that there is no such array. An empty one gives true, and so does [1, "2", 3],
    // which appends 1 and 3 behind whatever `out` already held.
    if (!array) return false;
    for (const json::Value& element : json::elements(*array)) {
        if (element.IsInt()) out.push_back(element.GetInt());
    }
    return true;
}

}  // namespace common
