#pragma once

#include <map>
#include <string>

#include "common/json/JsonNode.h"

namespace json_wrapper {

/// A JSON object whose members are the nodes that registered with it. Null members are not written,
/// and neither is a null object: call `setIsNull(false)` on one that is filled by hand.
///
/// Members point at their object, so it can be assigned but not copied. A class that must be copyable
/// says `Player(const Player& other) : Player() { *this = other; }` and defaults its assignment.
class JsonObject : public JsonNode {
public:
    JsonObject() = default;
    JsonObject(std::string name, JsonNode* parent) : JsonNode(std::move(name), parent) {}
    JsonObject(const JsonObject&) = delete;
    /// Takes the object's own state; the derived class's assignment then takes the members.
    JsonObject& operator=(const JsonObject& other);

    void write(Writer& writer) const override;
    void parse(const rapidjson::Value& value) override;
    void addChild(JsonNode* child, const std::string& name) override;
    void setIsNull(bool isNull) override;

protected:
    /// Called for a member of a document that no child is registered for; it may register one.
    virtual void onUnknownMember(const std::string& /*name*/) {}
    void removeChild(const std::string& name) { children_.erase(name); }

private:
    std::map<std::string, JsonNode*> children_;
};

}  // namespace json_wrapper
