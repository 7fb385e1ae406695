/*
 * Converts JSON values to the engine's types, and refuses what does not fit instead of rounding or
 * guessing. The overloads of read() rest on a few helpers: one for exact JSON types, one for
 * groups of numbers, one for lengths that may be percentages, and one for names of enumerators.
 * Numbers that become floats pass through the float overload or readLength, which both keep them
 * within kLargestNumber. A false return can leave a result partly changed, so callers must drop it
 * then.
 */
#include "engine/loader/SceneValues.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "engine/files/Files.h"

namespace kivra::scene_file {
namespace {

/// Beyond any screen, and small enough for all sums and products of lengths to stay finite.
constexpr double kLargestNumber = 1e6;

// Empty for anything but a string, so callers can test prefixes, suffixes and names without
// checking the type first.
std::string_view textOf(const Json& json) {
    return json.IsString() ? std::string_view(json.GetString(), json.GetStringLength()) : std::string_view();
}

// Succeeds only if the number takes up the whole text: "50" passes, while "50x" and " 50" fail.
// The result may have been written even when this returns false, as with "50x".
template <class Number, class... Format>
bool parseWhole(std::string_view text, Number& result, Format... format) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), result, format...);
    return error == std::errc() && end == text.end();
}

// No conversion between kinds of number: 1.0 is not an int to RapidJSON and is refused. The result
// stays as it was on a mismatch.
template <class T>
bool readExactly(const Json& json, T& result) {
    if (json.Is<T>()) result = json.Get<T>();
    return json.Is<T>();
}

// A lone number goes to every part, while an array must have exactly one number for each. For the
// four sides of a border, 5 sets them all to 5, and [5, 6] is refused.
bool readNumbers(const Json& json, std::initializer_list<float*> parts) {
    if (json.IsArray() && json.Size() != parts.size()) return false;
    rapidjson::SizeType index = 0;
    return std::ranges::all_of(
        parts, [&](float* part) { return read(json.IsArray() ? json[index++] : json, *part); });
}

// Fills one of the two results and leaves the other alone: 20 sets points to 20, and "50%" sets
// fraction to 0.5.
bool readLength(const Json& json, float& points, std::optional<float>& fraction) {
    const auto text = textOf(json);
    if (!text.ends_with('%')) return read(json, points);
    float percent = 0;
    if (!parseWhole(text.substr(0, text.size() - 1), percent)) return false;
    fraction = percent / 100;
    // Written as "at most" so that it is false for a NaN too, which from_chars accepts as text.
    return std::abs(percent) <= kLargestNumber;
}

/// `names` are those of the enumerators, in their order.
template <class Enum>
bool readName(const Json& json, Enum& result, std::initializer_list<std::string_view> names) {
    // The position in the list becomes the enumerator's value, so the enumerators must count up
    // from 0 without gaps. "center" in {"left", "center", "right"} gives 1.
    const auto found = std::ranges::find(names, textOf(json));
    if (found != names.end()) result = static_cast<Enum>(found - names.begin());
    return found != names.end();
}

}  // namespace

// The pointer leads into the document and is good only as long as that lives. If a name occurs
// twice, the first member is found.
const Json* findMember(const Json& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

bool read(const Json& json, bool& result) {
    return readExactly(json, result);
}

bool read(const Json& json, int& result) {
    return readExactly(json, result);
}

bool read(const Json& json, std::uint8_t& result) {
    // The range is tested before the cast, which would wrap a larger number: 256 would turn into
    // 0. IsUint already rules out negative numbers and fractions.
    if (!json.IsUint() || json.GetUint() > kOpaque) return false;
    result = static_cast<std::uint8_t>(json.GetUint());
    return true;
}

bool read(const Json& json, std::size_t& result) {
    return readExactly(json, result);
}

bool read(const Json& json, float& result) {
    // Whole numbers are welcome here, unlike fractions in the int overload. The limit is tested on
    // the double, before any precision is lost.
    if (!json.IsNumber() || std::abs(json.GetDouble()) > kLargestNumber) return false;
    result = json.GetFloat();
    return true;
}

bool read(const Json& json, std::string& result) {
    result = textOf(json);
    return json.IsString();
}

bool read(const Json& json, Vec2& result) {
    return readNumbers(json, {&result.x, &result.y});
}

bool read(const Json& json, ui::Border& result) {
    return readNumbers(json, {&result.left, &result.top, &result.right, &result.bottom});
}

// Must be an array, because a lone number would otherwise be taken for both width and height.
bool read(const Json& json, Size& result) {
    return json.IsArray() && readNumbers(json, {&result.width, &result.height});
}

bool read(const Json& json, Lengths& result) {
    // The size is tested first, since indexing a RapidJSON array past its end is not allowed.
    // ["50%", 20] sets fractions.x to 0.5 and points.y to 20.
    return json.IsArray() && json.Size() == 2 && readLength(json[0], result.points.x, result.fractions.x) &&
           readLength(json[1], result.points.y, result.fractions.y);
}

bool read(const Json& json, Color& result) {
    auto digits = textOf(json);
    if (!digits.starts_with('#') || (digits.size() != 7 && digits.size() != 9)) return false;
    digits.remove_prefix(1);
    for (std::uint8_t* channel : {&result.r, &result.g, &result.b, &result.a}) {
        // Reached with six digits, when alpha has none left and keeps the caller's value.
        // "#ff8000" sets red 255, green 128 and blue 0.
        if (digits.empty()) break;
        if (!parseWhole(digits.substr(0, 2), *channel, 16)) return false;
        digits.remove_prefix(2);
    }
    return true;
}

bool read(const Json& json, SpriteFrame& result) {
    const std::string name(textOf(json));
    // The name may be that of a known sprite frame or of a picture file; findPicture is not asked
    // for one that is neither.
    if (spriteFrames().contains(name) || files::exists(name)) result = ui::findPicture(name);
    return bool(result);
}

bool read(const Json& json, TextHAlignment& result) {
    return readName(json, result, {"left", "center", "right"});
}

bool read(const Json& json, TextVAlignment& result) {
    return readName(json, result, {"top", "center", "bottom"});
}

bool read(const Json& json, ui::LinearGravity& result) {
    return readName(json, result, {"start", "center", "end"});
}

bool read(const Json& json, ui::ListGravity& result) {
    return readName(json, result, {"left", "right", "centerHorizontal", "top", "bottom", "centerVertical"});
}

bool read(const Json& json, ui::Layout::Type& result) {
    return readName(json, result, {"absolute", "vertical", "horizontal"});
}

// The list follows the enumerators of Direction, so "both" becomes the value 3. A new enumerator
// needs its name at the same position.
bool read(const Json& json, ui::ScrollView::Direction& result) {
    return readName(json, result, {"none", "vertical", "horizontal", "both"});
}

}  // namespace kivra::scene_file
