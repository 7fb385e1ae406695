#pragma once

// Everything in Utils, and the text operations that depend on a language or a calendar.

#include <ctime>
#include <string>
#include <string_view>

#include "common/text/Utils.h"

namespace common::StringUtil {

using namespace Utils;

/// Case conversion by the rules of the player's language, done by the Java host. The result is empty
/// without a host.
void makeUpperMultiLang(std::string& text);
void makeLowerMultiLang(std::string& text);
std::string toUpperMultiLang(std::string_view text);
std::string toLowerMultiLang(std::string_view text);

/// Whether every byte is a hexadecimal digit.
bool isHex(std::string_view text);

/// Whether the format is not empty and holds only conversions that every platform knows.
bool checkStrftimeFormat(std::string_view format);
std::string timeToString(std::string_view format, const std::tm& time);
/// A format that fails the check is replaced by "%c".
std::string localTimeToString(std::string_view format, std::time_t seconds);
std::string GMTTimeToString(std::string_view format, std::time_t seconds);

}  // namespace common::StringUtil
