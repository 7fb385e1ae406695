#pragma once

// Operations on byte strings. Case and blanks are those of ASCII whatever the process's locale, so
// UTF-8 passes through unharmed. The helpers for engine nodes are in common/nodes/NodeUtils.h.

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common::Utils {

/// What lookups return by reference for a missing key.
inline const std::string emptyString;

void makeLower(std::string& text);
void makeUpper(std::string& text);
std::string toLower(std::string text);
std::string toUpper(std::string text);

/// Whether the texts are equal but for case.
bool compareNoCase(std::string_view a, std::string_view b);
inline bool ifBeginsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
inline bool ifEndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

/// Removes the last byte when it is `ch`, and says whether it did.
bool removeTrailing(std::string& text, char ch);
/// Cuts the text at the first `ch`, which goes too.
void removeToEnd(std::string& text, char ch);
/// Replaces the first occurrence only.
void replaceStr(std::string& text, std::string_view from, std::string_view to);
/// Replaces every occurrence, but none inside a replacement.
void replaceAllStr(std::string& text, std::string_view from, std::string_view to);
/// Turns the written-out escapes `\n` and `\r` into line feeds and carriage returns.
void correctLineEndings(std::string& text);

void ltrim(std::string& text);
void rtrim(std::string& text);
void trim(std::string& text);

/// Appends the pieces between separators. A final separator adds no empty piece.
void split(std::string_view text, char separator, std::vector<std::string>& out);
std::vector<std::string> split(std::string_view text, char separator);
/// Joins the pieces with "/"; leading empty pieces add nothing.
std::string toString(const std::vector<std::string>& pieces);
std::string boolToString(bool flag);
/// The decimal integer that the text starts with; 0 when there is none, or it does not fit.
std::int64_t leadingInteger(std::string_view text);

/// Appends as UTF-8.
void appendUnicodeString(std::string& text, std::u16string_view utf16);
void appendUnicodeSymbol(std::string& text, char16_t unit);

/// Seconds since 1970.
std::int64_t getCurrentTime();
/// The seconds in "/Date(<milliseconds>[+-zone])/", whose zone is ignored; -1 without the parentheses.
int convertMicrosoftDateFormatToSec(std::string_view text);

/// Creates or truncates the file.
bool createFile(const std::string& path);
void copyDocument(const rapidjson::Document& source, rapidjson::Document& target);

/// The current brand's name.
std::string getBrandName();
/// A start-up hook for engines whose file handling needs mending. Ours needs none.
inline void patchKivra_3_6_FileHandling() {}

}  // namespace common::Utils
