#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/json/JsonNode.h"

namespace json_wrapper {

/// The part of an array that does not depend on its element type.
class JsonArrayBase : public JsonNode {
public:
    /// Writes the brackets even when the array is null.
    void write(Writer& writer) const override;
    /// A mistyped item becomes a null element, so indices stay as in the document.
    void parse(const rapidjson::Value& value) override;
    void setIsNull(bool isNull) override;

    virtual std::size_t size() const = 0;
    bool empty() const { return size() == 0; }

protected:
    JsonArrayBase() = default;
    JsonArrayBase(std::string name, JsonNode* parent) : JsonNode(std::move(name), parent) {}

    /// Replaces the elements with that many null ones.
    virtual void reset(std::size_t count) = 0;
    virtual JsonNode& element(std::size_t index) = 0;
    virtual const JsonNode& element(std::size_t index) const = 0;
};

/// A JSON array of nodes of type T, which need only be default-constructible and assignable.
template <class T>
class JsonArray : public JsonArrayBase {
public:
    JsonArray() = default;
    JsonArray(std::string name, JsonNode* parent) : JsonArrayBase(std::move(name), parent) {}
    JsonArray(const JsonArray& other) : JsonArray() { *this = other; }
    // Not defaulted, so that T may be the class that holds the array, and still incomplete.
    ~JsonArray() override {}

    JsonArray& operator=(const JsonArray& other) {
        const bool otherIsNull = other.isNull();
        elements_ = other.copyInto(other.size());
        markAssigned();
        setIsNull(otherIsNull);
        return *this;
    }

    /// Appends a copy. References to the elements do not survive it.
    void push_back(const T& element) {
        std::vector<T> grown = copyInto(size() + 1);
        grown.back() = element;
        elements_ = std::move(grown);
        markAssigned();
    }

    std::size_t size() const override { return elements_.size(); }
    T& operator[](std::size_t index) { return elements_[index]; }
    const T& operator[](std::size_t index) const { return elements_[index]; }
    const T* begin() const { return elements_.data(); }
    const T* end() const { return begin() + size(); }

private:
    void reset(std::size_t count) override { elements_ = std::vector<T>(count); }
    JsonNode& element(std::size_t index) override { return elements_[index]; }
    const JsonNode& element(std::size_t index) const override { return elements_[index]; }

    std::vector<T> copyInto(std::size_t count) const {
        std::vector<T> copy(count);
        std::copy(begin(), end(), copy.begin());
        return copy;
    }

    std::vector<T> elements_;
};

}  // namespace json_wrapper
