#pragma once

#include <string>
#include <utility>

#include "common/json/JsonNode.h"

namespace json_wrapper {

/// A member that holds a bool, an int, a double or a std::string.
template <class T>
class JsonValue : public JsonNode {
public:
    JsonValue() = default;
    JsonValue(std::string name, JsonNode* parent) : JsonNode(std::move(name), parent) {}
    JsonValue(const JsonValue&) = default;

    JsonValue& operator=(T value) {
        value_ = std::move(value);
        markAssigned();
        return *this;
    }

    JsonValue& operator=(const JsonValue& other) {
        if (!other.isNull()) return *this = other.value_;
        setIsNull(true);
        return *this;
    }

    /// The default of T while the node is null.
    const T& getValue() const { return value_; }
    operator const T&() const { return value_; }

    void write(Writer& writer) const override;
    void parse(const rapidjson::Value& value) override;

    void setIsNull(bool isNull) override {
        JsonNode::setIsNull(isNull);
        if (isNull) value_ = T();
    }

private:
    T value_{};
};

extern template class JsonValue<bool>;
extern template class JsonValue<int>;
extern template class JsonValue<double>;
extern template class JsonValue<std::string>;

}  // namespace json_wrapper
