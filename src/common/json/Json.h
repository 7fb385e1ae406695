#pragma once

// Reading and writing JSON values without ever meeting one of rapidjson's assertions: every reader
// takes a value of any type, and answers "nothing" when it is not an object, lacks the member or
// holds another type there. Text is parsed by the engine's depth-limited parser.

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common::json {

using Value = rapidjson::Value;
using Document = rapidjson::Document;

/// The member of that name, whatever its type, or null.
const Value* find(const Value& object, std::string_view name);
/// The member when it is an object, or null.
const Value* findObject(const Value& object, std::string_view name);
/// The member when it is an array, or null.
const Value* findArray(const Value& object, std::string_view name);

/// The items of an array; none for any other value.
std::span<const Value> elements(const Value& array);
/// The items of an array member; none for any other member.
std::span<const Value> elements(const Value& object, std::string_view name);
/// The members of an object in document order; none for any other value.
std::span<const Value::Member> members(const Value& object);

/// The value as a bool, int, std::int64_t, float, double or std::string. An integer must fit its
/// type; float and double take any number.
template <class T>
std::optional<T> as(const Value& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.IsString()) return std::string(value.GetString(), value.GetStringLength());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.IsNumber()) return static_cast<T>(value.GetDouble());
    } else {
        if (value.Is<T>()) return value.Get<T>();
    }
    return std::nullopt;
}

/// The member as a T: `json::get<int>(root, "Code").value_or(0)`.
template <class T>
std::optional<T> get(const Value& object, std::string_view name) {
    const Value* member = find(object, name);
    return member ? as<T>(*member) : std::nullopt;
}

/// Stores the member in `out` when it is a T. Otherwise leaves `out` alone and returns false.
template <class T>
bool read(const Value& object, std::string_view name, T& out) {
    std::optional<T> member = get<T>(object, name);
    if (member) out = std::move(*member);
    return member.has_value();
}

/// Appends a member to `object`, which belongs to `document` and is made an object if it is none.
void add(Document& document, Value& object, std::string_view name, Value&& value);
void add(Document& document, Value& object, std::string_view name, std::string_view text);
template <class Number>
requires std::is_arithmetic_v<Number>
void add(Document& document, Value& object, std::string_view name, Number number) {
    add(document, object, name, Value(number));
}

/// The text without blanks or line breaks.
std::string toText(const Value& value);
/// The text with an indent of four blanks.
std::string toPrettyText(const Value& value);

}  // namespace common::json
