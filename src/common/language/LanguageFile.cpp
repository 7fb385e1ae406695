/*
 * Turns the text of a language file into groups of shared items. parseLanguageFile walks the
 * root's members once: an object becomes a group, and anything else is tried as a loose item. Both
 * ways end in addItem, which leaves out, without a message, a value that itemOf refuses.
 */
#include "common/language/LanguageFile.h"

#include <charconv>
#include <optional>

#include "common/json/Json.h"
#include "common/text/Utils.h"
#include "engine/files/Json.h"

namespace common {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kLooseItemsGroup[] = "NoGroup";

/// The places in an item's array.
enum Position : std::size_t { kText, kFontSize, kFontName, kAttributes };

std::string textOf(const json::Value& value) {
    return json::as<std::string>(value).value_or("");
}

float fontSizeOf(const json::Value& value) {
    float size = json::as<float>(value).value_or(0);
    std::string text = textOf(value);
    Utils::ltrim(text);
    // from_chars skips no leading blanks, hence the trim, and stops at the first character that
    // does not fit, so " 12px" gives 12. When it finds no number it leaves size as read above.
    std::from_chars(text.data(), text.data() + text.size(), size);
    return size;
}

std::map<std::string, std::string> attributesOf(const json::Value& value) {
    std::map<std::string, std::string> attributes;
    for (const auto& member : json::members(value)) {
        const std::string name = textOf(member.name);
        if (!name.empty() && member.value.IsString()) attributes[name] = textOf(member.value);
    }
    return attributes;
}

std::optional<LanguageItem> itemOf(const json::Value& value) {
    if (value.IsString()) return LanguageItem{.text = textOf(value)};
    const auto parts = json::elements(value);
    if (parts.empty()) return std::nullopt;

    LanguageItem item;
    for (std::size_t position = 0; position < parts.size(); ++position) {
        const json::Value& part = parts[position];
        // A nested array refuses the whole item at any position, and so does an object outside the
        // attributes' place. Other values after the fourth are passed over, and places missing at
        // the end keep their defaults: ["Play", 24] has size 24 and an empty font name.
        if (part.IsArray() || (part.IsObject() && position != kAttributes)) return std::nullopt;
        switch (position) {
            case kText: item.text = textOf(part); break;
            case kFontSize: item.fontSize = fontSizeOf(part); break;
            case kFontName: item.fontName = textOf(part); break;
            case kAttributes: item.attributes = attributesOf(part); break;
        }
    }
    return item;
}

void addItem(MapItems& items, const json::Value::Member& member) {
    const std::string key = textOf(member.name);
    std::optional<LanguageItem> item = itemOf(member.value);
    // emplace keeps the first item when a key comes twice in a group.
    if (item && !key.empty()) items.emplace(key, std::make_shared<LanguageItem>(std::move(*item)));
}

MapItems& groupNamed(MapGroupItems& groups, const std::string& name) {
    std::shared_ptr<MapItems>& group = groups[name];
    // group refers to the slot in the map, so this stores the new group there. A name that comes
    // twice adds to the same group.
    if (!group) group = std::make_shared<MapItems>();
    return *group;
}

}  // namespace

std::shared_ptr<MapGroupItems> parseLanguageFile(std::string_view text) {
    // The mark is no part of JSON, and a parser may refuse a text that starts with it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    json::Document root;
    if (!kivra::parseJson(text, root) || !root.IsObject()) return nullptr;

    auto groups = std::make_shared<MapGroupItems>();
    for (const auto& member : json::members(root)) {
        if (member.value.IsObject()) {
            MapItems& group = groupNamed(*groups, textOf(member.name));
            for (const auto& item : json::members(member.value)) addItem(group, item);
        } else {
            addItem(groupNamed(*groups, kLooseItemsGroup), member);
        }
    }
    return groups;
}

}  // namespace common
