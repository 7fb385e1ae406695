#include "common/protocol/RegulationData.h"

#include "common/json/Json.h"

namespace common {

bool ActionInfo::deserialize(const rapidjson::Value& value) {
    if (json::find(value, "Text") && json::find(value, "Id")) {
        json::read(value, "Text", action_.text);
        json::read(value, "Id", action_.id);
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
