/*
 * Splits a URL's query into a map of decoded arguments, and offers static helpers that rewrite a
 * URL. Parsing starts from an empty map and hands each "&"-separated pair to addPair. The response
 * parser lets its base do this first, then scans the raw query again for broken escapes, since the
 * decoded values no longer show them.
 */
#include "common/url/UrlParser.h"

#include "common/text/Utils.h"
#include "common/url/Regex.h"
#include "contract/Assertion.h"

namespace common {
namespace {

/// What follows the first `separator`; empty when there is none.
std::string_view after(std::string_view text, char separator) {
    const auto at = text.find(separator);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
}

/// Between the first "?" and the fragment.
std::string_view queryOf(std::string_view url) {
    return after(url.substr(0, url.find('#')), '?');
}

}  // namespace

bool UrlParser::parse(std::string_view url) {
    arguments_ = {};
    for (const std::string& pair : Utils::split(queryOf(url), '&')) addPair(pair);
    return !url.empty();
}

std::string UrlParser::setArgument(std::string url, std::string_view name, std::string_view value) {
    removeArgument(url, name);
    return addArgument(url, name, value);
}

bool UrlParser::isAbsoluteURL(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

std::string UrlParser::replaceHost(std::string_view url, std::string_view host) {
    enum Group { kScheme = 1, kRest = 3 };
    const auto groups = matchWhole(hostNameRegexPattern, url);
    // Group 2, the old host name, is left out. It ends before a colon, so a port belongs to the
    // rest and is kept.
    return groups ? (*groups)[kScheme] + std::string(host) + (*groups)[kRest] : "";
}

void UrlParser::addPair(std::string_view pair) {
    const std::string_view name = pair.substr(0, pair.find('='));
    // A pair such as "=x" is dropped, while "flag" without "=" is stored with an empty value.
    if (name.empty()) return;
    std::string value(after(pair, '='));
    // Runs before decoding, so it strips literal signs only: "ab==" becomes "ab", but "%3D" still
    // decodes to "=".
    std::erase(value, '=');
    arguments_.setValue(std::string(name), decodeArgValue(value));
}

UrlResponseParser::UrlResponseParser(std::string_view url) : UrlParser(url) {
    const std::string_view query = queryOf(url);
    for (auto at = query.find('%'); at != std::string_view::npos; at = query.find('%', at + 1)) {
        verify(leadingHexByte(query.substr(at + 1)));
    }
}

}  // namespace common
