#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace test {

struct ShownNode {
    std::string path;
    /// On screen, in points from the lower left.
    kivra::Rect box;
    float angle = 0;
    std::string text;
    std::string frame;
};

/// The nodes that were visible at one moment, from back to front, as the host's "dump" tells them.
/// A node is named by the last whole names of its path, such as "Dialog/OkButton".
class Screen {
public:
    explicit Screen(std::string_view dump);

    bool shows(std::string_view pathEnd) const { return !all(pathEnd).empty(); }
    /// The frontmost such node; the test fails when there is none.
    ShownNode operator[](std::string_view pathEnd) const;
    /// A nameless node has the path of its parent, so of a run of nodes with one path only the first counts.
    std::vector<ShownNode> all(std::string_view pathEnd) const;
    /// Those nodes and all that is below them.
    std::vector<ShownNode> within(std::string_view pathEnd) const;
    const std::vector<ShownNode>& nodes() const { return nodes_; }

    /// Whether any node's text holds this.
    bool showsText(std::string_view text) const;
    /// One line a node.
    std::string describe() const;

private:
    std::vector<ShownNode> nodes_;
};

}  // namespace test
