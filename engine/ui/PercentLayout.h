#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace kivra::ui {

/// Ties any node's size or position to fractions of its parent's size.
///
/// They are applied when they are set, and again only once the parent's size is another, so a node that the
/// program has moved since stays where it is.
class PercentLayout : public Component {
public:
    /// An axis without a fraction is left alone.
    struct Fractions {
        std::optional<float> x;
        std::optional<float> y;
    };

    PercentLayout();

    /// Null when the node has none.
    static PercentLayout* of(const Node& node);
    /// The node's component, added now if it has none.
    static PercentLayout& bind(Node& node);
    /// Gives `target` the fractions that `source` has, if any.
    static void copy(const Node& source, Node& target);

    void setSize(Fractions size);
    void setPosition(Fractions position);

    void refresh();

private:
    void applySize(Size parent);
    void applyPosition(Size parent);
    std::optional<Size> parentSize() const;

    Fractions size_;
    Fractions position_;
    std::optional<Size> appliedFor_;
};

/// Brings every percent size and position below `root` up to date. A widget does this itself when its size
/// changes; call it after resizing a node of another kind.
void doLayout(Node& root);

}  // namespace kivra::ui
