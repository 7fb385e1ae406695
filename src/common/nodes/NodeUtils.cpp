/*
 * Walks, moves, measures and colours engine nodes, and prints the engine's points, sizes and
 * rectangles. Both kinds of walk go through anyChild, which stops at the first true from the
 * visitor; the recursive one wraps the visitor in a function that also descends. The button colour
 * helpers share one rule for which widget holds the title, and the text field fix applies one
 * function to a node and, on request, to its descendants.
 */
#include "common/nodes/NodeUtils.h"

#include <algorithm>
#include <ostream>

#include "engine/ui/Button.h"
#include "engine/ui/PercentLayout.h"
#include "engine/ui/TextField.h"

namespace common {
namespace {

using kivra::Node;
namespace ui = kivra::ui;

/// Walks a copy of the list, so the visitor may change the tree.
bool anyChild(Node* node, const NodeVisitor& visit) {
    // A null node counts as having no children and gives false.
    return node && std::ranges::any_of(Node::Children(node->getChildren()), visit);
}

ui::Text* titleWidgetOf(const ui::Button& button) {
    return button.getChildByName<ui::Text>("text");
}

void moveTintToText(Node& node) {
    auto* field = dynamic_cast<ui::TextField*>(&node);
    if (!field) return;
    // The tint is read before white replaces it. A second run on the same field would read that
    // white and turn the text white, so this belongs once after loading.
    field->setTextColor(field->getColor());
    field->setColor(kivra::kWhite);
}

}  // namespace

bool enumerateChildrenRecursively(Node* node, const NodeVisitor& visit) {
    // An empty visitor is refused here because calling it would throw. A child is entered after
    // its own visit returned false, so changes made below it in that visit are seen. A true from
    // any depth passes up through the levels and ends the whole walk.
    return visit && anyChild(node, [&visit](Node* child) {
               return visit(child) || enumerateChildrenRecursively(child, visit);
           });
}

void Utils::enumerateChildren(Node* node, const NodeVisitor& visit, bool recursive) {
    if (recursive) {
        enumerateChildrenRecursively(node, visit);
    } else if (visit) {
        anyChild(node, visit);
    }
}

void Utils::moveChildren(Node* from, Node* to) {
    if (!from || !to || from == to) return;
    // The list is copied because removeChild takes entries out of the original during the loop.
    for (Node* child : Node::Children(from->getChildren())) {
        from->removeChild(child);
        to->addChild(child);
    }
}

void Utils::absoluteToRelative(ui::Widget* widget, Relative what) {
    if (!widget || !widget->getParent()) return;
    const kivra::Size unit = widget->getParent()->getContentSize();
    // Dividing by a zero width or height would give infinity or NaN as a fraction.
    if (unit.width <= 0 || unit.height <= 0) return;

    // Both values are read before either is set, so the first change cannot affect the second
    // measurement. A widget 50 wide at x 20 in a parent 200 wide gets a width of 0.25 and an x of
    // 0.1.
    const kivra::Vec2 position = widget->getPosition();
    const kivra::Size size = widget->getContentSize();
    if (what != Relative::Size)
        widget->setPositionPercent({position.x / unit.width, position.y / unit.height});
    if (what != Relative::Position)
        widget->setSizePercent({size.width / unit.width, size.height / unit.height});
}

void Utils::setPercentSize(Node* node, float width, float height) {
    if (node) ui::PercentLayout::bind(*node).setSize({width, height});
}

void Utils::setPercentPos(Node* node, float x, float y) {
    if (node) ui::PercentLayout::bind(*node).setPosition({x, y});
}

// Reads from the same widget that setButtonTitleColor writes to, so a colour taken here can be
// handed to another button even if one has a text child and the other does not.
kivra::Color Utils::getButtonTitleColor(const ui::Button* button) {
    if (!button) return kivra::kWhite;
    const ui::Text* title = titleWidgetOf(*button);
    return (title ? title->getTextColor() : button->getTitleColor()).withAlpha(kivra::kOpaque);
}

void Utils::setButtonTitleColor(ui::Button* button, kivra::Color color) {
    if (!button) return;
    const kivra::Color opaque = color.withAlpha(kivra::kOpaque);
    if (ui::Text* title = titleWidgetOf(*button)) {
        title->setTextColor(opaque);
    } else {
        button->setTitleColor(opaque);
    }
}

void Utils::fixLoadingColorForTextFields(Node* node, bool recursive) {
    if (!node) return;
    moveTintToText(*node);
    // The node itself was handled above; without the flag its descendants keep their tint.
    if (recursive) node->forEachDescendant(moveTintToText);
}

}  // namespace common

namespace kivra {

std::ostream& operator<<(std::ostream& out, const Vec2& point) {
    return out << '[' << point.x << ", " << point.y << ']';
}

std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << '[' << size.width << " x " << size.height << ']';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << '[' << rect.origin.x << ", " << rect.origin.y << ", " << rect.size.width << ", "
               << rect.size.height << ']';
}

}  // namespace kivra
