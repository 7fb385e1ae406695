#include "common/json/JsonArray.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "common/json/Json.h"

namespace json_wrapper {

void JsonArrayBase::write(Writer& writer) const {
    writer.StartArray();
    for (std::size_t i = 0; i < size(); ++i) element(i).write(writer);
    writer.EndArray();
}

void JsonArrayBase::parse(const rapidjson::Value& value) {
    const auto items = common::json::elements(value);
    setIsNull(!value.IsArray());
    reset(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) element(i).parse(items[i]);
}

void JsonArrayBase::setIsNull(bool isNull) {
    JsonNode::setIsNull(isNull);
    if (isNull) reset(0);
}

}  // namespace json_wrapper
