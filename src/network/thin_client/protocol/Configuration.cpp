/*
 * Writes a list of keys as a JSON array, and keeps the parsed answer to search it entry by entry
 * for a key.
 */
#include "network/thin_client/protocol/Configuration.h"

#include "common/json/Json.h"
#include "common/text/Utils.h"
#include "engine/files/Json.h"

namespace thin_client {

namespace json = common::json;

bool ConfigurationRequest::serialize(std::string& text) const {
    json::Document body(rapidjson::kArrayType);
    for (const std::string& key : keys_) {
        json::Value entry;
        json::add(body, entry, "ID", key);
        body.PushBack(entry, body.GetAllocator());
    }
    text = json::toPrettyText(body);
    return true;
}

bool ConfigurationResponse::deserialize(const std::string& text) {
    auto document = std::make_shared<json::Document>();
    // Parsing goes into a new document, so a failed answer leaves the one held before in place.
    if (!kivra::parseJson(text, *document) || !deserializeResponse(*document)) return false;
    document_ = std::move(document);
    return true;
}

const rapidjson::Value* ConfigurationResponse::getConfig(std::string_view key) const {
    if (!document_) return nullptr;
    for (const json::Value& entry : json::elements(*document_)) {
        const auto id = json::get<std::string>(entry, "Id");
        const json::Value* value = json::find(entry, "C");
        // An entry that lacks either field is passed over: with {Id: "a"} before {Id: "A", C: 5},
        // asking for "a" gives 5.
        if (id && value && common::Utils::compareNoCase(*id, key)) return value;
    }
    return nullptr;
}

const rapidjson::Value* ConfigurationResponse::getConfigObject(std::string_view key) const {
    // Only the first match is tested, so an object filed later under the same key is not found.
    const json::Value* value = getConfig(key);
    return value && value->IsObject() ? value : nullptr;
}

}  // namespace thin_client
