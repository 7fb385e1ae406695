// Lists and nested records, as the blackjack entities read and write them.
#pragma once

#include <vector>

#include "common/json/Json.h"
#include "common/protocol/JsonEntity.h"

namespace bj_app {

namespace json = common::json;

inline bool isWritable(const json::Document& document, const json::Value& value) {
    return !document.IsNull() && !value.IsNull();
}

inline void readEntity(const json::Value& object, std::string_view name, common::JsonEntity& entity) {
    if (const json::Value* member = json::findObject(object, name)) entity.deserialize(*member);
}

/// Appends the elements of an array member, skipping those of the wrong type.
template <class Item>
void readList(const json::Value& object, std::string_view name, std::vector<Item>& items) {
    for (const json::Value& element : json::elements(object, name)) {
        if constexpr (std::derived_from<Item, common::JsonEntity>) {
            if (element.IsObject()) items.emplace_back().deserialize(element);
        } else if constexpr (std::constructible_from<Item, std::string>) {
            if (auto text = json::as<std::string>(element)) items.emplace_back(std::move(*text));
        } else {
            if (element.IsInt()) items.push_back(static_cast<Item>(element.GetInt()));
        }
    }
}

template <class Item>
json::Value toJson(json::Document& document, const Item& item) {
    if constexpr (std::derived_from<Item, common::JsonEntity>) {
        json::Value object(rapidjson::kObjectType);
        item.serialize(document, object);
        return object;
    } else if constexpr (std::constructible_from<Item, std::string>) {
        return json::Value(item.toString().c_str(), document.GetAllocator());
    } else {
        return json::Value(static_cast<int>(item));
    }
}

template <class Item>
json::Value toJson(json::Document& document, const std::vector<Item>& items) {
    json::Value array(rapidjson::kArrayType);
    for (const Item& item : items) array.PushBack(toJson(document, item), document.GetAllocator());
    return array;
}

/// Adds a member: a number, an enumerator, a card, an entity, or a list of them.
template <class Member>
void write(json::Document& document, json::Value& object, std::string_view name, const Member& member) {
    json::add(document, object, name, toJson(document, member));
}

}  // namespace bj_app
