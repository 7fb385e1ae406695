/*
 * Writes the pods that go to the host. The base class's serialize asks isNeedSerialize, makes an
 * empty value of the pod's JSON type and lets SerializePod fill it in. Nested pods and array
 * elements go through the same serialize, so those with nothing to say drop out without a check
 * here.
 */
#include "sportService/pods/OutboundPods.h"

#include <fmt/core.h>

#include "common/json/Json.h"

namespace sport_service {
namespace {

namespace json = common::json;

// Serves the text and the integer maps alike. Entries come out sorted by name, the order of
// std::map.
template <class Map>
void addEntries(rapidjson::Document& document, rapidjson::Value& object, const Map& entries) {
    for (const auto& [name, entry] : entries) json::add(document, object, name, entry);
}

}  // namespace

// Goes through the default constructor, which gives the pod its name and JSON type.
SportError::SportError(SportErrorType code, std::string description) : SportError() {
    set(code, std::move(description));
}

void SportError::set(SportErrorType code, std::string description) {
    code_ = code;
    description_ = std::move(description);
}

bool SportError::SerializePod(rapidjson::Document& document, rapidjson::Value& value) const {
    const bool ok = code_ == SportErrorType::Ok;
    // Ok alone is "S_OK"; JoinError, which is 4, becomes "E_ERROR(4)".
    json::add(document, value, "Code", ok ? "S_OK" : fmt::format("E_ERROR({})", static_cast<int>(code_)));
    if (!description_.empty()) json::add(document, value, "Description", description_);
    return true;
}

bool ActionParams::SerializePod(rapidjson::Document& document, rapidjson::Value& value) const {
    addEntries(document, value, data_);
    return true;
}

bool HostAction::SerializePod(rapidjson::Document& document, rapidjson::Value& value) const {
    json::add(document, value, "Type", wireText(action_));
    return params_.serialize(document, value);
}

bool PodsArray::SerializePod(rapidjson::Document& document, rapidjson::Value& value) const {
    // `value` is an array here, so each action is appended in the order of add, and one of type
    // None is skipped.
    for (const HostAction& pod : pods_) pod.serialize(document, value);
    return true;
}

bool TrackerData::SerializePod(rapidjson::Document& document, rapidjson::Value& value) const {
    addEntries(document, value, data_);
    addEntries(document, value, intData_);
    return true;
}

bool TrackerEvent::SerializePod(rapidjson::Document& document, rapidjson::Value& value) const {
    json::add(document, value, "Type", wireText(type_));
    json::add(document, value, "Name", name_);
    return data_.serialize(document, value);
}

}  // namespace sport_service
