// JSON for the table server: `Json` composes an answer, `JsonView` reads a request without trusting it.
#pragma once

#include <rapidjson/fwd.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace table_server {

/// A JSON value, held as its compact text.
///
///     Json::object({{"Sector", 17}, {"Cards", Json::array(cards)}})
class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : text_(value ? "true" : "false") {}
    Json(std::integral auto value) : text_(std::to_string(value)) {}
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}

    static Json object(const Members& members);
    static Json array(const std::vector<Json>& elements);

    /// An array of `toJson(item)` for each item.
    static Json array(const auto& items, auto toJson) {
        std::vector<Json> elements;
        for (const auto& item : items) elements.emplace_back(toJson(item));
        return array(elements);
    }

    /// Takes a text that already is JSON.
    static Json raw(std::string text);

    const std::string& text() const { return text_; }

private:
    std::string text_ = "null";
};

/// A place in a parsed text. Whatever is missing or of another type reads as nothing.
class JsonView {
public:
    /// Views nothing when the text is not JSON.
    static JsonView parse(std::string_view text);

    JsonView operator[](std::string_view member) const;
    std::vector<JsonView> elements() const;
    std::vector<std::pair<std::string, JsonView>> members() const;

    bool exists() const { return value_ != nullptr; }
    std::optional<std::int64_t> integer() const;
    std::optional<std::string> string() const;
    bool isTrue() const;
    Json toJson() const;

private:
    JsonView child(const rapidjson::Value& value) const;

    std::shared_ptr<const rapidjson::Value> value_;
};

}  // namespace table_server
