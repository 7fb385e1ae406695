/*
 * Edits strings in place, with copying variants built on the same functions, and adds small
 * conversions for numbers, UTF-16, times, files and JSON. Searches that find nothing mostly need
 * no branch of their own, since the npos result is folded into the arithmetic.
 */
#include "common/text/Utils.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>

#include "common/json/Json.h"
#include "common/text/Brands.h"
#include "engine/files/Json.h"
#include "engine/jni/Jni.h"

namespace common::Utils {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr auto kNowhere = std::string::npos;

char lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}
char upper(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace

void makeLower(std::string& text) {
    std::ranges::transform(text, text.begin(), lower);
}
void makeUpper(std::string& text) {
    std::ranges::transform(text, text.begin(), upper);
}

std::string toLower(std::string text) {
    makeLower(text);
    return text;
}

std::string toUpper(std::string text) {
    makeUpper(text);
    return text;
}

bool compareNoCase(std::string_view a, std::string_view b) {
    // Both sides are lowered byte by byte during the comparison, so no copies are made; texts of
    // different length are unequal.
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool removeTrailing(std::string& text, char ch) {
    if (!text.ends_with(ch)) return false;
    text.pop_back();
    return true;
}

void removeToEnd(std::string& text, char ch) {
    // Without a match find gives npos, and the minimum then keeps the present size.
    text.resize(std::min(text.find(ch), text.size()));
}

void replaceStr(std::string& text, std::string_view from, std::string_view to) {
    if (const auto at = text.find(from); at != kNowhere) text.replace(at, from.size(), to);
}

void replaceAllStr(std::string& text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop below would keep inserting without
    // end.
    if (from.empty()) return;
    // The search resumes behind the replacement, so turning "a" into "aa" ends.
    for (auto at = text.find(from); at != kNowhere; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void correctLineEndings(std::string& text) {
    replaceAllStr(text, "\\n", "\n");
    replaceAllStr(text, "\\r", "\r");
}

void ltrim(std::string& text) {
    // A text of blanks only gives npos as the count, which erases everything.
    text.erase(0, text.find_first_not_of(kBlanks));
}
void rtrim(std::string& text) {
    // When all is blank, npos + 1 wraps to 0 and the whole text goes.
    text.erase(text.find_last_not_of(kBlanks) + 1);
}

void trim(std::string& text) {
    rtrim(text);
    ltrim(text);
}

void split(std::string_view text, char separator, std::vector<std::string>& out) {
    // "a,,b," gives "a", "" and "b": the last step sets start to 5, the text's size, and the loop
    // ends before an empty fourth piece. An empty text gives no pieces.
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

std::string toString(const std::vector<std::string>& pieces) {
    std::string joined;
    // The separator depends on the joined text, not on the piece's index, so an empty piece in the
    // middle still counts: "a", "", "b" gives "a//b".
    for (const std::string& piece : pieces) joined += joined.empty() ? piece : "/" + piece;
    return joined;
}

std::string boolToString(bool flag) {
    return flag ? "true" : "false";
}

std::int64_t leadingInteger(std::string_view text) {
    std::int64_t number = 0;
    // On failure or overflow from_chars leaves number untouched, hence the 0. It stops at the
    // first byte that is no digit, so "12b" gives 12, and it skips neither blanks nor a plus sign.
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

void appendUnicodeString(std::string& text, std::u16string_view utf16) {
    text += kivra::jni::toUtf8(utf16);
}

// Converts the unit by itself, so both halves of a surrogate pair have to go through
// appendUnicodeString together.
void appendUnicodeSymbol(std::string& text, char16_t unit) {
    appendUnicodeString(text, {&unit, 1});
}

std::int64_t getCurrentTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

int convertMicrosoftDateFormatToSec(std::string_view text) {
    constexpr int kMillisecondsPerSecond = 1000;
    const auto open = text.rfind('(');
    if (open == kNowhere || text.find(')', open) == kNowhere) return -1;
    // The number ends at the zone's sign or the parenthesis: "/Date(86400000+0300)/" gives 86400.
    return static_cast<int>(leadingInteger(text.substr(open + 1)) / kMillisecondsPerSecond);
}

bool createFile(const std::string& path) {
    return std::ofstream(path, std::ios::binary).is_open();
}

void copyDocument(const rapidjson::Document& source, rapidjson::Document& target) {
    // Going through text builds the target from scratch, independent of the source's allocator.
    kivra::parseJson(json::toText(source), target);
}

std::string getBrandName() {
    return Brands::getBrandName();
}

}  // namespace common::Utils
