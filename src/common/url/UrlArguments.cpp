/*
 * Finds, adds and removes single arguments directly in the text of a URL, and converts their
 * values to and from percent-encoding. The editing functions share two helpers: one cuts the
 * fragment off, and the other gives the position of a name, which is valid in the full URL too
 * because the query view starts at the same character. Values are encoded on adding and decoded on
 * reading, while names are compared and written as they are.
 */
#include "common/url/UrlArguments.h"

#include <fmt/format.h>

#include <charconv>

namespace common {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::size_t kEscapeDigits = 2;

/// The URL up to its fragment: a fragment is never sent, so an argument in it would reach no server.
std::string_view withoutFragment(std::string_view url) {
    return url.substr(0, url.find('#'));
}

/// Where "name=" begins as an argument of the query.
std::size_t findArgument(std::string_view url, std::string_view name) {
    const std::string start = std::string(name) + '=';
    const std::string_view query = withoutFragment(url);
    for (auto separator = query.find('?'); separator != kNowhere;
         separator = query.find('&', separator + 1)) {
        // Testing right after a separator, with "=" included, keeps "b" from matching inside "ab":
        // in "p?ab=1&b=2" it is found at 7, not at 3.
        if (query.substr(separator + 1).starts_with(start)) return separator + 1;
    }
    return kNowhere;
}

/// Removes one `separator` that ends the query.
void removeTrailing(std::string& url, char separator) {
    const std::size_t end = withoutFragment(url).size();
    if (end > 0 && url[end - 1] == separator) url.erase(end - 1, 1);
}

}  // namespace

bool UrlArguments::isAllowedCharacter(char character) {
    const auto within = [character](char first, char last) {
        return first <= character && character <= last;
    };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') ||
           std::string_view("-._~").find(character) != kNowhere;
}

std::string UrlArguments::encodeArgValue(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isAllowedCharacter(byte) || byte == '%') {
            encoded += byte;
        } else {
            // The cast matters where char is signed: byte C3 would otherwise be formatted as a
            // negative number instead of "%C3".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string UrlArguments::decodeArgValue(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        if (const auto byte = leadingHexByte(text.substr(at + 1))) decoded += *byte;
        // With the loop's own step this passes three characters, whether or not the escape was
        // good: "%zz1" gives "1", and "a%4" gives "a".
        at += kEscapeDigits;
    }
    return decoded;
}

std::string UrlArguments::getArgument(std::string_view url, std::string_view name) {
    const auto start = findArgument(url, name);
    if (start == kNowhere) return {};
    const std::string_view rest = withoutFragment(url).substr(start + name.size() + 1);
    // The value is cut at "&" before it is decoded, so an encoded "%26" stays part of it.
    return decodeArgValue(rest.substr(0, rest.find('&')));
}

std::string UrlArguments::addArgument(std::string_view url, std::string_view name, std::string_view value) {
    const std::string_view query = withoutFragment(url);
    const char separator = query.find('?') == kNowhere ? '?' : '&';
    // The new argument goes between query and fragment: "p?a=1#f" with b set to "x y" becomes
    // "p?a=1&b=x%20y#f".
    return fmt::format("{}{}{}={}{}", query, separator, name, encodeArgValue(value),
                       url.substr(query.size()));
}

bool UrlArguments::removeArgument(std::string& url, std::string_view name) {
    const auto start = findArgument(url, name);
    if (start == kNowhere) return false;
    const auto end = withoutFragment(url).size();
    const auto separator = url.find('&', start);
    // An inner argument goes with the "&" after it: "p?a=1&b=2" without a is "p?b=2". The last one
    // has none before the end, and an "&" in the fragment does not count, so "p?a=1&" is left and
    // the calls below trim it. A sole argument leaves "p?", trimmed to "p".
    url.erase(start, separator < end ? separator + 1 - start : end - start);
    removeTrailing(url, '?');
    removeTrailing(url, '&');
    return true;
}

std::optional<char> UrlArguments::leadingHexByte(std::string_view text) {
    if (text.size() < kEscapeDigits) return std::nullopt;
    const char* end = text.data() + kEscapeDigits;
    unsigned char byte = 0;
    // Parsing stops at the first character that is no hex digit, so only two good digits reach the
    // end; "4g" stops after one.
    if (std::from_chars(text.data(), end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace common
