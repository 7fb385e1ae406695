#pragma once

#include <string_view>

namespace kivra {
class Node;
}

namespace common {

/// Gives named widgets below a node their size and position in percent of their parents:
///
///     {"widgets": [{"name": "panel", "percentSize": [50, 25], "percentPosition": [50, 100]}]}
class LayoutHelper {
public:
    /// False without a root, or when the text is no JSON object. An entry that is malformed is skipped, and
    /// so, with an assertion line, is one that names no widget.
    static bool applyFromJson(std::string_view text, kivra::Node* root);
    static bool applyFromJsonFile(std::string_view path, kivra::Node* root);
};

}  // namespace common
