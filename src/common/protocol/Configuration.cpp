/*
 * Writes the request for a configuration as JSON and reads the answer. Both are arrays: the
 * request has one entry with version and id, and an entry of the answer also needs content under
 * "C". That content goes to the response's typed value through entity().
 */
#include "common/protocol/Configuration.h"

#include "common/json/Json.h"
#include "common/text/StringFormater.h"
#include "engine/files/Json.h"

namespace common {

std::string ConfigurationRequest::formatIdentity(std::string_view pattern, std::string_view skinCode) {
    StringFormater identity(pattern);
    identity.setValue("SKIN_CODE", skinCode);
    return identity.create();
}

bool ConfigurationRequest::serialize(std::string& text) const {
    json::Document body(rapidjson::kArrayType);
    json::Value entry;
    json::add(body, entry, "V", getVersion());
    json::add(body, entry, "Id", getIdentity());
    text = json::toPrettyText(body.PushBack(entry, body.GetAllocator()));
    return true;
}

bool ConfigurationValue::deserialize(const rapidjson::Value& value) {
    // Anything but a string leaves the former value in place.
    if (value.IsString()) value_ = *json::as<std::string>(value);
    return value.IsString();
}

bool ConfigurationResponseBase::deserialize(const std::string& text) {
    json::Document root;
    if (!kivra::parseJson(text, root) || !root.IsArray()) return false;

    // This result stands only if no entry has both "C" and "Id"; otherwise the last such entry
    // decides.
    bool accepted = deserializeResponse(root);
    for (const json::Value& entry : json::elements(root)) {
        const json::Value* content = json::find(entry, "C");
        if (!content || !json::find(entry, "Id")) continue;
        accepted = entity().deserialize(*content);
        // Id and version stay those of the last accepted entry, so a good entry followed by a
        // rejected one keeps the good one's id but returns false.
        if (!accepted) continue;
        setIdentity(deserializeJsonString(entry, "Id"));
        setVersion(json::get<int>(entry, "V").value_or(kNoVersion));
    }
    return accepted;
}

}  // namespace common
