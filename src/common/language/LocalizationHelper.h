#pragma once

// A widget can carry a localisation key; one pass then fills in every keyed widget of a dialog.

#include <string>

#include "engine/base/Ref.h"

namespace kivra {
class Node;
namespace ui {
class Button;
class EditBox;
class Text;
class TextField;
}  // namespace ui
}  // namespace kivra

namespace common {

class IResourceLoader;
class LanguageLocalizator;
struct LanguageItem;

/// The kind of widget, which says what is localised: a title, a text or a placeholder.
enum class LocalizationType { Button = 0, Text = 1, TextField = 2, EditBox = 3 };

struct LocalizationKeyData {
    std::string key;
    /// Shown in place of the item's text, but in the item's font.
    std::string text;
    /// Searched first.
    std::string group;
};

/// The user object of a keyed node.
struct LocalizationKey : kivra::Ref, LocalizationKeyData {
    LocalizationKey(LocalizationType widgetType, LocalizationKeyData data)
        : LocalizationKeyData(std::move(data)), type(widgetType) {}

    LocalizationType type;
};

/// The key's own text if it has one, else the item's.
const std::string& getText(const LanguageItem& item, const LocalizationKeyData& key);

namespace LocalizationHelper {

/// Gives the node this key, in place of any that it had.
void setLocalization(kivra::Node* node, LocalizationType type, const LocalizationKeyData& data);
void setLocalization(kivra::ui::Button* button, const LocalizationKeyData& data);
void setLocalization(kivra::ui::Text* text, const LocalizationKeyData& data);
void setLocalization(kivra::ui::TextField* field, const LocalizationKeyData& data);
void setLocalization(kivra::ui::EditBox* box, const LocalizationKeyData& data);
/// Null when the node has no key.
LocalizationKey* getLocalization(const kivra::Node* node);

/// Looks in the key's own group, then in the given one, then everywhere.
const LanguageItem* getLanguageItem(const LanguageLocalizator& localizator, const LocalizationKeyData& key,
                                    const std::string& group);
/// The font's path; empty when the loader does not find it.
std::string resolveFontName(const std::string& fontName, const IResourceLoader& loader);

/// Fills every keyed node below the root whose item is found; `scale` multiplies the items' font sizes.
/// False when an argument is null.
bool applyLocalizationToDialog(const IResourceLoader* loader, const LanguageLocalizator* localizator,
                               kivra::Node* root, const std::string& group, float scale);

}  // namespace LocalizationHelper
}  // namespace common
