/*
 * Carries what JSON nodes share: the link to a parent, the null flag, and the way from text to
 * values and back. fromString hands a temporary document to the virtual parse, and toString
 * collects what the virtual write emits.
 */
#include "common/json/JsonNode.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/files/Json.h"

namespace json_wrapper {

JsonNode::JsonNode(std::string name, JsonNode* parent) : parent_(parent), name_(std::move(name)) {
    if (parent_) parent_->addChild(this, name_);
}

JsonNode::JsonNode(const JsonNode& other) : name_(other.name_) {
    *this = other;
}

JsonNode& JsonNode::operator=(const JsonNode& other) {
    hasParseError_ = other.hasParseError_;
    parseError_ = other.parseError_;
    isNull_ = other.isNull_;
    return *this;
}

bool JsonNode::fromString(std::string_view text) {
    rapidjson::Document document;
    const kivra::JsonParseResult result = kivra::parseJson(text, document);
    hasParseError_ = !result;
    if (hasParseError_) {
        // The messages pile up without a separator and outlast a later success, while
        // hasParseError_ follows the latest call.
        parseError_ += fmt::format("{} [Ln: {} Col: {}]", result.code, result.line, result.column);
        return false;
    }
    parse(document);
    return true;
}

std::string JsonNode::toString() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

void JsonNode::markAssigned() {
    isNull_ = false;
    if (parent_) parent_->onParamChanged(name_);
}

}  // namespace json_wrapper
