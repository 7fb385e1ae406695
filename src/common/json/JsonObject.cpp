/*
 * Reads and writes a JSON object through a map of the child nodes registered under their member
 * names. The map holds raw pointers sorted by name, so members are written in name order, not in
 * that of their declaration.
 */
#include "common/json/JsonObject.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "common/json/Json.h"

namespace json_wrapper {

JsonObject& JsonObject::operator=(const JsonObject& other) {
    // children_ is left alone, for the other's pointers lead to the other's members.
    JsonNode::operator=(other);
    return *this;
}

void JsonObject::write(Writer& writer) const {
    if (isNull()) return;
    writer.StartObject();
    for (const auto& [name, child] : children_) {
        if (child->isNull()) continue;
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        child->write(writer);
    }
    writer.EndObject();
}

void JsonObject::parse(const rapidjson::Value& value) {
    setIsNull(!value.IsObject());
    if (isNull()) return;

    // Unknown names go first, so that a child registered by onUnknownMember is already in the map
    // when the loop below fills the children.
    for (const auto& member : common::json::members(value)) {
        const std::string name = member.name.GetString();
        if (!children_.contains(name)) onUnknownMember(name);
    }
    for (const auto& [name, child] : children_) {
        if (const auto* member = common::json::find(value, name)) {
            child->parse(*member);
            onParamChanged(name);
        } else {
            child->setIsNull(true);
        }
    }
}

void JsonObject::addChild(JsonNode* child, const std::string& name) {
    children_[name] = child;
    onParamChanged(name);
}

void JsonObject::setIsNull(bool isNull) {
    JsonNode::setIsNull(isNull);
    if (!isNull) return;
    for (const auto& [name, child] : children_) child->setIsNull(true);
}

}  // namespace json_wrapper
