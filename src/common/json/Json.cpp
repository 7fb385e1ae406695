#include "common/json/Json.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace common::json {
namespace {

Value copyOf(std::string_view text, Document& document) {
    return {text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()),
            document.GetAllocator()};
}

template <class Writer>
std::string writeWith(const Value& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

const Value* find(const Value& object, std::string_view name) {
    for (const auto& member : members(object)) {
        if (name == std::string_view(member.name.GetString(), member.name.GetStringLength()))
            return &member.value;
    }
    return nullptr;
}

const Value* findObject(const Value& object, std::string_view name) {
    const Value* member = find(object, name);
    return member && member->IsObject() ? member : nullptr;
}

const Value* findArray(const Value& object, std::string_view name) {
    const Value* member = find(object, name);
    return member && member->IsArray() ? member : nullptr;
}

std::span<const Value> elements(const Value& array) {
    if (!array.IsArray()) return {};
    return {array.Begin(), array.Size()};
}

std::span<const Value> elements(const Value& object, std::string_view name) {
    const Value* member = find(object, name);
    return member ? elements(*member) : std::span<const Value>();
}

std::span<const Value::Member> members(const Value& object) {
    if (!object.IsObject() || object.ObjectEmpty()) return {};
    return {&*object.MemberBegin(), object.MemberCount()};
}

void add(Document& document, Value& object, std::string_view name, Value&& value) {
    if (!object.IsObject()) object.SetObject();
    object.AddMember(copyOf(name, document), value, document.GetAllocator());
}

void add(Document& document, Value& object, std::string_view name, std::string_view text) {
    add(document, object, name, copyOf(text, document));
}

std::string toText(const Value& value) {
    return writeWith<rapidjson::Writer<rapidjson::StringBuffer>>(value);
}

std::string toPrettyText(const Value& value) {
    return writeWith<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(value);
}

}  // namespace common::json
