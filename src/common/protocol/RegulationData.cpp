/*
 * Reads regulation features and their nested actions, keeping whatever is an object even when its
 * members are unusable.
 */
#include "common/protocol/RegulationData.h"

#include "common/json/Json.h"

namespace common {

bool ActionInfo::deserialize(const rapidjson::Value& value) {
    if (json::find(value, "Text") && json::find(value, "Id")) {
        const bool hasText = json::read(value, "Text", action_.text) && !action_.text.empty();
        // The id is read before `hasText` is tested, so it is stored either way: Id 7 with an
        // empty Text gives id 7 and `offered` false.
        action_.offered = json::read(value, "Id", action_.id) && hasText;
    }
    return value.IsObject();
}

bool StatusInfo::deserialize(const rapidjson::Value& value) {
    for (const json::Value& element : json::elements(value, "Actions")) {
        if (ActionInfo action; action.deserialize(element)) info_.actions.push_back(action.getAction());
    }
    json::read(value, "FeatureId", info_.featureId);
    json::read(value, "FeatureMessage", info_.featureMessage);
    return value.IsObject();
}

}  // namespace common
