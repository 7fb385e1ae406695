/*
 * Parses a JSON layout and applies each entry to the widget of that name below the root. The text
 * is parsed completely before any widget changes, and entries are then handled one by one, so a
 * bad entry does not hold up the others.
 */
#include "common/ui/LayoutHelper.h"

#include "common/json/Json.h"
#include "contract/Assertion.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/ui/Widget.h"

namespace common {
namespace {

using kivra::ui::Widget;

std::optional<kivra::Vec2> readFractions(const json::Value& entry, std::string_view name) {
    const auto pair = json::elements(entry, name);
    if (pair.size() != 2 || !pair[0].IsNumber() || !pair[1].IsNumber()) return std::nullopt;
    // Percentages become fractions here: [50, 25] gives 0.5 and 0.25.
    return kivra::Vec2{pair[0].GetFloat(), pair[1].GetFloat()} / 100;
}

Widget* findWidget(const kivra::Node& root, const std::string& name) {
    Widget* found = nullptr;
    root.forEachDescendant([&](kivra::Node& node) {
        // The walk is not cut short, so the test on found keeps the first match. A node that has
        // the name but is no Widget leaves found null, and the search goes on.
        if (!found && node.getName() == name) found = dynamic_cast<Widget*>(&node);
    });
    return found;
}

void apply(const json::Value& entry, const kivra::Node& root) {
    const auto name = json::get<std::string>(entry, "name");
    const auto size = readFractions(entry, "percentSize");
    const auto position = readFractions(entry, "percentPosition");
    // Entries with nothing to apply leave before the lookup, so they cause no assertion.
    if (!name || (!size && !position)) return;

    Widget* widget = findWidget(root, *name);
    if (!verify(widget)) return;
    if (size) widget->setSizePercent(*size);
    if (position) widget->setPositionPercent(*position);
}

}  // namespace

bool LayoutHelper::applyFromJson(std::string_view text, kivra::Node* root) {
    json::Document layout;
    if (!root || !kivra::parseJson(text, layout) || !layout.IsObject()) return false;
    for (const auto& entry : json::elements(layout, "widgets")) apply(entry, *root);
    return true;
}

bool LayoutHelper::applyFromJsonFile(std::string_view path, kivra::Node* root) {
    // The root is tested first, so without one the file is not read.
    return root && applyFromJson(kivra::files::read(path), root);
}

}  // namespace common
