/*
 * Turns a JSON value into a bool, an int, a double or a string, and back. parse asks take for the
 * value as a T and makes the node null when there is none; write leaves the choice of the writer
 * call to the put overloads.
 */
#include "common/json/JsonValue.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>

#include "common/json/Json.h"

namespace json_wrapper {
namespace {

template <class T>
std::optional<T> take(const rapidjson::Value& value) {
    return common::json::as<T>(value);
}

/// An integer gives its low 32 bits; a fraction is truncated, and must then fit.
template <>
std::optional<int> take(const rapidjson::Value& value) {
    // 3000000000 becomes -1294967296 here, while 3e9 is parsed as a double, does not fit below and
    // gives null.
    if (value.IsInt64()) return static_cast<int>(value.GetInt64());
    if (value.IsUint64()) return static_cast<int>(value.GetUint64());
    if (!value.IsDouble()) return std::nullopt;

    const double whole = std::trunc(value.GetDouble());
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

/// The text up to its first NUL.
template <>
std::optional<std::string> take(const rapidjson::Value& value) {
    return value.IsString() ? std::optional<std::string>(value.GetString()) : std::nullopt;
}

void put(Writer& writer, bool value) {
    writer.Bool(value);
}
void put(Writer& writer, int value) {
    writer.Int(value);
}
void put(Writer& writer, double value) {
    // JSON has no NaN or infinity, and RapidJSON's writer would refuse them and leave a key
    // without its value.
    std::isfinite(value) ? writer.Double(value) : writer.Null();
}
void put(Writer& writer, const std::string& value) {
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

}  // namespace

template <class T>
void JsonValue<T>::write(Writer& writer) const {
    if (isNull()) {
        writer.Null();
    } else {
        put(writer, value_);
    }
}

template <class T>
void JsonValue<T>::parse(const rapidjson::Value& value) {
    std::optional<T> taken = take<T>(value);
    // Null also resets value_, so a mistyped member does not keep the value of an earlier parse.
    setIsNull(!taken.has_value());
    if (taken) value_ = std::move(*taken);
}

// The bodies of write and parse are defined here alone, so another T needs a line here and its
// extern twin in the header.
template class JsonValue<bool>;
template class JsonValue<int>;
template class JsonValue<double>;
template class JsonValue<std::string>;

}  // namespace json_wrapper
