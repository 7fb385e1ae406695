/*
 * Attaches localisation keys to widgets as user objects and later fills the widgets of a whole
 * dialog from them. The setLocalization overloads only store the key with its widget type; nothing
 * on screen changes until applyLocalizationToDialog walks the tree. For each keyed node that pass
 * looks up the item, chooses the text, resolves the font, scales the size and hands the result to
 * the fill overload for the stored type.
 */
#include "common/language/LocalizationHelper.h"

#include <cmath>

#include "common/files/ResourceLoader.h"
#include "common/language/LanguageLocalizator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace common {
namespace {

namespace ui = kivra::ui;

// Each takes an item that is ready to show: its text chosen, its font found and its size scaled.

void setFont(ui::Text& widget, const LanguageItem& item) {
    // An empty font name or a size of 0 means "not given", so the widget keeps what it already
    // has.
    if (!item.fontName.empty()) widget.setFontName(item.fontName);
    if (item.fontSize > 0) widget.setFontSize(item.fontSize);
}

void fill(ui::Button& button, const LanguageItem& item) {
    if (!item.fontName.empty()) button.setTitleFontName(item.fontName);
    if (item.fontSize > 0) button.setTitleFontSize(item.fontSize);
    button.setTitleText(item.text);
}

void fill(ui::Text& text, const LanguageItem& item) {
    setFont(text, item);
    text.setString(item.text);
}

void fill(ui::TextField& field, const LanguageItem& item) {
    setFont(field, item);
    field.setPlaceholder(item.text);
}

// An edit box has two sets of font settings, one for the placeholder and one for typed text; both
// get the item's font, while the text goes to the placeholder alone.
void fill(ui::EditBox& box, const LanguageItem& item) {
    box.setPlaceholder(item.text);
    if (!item.fontName.empty()) box.setPlaceholderFontName(item.fontName);
    if (item.fontSize > 0) box.setPlaceholderFontSize(item.fontSize);
    setFont(box, item);
}

template <class Widget>
void fillAs(kivra::Node& node, const LanguageItem& item) {
    // The stored type is only a claim about the node. If the node is of another class, the cast
    // gives null and it stays unchanged.
    if (auto* widget = dynamic_cast<Widget*>(&node)) fill(*widget, item);
}

void fillAs(LocalizationType type, kivra::Node& node, const LanguageItem& item) {
    switch (type) {
        case LocalizationType::Button: return fillAs<ui::Button>(node, item);
        case LocalizationType::Text: return fillAs<ui::Text>(node, item);
        case LocalizationType::TextField: return fillAs<ui::TextField>(node, item);
        case LocalizationType::EditBox: return fillAs<ui::EditBox>(node, item);
    }
}

}  // namespace

// Returns a reference into one of the arguments, so both must outlive its use.
const std::string& getText(const LanguageItem& item, const LocalizationKeyData& key) {
    return key.text.empty() ? item.text : key.text;
}

namespace LocalizationHelper {

void setLocalization(kivra::Node* node, LocalizationType type, const LocalizationKeyData& data) {
    if (LocalizationKey* key = getLocalization(node)) {
        // An existing key is overwritten in place, so pointers from getLocalization stay valid and
        // see the new data. The assignment covers only the base part, which is why the type is set
        // separately.
        static_cast<LocalizationKeyData&>(*key) = data;
        key->type = type;
    } else if (node) {
        node->setUserObject(kivra::create<LocalizationKey>(type, data));
    }
}

void setLocalization(ui::Button* button, const LocalizationKeyData& data) {
    setLocalization(button, LocalizationType::Button, data);
}
void setLocalization(ui::Text* text, const LocalizationKeyData& data) {
    setLocalization(text, LocalizationType::Text, data);
}
void setLocalization(ui::TextField* field, const LocalizationKeyData& data) {
    setLocalization(field, LocalizationType::TextField, data);
}
void setLocalization(ui::EditBox* box, const LocalizationKeyData& data) {
    setLocalization(box, LocalizationType::EditBox, data);
}

LocalizationKey* getLocalization(const kivra::Node* node) {
    // A user object of another class counts as no key, and setLocalization then puts a key in its
    // place.
    return node ? dynamic_cast<LocalizationKey*>(node->getUserObject()) : nullptr;
}

const LanguageItem* getLanguageItem(const LanguageLocalizator& localizator, const LocalizationKeyData& key,
                                    const std::string& group) {
    for (const std::string& candidate : {key.group, group}) {
        if (const LanguageItem* item = localizator.getItem(candidate, key.key)) return item;
    }
    return localizator.getItem(key.key);
}

std::string resolveFontName(const std::string& fontName, const IResourceLoader& loader) {
    return loader.find(fontName);
}

bool applyLocalizationToDialog(const IResourceLoader* loader, const LanguageLocalizator* localizator,
                               kivra::Node* root, const std::string& group, float scale) {
    if (!loader || !localizator || !root) return false;
    root->forEachDescendant([&](kivra::Node& node) {
        const LocalizationKey* key = getLocalization(&node);
        const LanguageItem* item = key ? getLanguageItem(*localizator, *key, group) : nullptr;
        if (!item) return;
        // The scaled size is cut to a whole number: 15 at scale 1.5 is 22.5 and becomes 22. A
        // result below 1 becomes 0, which leaves the widget's own size. Likewise, a font that is
        // not found leaves its own font.
        fillAs(key->type, node,
               {.text = getText(*item, *key),
                .fontSize = std::trunc(item->fontSize * scale),
                .fontName = resolveFontName(item->fontName, *loader)});
    });
    return true;
}

}  // namespace LocalizationHelper
}  // namespace common
