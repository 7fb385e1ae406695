/*
 * Converts case through a Java class and formats times with strftime. The two time functions
 * taking seconds break them down into local or GMT fields, then share one path that checks the
 * format and handles a failed breakdown.
 */
#include "common/text/StringUtil.h"

#include "common/jni/Jni.h"

namespace common::StringUtil {
namespace {

constexpr char kJavaStringUtils[] = "org/kivrax/cpp/StringUtils";
constexpr std::string_view kPortableConversions = "aAbBcCdDeFhHIjmMnprRStTuUVwWxXyYzZ";

std::string formatChecked(std::string_view format, const std::tm* time) {
    // The pointer is null when the seconds cannot be expressed as calendar fields, and the result
    // is then empty.
    return time ? timeToString(checkStrftimeFormat(format) ? format : "%c", *time) : std::string();
}

}  // namespace

void makeUpperMultiLang(std::string& text) {
    text = toUpperMultiLang(text);
}
void makeLowerMultiLang(std::string& text) {
    text = toLowerMultiLang(text);
}
std::string toUpperMultiLang(std::string_view text) {
    return Jni(kJavaStringUtils).getString1("toUpperCase", text);
}
std::string toLowerMultiLang(std::string_view text) {
    return Jni(kJavaStringUtils).getString1("toLowerCase", text);
}

bool isHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

bool checkStrftimeFormat(std::string_view format) {
    for (auto at = format.find('%'); at != format.npos; at = format.find('%', at + 1)) {
        // The end test comes first, so a percent sign in last place fails the check before the
        // byte after it is looked up.
        if (at + 1 == format.size() || kPortableConversions.find(format[at + 1]) == format.npos) return false;
    }
    return !format.empty();
}

std::string timeToString(std::string_view format, const std::tm& time) {
    // strftime answers 0 both for "does not fit" and for an empty result; a sentinel rules the second out.
    const std::string marked = std::string(format.substr(0, format.find('\0'))) + '\a';
    std::string text(marked.size(), '\0');
    std::size_t length = 0;
    // The buffer doubles until the text, the sentinel and the closing null fit. "%Y" starts with 3
    // bytes; a four-digit year needs 6, so the second try succeeds and returns 5. The format was
    // cut at its first null byte because strftime stops there and would miss a sentinel placed
    // after it.
    while ((length = std::strftime(text.data(), text.size(), marked.c_str(), &time)) == 0) {
        text.resize(text.size() * 2);
    }
    // Drops the sentinel, which is the last byte counted in length.
    text.resize(length - 1);
    return text;
}

std::string localTimeToString(std::string_view format, std::time_t seconds) {
    std::tm time{};
    return formatChecked(format, localtime_r(&seconds, &time));
}

std::string GMTTimeToString(std::string_view format, std::time_t seconds) {
    std::tm time{};
    return formatChecked(format, gmtime_r(&seconds, &time));
}

}  // namespace common::StringUtil
