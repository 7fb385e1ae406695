/*
 * Ties a node to its parent's size through a component that is found under one fixed name. The
 * setters apply their fractions at once if there is a parent, and refresh applies both again when
 * the parent's size differs from the one it last used. The free function doLayout walks a tree and
 * brings all below the root up to date.
 */
#include "engine/ui/PercentLayout.h"

#include "engine/ui/Widget.h"

namespace kivra::ui {
namespace {

constexpr const char* kName = "__ui_layout";

Vec2 resolve(const PercentLayout::Fractions& fractions, Size whole, Vec2 current) {
    return {fractions.x ? *fractions.x * whole.width : current.x,
            fractions.y ? *fractions.y * whole.height : current.y};
}

}  // namespace

PercentLayout::PercentLayout() : Component(kName) {}

PercentLayout* PercentLayout::of(const Node& node) {
    return dynamic_cast<PercentLayout*>(node.getComponent(kName));
}

PercentLayout& PercentLayout::bind(Node& node) {
    if (!of(node)) node.addComponent(create<PercentLayout>());
    return *of(node);
}

void PercentLayout::copy(const Node& source, Node& target) {
    if (const PercentLayout* layout = of(source)) {
        bind(target).setSize(layout->size_);
        bind(target).setPosition(layout->position_);
    }
}

void PercentLayout::setSize(Fractions size) {
    size_ = size;
    if (const auto parent = parentSize()) applySize(*parent);
}

void PercentLayout::setPosition(Fractions position) {
    position_ = position;
    if (const auto parent = parentSize()) applyPosition(*parent);
}

void PercentLayout::refresh() {
    const auto parent = parentSize();
    if (!parent || parent == appliedFor_) return;
    // Noted before anything is applied, so a refresh that comes in during the next two calls
    // returns at once.
    appliedFor_ = parent;
    applySize(*parent);
    applyPosition(*parent);
}

void PercentLayout::applySize(Size parent) {
    if (!size_.x && !size_.y) return;
    // The node's own size fills in for a missing fraction: {0.5, none} on a node of 30 by 40 in a
    // parent of 200 by 100 gives 100 by 40.
    const auto [width, height] = resolve(size_, parent, getOwner()->getContentSize().at({1, 1}));
    getOwner()->setContentSize({width, height});
}

void PercentLayout::applyPosition(Size parent) {
    getOwner()->setPosition(resolve(position_, parent, getOwner()->getPosition()));
}

std::optional<Size> PercentLayout::parentSize() const {
    const Node* parent = getOwner() ? getOwner()->getParent() : nullptr;
    return parent ? std::optional(parent->getContentSize()) : std::nullopt;
}

void doLayout(Node& root) {
    // Loops over a copy of the list, which stays valid if an update changes the children.
    for (const auto& child : Node::Children(root.getDrawOrder())) {
        if (auto* widget = dynamic_cast<Widget*>(child.get())) {
            widget->updateSizeAndPosition();
        } else if (auto* layout = PercentLayout::of(*child)) {
            layout->refresh();
        }
        // Goes down only after the child has its new size, since the fractions below are taken
        // from it.
        doLayout(*child);
    }
}

}  // namespace kivra::ui
