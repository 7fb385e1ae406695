/*
 * Converts HTTP methods between text and enum.
 */
#include "contract/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace http_communication {

HttpRequestType RequestTypeFromString(std::string_view text) {
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    // Only the input is upper-cased, one letter at a time: "get" matches, while "GETS" differs in
    // length and so becomes POST, as does empty text.
    const bool isGet = std::ranges::equal(text, std::string_view("GET"), {}, upper);
    return isGet ? HttpRequestType::GET : HttpRequestType::POST;
}

std::string RequestTypeToString(HttpRequestType type) {
    switch (type) {
        case HttpRequestType::POST: return "POST";
        case HttpRequestType::GET: return "GET";
    }
    return "";
}

}  // namespace http_communication
