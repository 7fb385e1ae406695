/*
 * Writes JSON by joining finished texts and reads it by walking a tree that rapidjson has parsed.
 * On the way out no tree of the whole answer is built: objects and arrays put together the texts
 * of their parts. On the way in, the views taken from a document share its ownership.
 */
#include "sandbox/server/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace table_server {
namespace {

std::string write(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// Borrows the bytes of `text`, so the value must not outlive them. An empty view may hold a null
// pointer, for which the literal stands in.
rapidjson::Value toValue(std::string_view text) {
    return rapidjson::Value(rapidjson::StringRef(text.empty() ? "" : text.data(), text.size()));
}

std::string toString(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

Json::Json(std::string_view value) : text_(write(toValue(value))) {}

Json Json::object(const Members& members) {
    std::string text;
    for (const auto& [name, value] : members) {
        // The name passes through Json to be quoted and escaped, while `value` is JSON already. A
        // repeated name is written again, not merged.
        text += (text.empty() ? "" : ",") + Json(name).text() + ":" + value.text();
    }
    return raw("{" + text + "}");
}

Json Json::array(const std::vector<Json>& elements) {
    std::string text;
    for (const Json& element : elements) text += (text.empty() ? "" : ",") + element.text();
    return raw("[" + text + "]");
}

Json Json::raw(std::string text) {
    Json json;
    json.text_ = std::move(text);
    return json;
}

JsonView JsonView::parse(std::string_view text) {
    auto document = std::make_shared<rapidjson::Document>();
    // Iterative parsing keeps the nesting of a text off the call stack, where recursion would take
    // a frame for each level.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    JsonView view;
    if (!document->HasParseError()) view.value_ = std::move(document);
    return view;
}

JsonView JsonView::operator[](std::string_view member) const {
    if (!value_ || !value_->IsObject()) return {};
    const auto found = value_->FindMember(toValue(member));
    return found == value_->MemberEnd() ? JsonView() : child(found->value);
}

std::vector<JsonView> JsonView::elements() const {
    std::vector<JsonView> result;
    if (!value_ || !value_->IsArray()) return result;
    for (const auto& element : value_->GetArray()) result.push_back(child(element));
    return result;
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    std::vector<std::pair<std::string, JsonView>> result;
    if (!value_ || !value_->IsObject()) return result;
    for (const auto& member : value_->GetObject()) {
        result.emplace_back(toString(member.name), child(member.value));
    }
    return result;
}

std::optional<std::int64_t> JsonView::integer() const {
    // 17 passes; 17.0 and whole numbers beyond the signed 64-bit range read as nothing.
    if (!value_ || !value_->IsInt64()) return std::nullopt;
    return value_->GetInt64();
}

std::optional<std::string> JsonView::string() const {
    if (!value_ || !value_->IsString()) return std::nullopt;
    return toString(*value_);
}

bool JsonView::isTrue() const {
    return value_ && value_->IsTrue();
}

Json JsonView::toJson() const {
    return value_ ? Json::raw(write(*value_)) : Json();
}

JsonView JsonView::child(const rapidjson::Value& value) const {
    JsonView view;
    // Points at the child but shares ownership of the whole document, so a view stays valid after
    // its parent is gone. `value` must lie within that document.
    view.value_ = std::shared_ptr<const rapidjson::Value>(value_, &value);
    return view;
}

}  // namespace table_server
