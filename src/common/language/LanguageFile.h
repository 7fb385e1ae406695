#pragma once

// The grouped format of localised texts. The root's object members are groups of items, and its other
// members are items of the group "NoGroup". An item is a text, or an array of a text, a font size, a
// font name and an object of attributes.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace common {

struct LanguageItem {
    std::string text;
    /// 0 leaves a node its size.
    float fontSize = 0;
    /// Empty leaves a node its font.
    std::string fontName;
    std::map<std::string, std::string> attributes;
};

/// By key.
using MapItems = std::map<std::string, std::shared_ptr<LanguageItem>>;
/// By group name.
using MapGroupItems = std::map<std::string, std::shared_ptr<MapItems>>;
/// By file name.
using MapFileItems = std::map<std::string, std::shared_ptr<MapGroupItems>>;

/// Null when the text is not a JSON object. A malformed item is dropped, and the rest still loads.
std::shared_ptr<MapGroupItems> parseLanguageFile(std::string_view text);

}  // namespace common
