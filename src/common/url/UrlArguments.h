#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

/// Percent-encoding, and the single arguments of a URL's query. Names are matched whole. The query ends at
/// the first "#": what follows is the fragment, which the browser keeps to itself and carries across a
/// redirect, so no argument is read from it or written into it, and it stays at the end as it was.
class UrlArguments {
public:
    /// The unreserved characters of RFC 3986.
    static bool isAllowedCharacter(char character);

    /// Escapes every byte that is not allowed, except "%": escapes and placeholders pass through.
    static std::string encodeArgValue(std::string_view text);
    /// Drops an escape that is broken or cut off. A "+" stays a "+".
    static std::string decodeArgValue(std::string_view text);

    /// The decoded value of the first argument of that name; empty when there is none.
    static std::string getArgument(std::string_view url, std::string_view name);
    /// The URL with the argument added as the last of its query, its value encoded.
    static std::string addArgument(std::string_view url, std::string_view name, std::string_view value);
    /// Removes the first argument of that name; false when there is none.
    static bool removeArgument(std::string& url, std::string_view name);

protected:
    /// The byte that the first two characters spell in hexadecimal, if they do.
    static std::optional<char> leadingHexByte(std::string_view text);
};

}  // namespace common
