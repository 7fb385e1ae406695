#pragma once

#include <rapidjson/fwd.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace kivra {

/// Arrays and objects may nest this deep.
inline constexpr int kMaxJsonDepth = 256;

/// How a parse ended. It converts to true when the text was JSON.
struct JsonParseResult {
    /// What is wrong, in English; null when nothing is.
    const char* fault = nullptr;
    /// Where the fault is, counted from 1.
    std::size_t line = 0;
    std::size_t column = 0;
    /// rapidjson's number for the kind of fault.
    int code = 0;

    explicit operator bool() const { return fault == nullptr; }
    /// "line 3, column 7: Invalid value."
    std::string describe() const;
};

/// The one way to parse JSON, safe for any text from anywhere: it does not recurse, and nesting beyond
/// kMaxJsonDepth is a fault. So is a byte-order mark. After a fault the document is null.
JsonParseResult parseJson(std::string_view text, rapidjson::Document& document);

}  // namespace kivra
