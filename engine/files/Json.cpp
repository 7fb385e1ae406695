#include "engine/files/Json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace kivra {
namespace {

// rapidjson's own conversion of numbers overflows on an exponent near INT_MIN, so they are taken as text.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// Passes the reader's events on to a document, and stops the reader at what the document must not hold.
class GuardedBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, GuardedBuilder> {
public:
    using Size = rapidjson::SizeType;

    explicit GuardedBuilder(rapidjson::Document& document) : document_(document) {}

    /// Why the builder stopped the reader; null when it did not.
    const char* fault() const { return fault_; }

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool String(const char* text, Size length, bool copy) { return document_.String(text, length, copy); }
    bool StartObject() { return descend() && document_.StartObject(); }
    bool StartArray() { return descend() && document_.StartArray(); }
    bool EndObject(Size members) { return ascend() && document_.EndObject(members); }
    bool EndArray(Size elements) { return ascend() && document_.EndArray(elements); }

    bool RawNumber(const char* digits, Size length, bool /*copy*/) {
        const std::string_view text(digits, length);
        if (const auto whole = toNumber<std::int64_t>(text)) return document_.Int64(*whole);
        if (const auto large = toNumber<std::uint64_t>(text)) return document_.Uint64(*large);
        if (const auto real = toNumber<double>(text)) return document_.Double(*real);
        const bool tooSmall = text.find("e-") != text.npos || text.find("E-") != text.npos;
        return tooSmall ? document_.Double(0) : refuse("Number out of range.");
    }

private:
    bool descend() { return ++depth_ <= kMaxJsonDepth || refuse("Nested too deeply."); }
    bool ascend() { return --depth_ >= 0; }

    bool refuse(const char* fault) {
        fault_ = fault;
        return false;
    }

    rapidjson::Document& document_;
    int depth_ = 0;
    const char* fault_ = nullptr;
};

JsonParseResult faultAt(std::string_view text, rapidjson::ParseResult error, const char* fault) {
    const auto before = text.substr(0, error.Offset());
    const auto lineStart = before.rfind('\n') + 1;
    return {.fault = fault,
            .line = static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1,
            .column = before.size() - lineStart + 1,
            .code = error.Code()};
}

JsonParseResult build(std::string_view text, rapidjson::Document& document) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    GuardedBuilder builder(document);
    const auto parsed = rapidjson::Reader().Parse<kParseFlags>(stream, builder);
    if (builder.fault()) return faultAt(text, parsed, builder.fault());
    if (parsed.IsError()) return faultAt(text, parsed, rapidjson::GetParseError_En(parsed.Code()));
    // The reader takes a zero byte for the end of the text.
    if (stream.Tell() < text.size()) {
        return faultAt(text, {rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell()},
                       "Unexpected zero byte.");
    }
    return {};
}

}  // namespace

std::string JsonParseResult::describe() const {
    return fault ? fmt::format("line {}, column {}: {}", line, column, fault) : std::string();
}

JsonParseResult parseJson(std::string_view text, rapidjson::Document& document) {
    // Built aside and swapped in, which also frees what the document held before.
    rapidjson::Document parsed;
    JsonParseResult result;
    auto generate = [&](rapidjson::Document& target) { return bool(result = build(text, target)); };
    parsed.Populate(generate);
    document.Swap(parsed);
    return result;
}

}  // namespace kivra
