#pragma once

// A declarative mapping between JSON text and classes. A class derives from JsonObject and declares
// its members as nodes, each with its JSON name:
//
//     struct Player : JsonObject {
//         using JsonObject::JsonObject;
//         JsonValue<std::string> name{"Name", this};
//         JsonArray<JsonValue<double>> stakes{"Stakes", this};
//     };
//
// A member that a document lacks or mistypes is never an error: it is null and holds its default.

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>

namespace json_wrapper {

using Writer = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<char>, rapidjson::UTF8<char>,
                                 rapidjson::CrtAllocator, 0>;

/// The base of every node. A node is null until it is parsed or assigned to.
class JsonNode {
public:
    virtual ~JsonNode() = default;

    virtual void write(Writer& writer) const = 0;
    virtual void parse(const rapidjson::Value& value) = 0;
    /// Tells a parent that its member of that name was registered, parsed or assigned to.
    virtual void onParamChanged(const std::string& /*name*/) {}
    virtual void addChild(JsonNode* /*child*/, const std::string& /*name*/) {}
    /// True also resets the node, and everything below it, to its default.
    virtual void setIsNull(bool isNull) { isNull_ = isNull; }

    /// Parses a whole document. Invalid JSON leaves the values as they were and gives false.
    bool fromString(std::string_view text);
    /// The compact JSON text.
    std::string toString() const;

    bool isNull() const { return isNull_; }
    const std::string& getName() const { return name_; }
    bool hasParseError() const { return hasParseError_; }
    /// "<code> [Ln: <line> Col: <column>]" for every failed `fromString` so far.
    const std::string& getParseError() const { return parseError_; }

protected:
    JsonNode() = default;
    /// Registers the node as the parent's member of that name.
    JsonNode(std::string name, JsonNode* parent);
    /// A copy has no parent, for it may outlive the original's.
    JsonNode(const JsonNode& other);
    /// Takes the null flag and the parse error. A node keeps its name and its parent.
    JsonNode& operator=(const JsonNode& other);

    /// Marks the node as holding a value, and tells its parent.
    void markAssigned();

private:
    JsonNode* parent_ = nullptr;
    std::string name_;
    bool hasParseError_ = false;
    std::string parseError_;
    bool isNull_ = true;
};

}  // namespace json_wrapper
