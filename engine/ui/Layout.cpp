/*
 * Places child widgets in a column or a row and answers which of them takes the focus next. A
 * change of children, type or size only requests a layout, and doLayout does the placing. Both
 * doLayout and the focus search take their widgets from widgetsInLine, so the focus moves in the
 * order in which they were placed.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <limits>

#include "engine/render/Canvas.h"

namespace kivra::ui {
namespace {

/// How far from the start of the line's breadth a widget sits, given the room that it leaves free.
float offsetAcross(LinearGravity gravity, float freeRoom) {
    return gravity == LinearGravity::Start ? 0 : gravity == LinearGravity::Center ? freeRoom / 2 : freeRoom;
}

// The position moves by the same amount as the box, so any anchor point works. With a box from
// (10, 20) to (50, 60) and a position of (30, 40), the offset is (20, -20), and the corner (0,
// 100) gives the position (20, 80).
void placeTopLeft(Widget& widget, Vec2 corner) {
    const Rect box = widget.getBoundingBox();
    widget.setPosition(corner + (widget.getPosition() - Vec2{box.minX(), box.maxY()}));
}

// A node counts as within itself. A null node is within nothing.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

}  // namespace

Layout::Layout() {
    setAnchorPoint(kAnchorBottomLeft);
    addProtectedChild(skin_, std::numeric_limits<int>::min());
}

void Layout::setLayoutType(Type type) {
    type_ = type;
    requestLayout();
}

void Layout::addChild(Node* child) {
    Widget::addChild(child);
    requestLayout();
}

void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    requestLayout();
}

std::vector<Widget*> Layout::widgetsInLine() const {
    std::vector<Widget*> widgets;
    for (const auto& child : getDrawOrder()) {
        auto* widget = dynamic_cast<Widget*>(child.get());
        // Protected children, such as the inner container of a scroll view, are parts of the
        // widget itself and get no place in the line.
        if (widget && !widget->isProtectedChild()) widgets.push_back(widget);
    }
    return widgets;
}

void Layout::doLayout() {
    if (type_ == Type::Absolute) return;
    const auto [width, height] = getContentSize();
    float along = 0;
    for (Widget* widget : widgetsInLine()) {
        const auto [gravity, margin] = widget->getLayoutParameter();
        const Size size = widget->getBoundingBox().size;
        along += margin;
        // Y points up, so a column counts down from the height. In a height of 100, two widgets 20
        // high with margins of 5 get their tops at 95 and 70.
        if (type_ == Type::Vertical) {
            placeTopLeft(*widget, {offsetAcross(gravity, width - size.width), height - along});
            along += size.height;
        } else {
            placeTopLeft(*widget, {along, height - offsetAcross(gravity, height - size.height)});
            along += size.width;
        }
    }
}

Widget* Layout::findNextFocusedWidget(FocusDirection direction, Widget* current) {
    Widget* next = findNextInLine(direction, current);
    return next ? next : Widget::findNextFocusedWidget(direction, current);
}

Widget* Layout::findNextInLine(FocusDirection direction, const Widget* current) const {
    const bool vertical = direction == FocusDirection::Up || direction == FocusDirection::Down;
    // A direction across the line finds nothing, and neither does any direction in an absolute
    // layout.
    if (type_ != (vertical ? Type::Vertical : Type::Horizontal)) return nullptr;

    auto line = widgetsInLine();
    if (direction == FocusDirection::Up || direction == FocusDirection::Left) std::ranges::reverse(line);
    bool passedCurrent = false;
    for (Widget* widget : line) {
        if (passedCurrent && widget->isFocusEnabled()) return widget;
        // The current widget may be nested deep inside one of the line, which then counts as the
        // current one. Setting the flag after the test keeps that one from being its own
        // successor.
        passedCurrent = passedCurrent || isWithin(current, widget);
    }
    return nullptr;
}

void Layout::draw(Canvas& canvas) {
    if (background_.a > 0) canvas.fillRect({{}, getContentSize()}, background_);
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    skin_->setContentSize(getContentSize());
    requestLayout();
}

void Layout::copySpecialProperties(const Widget& source) {
    if (const auto* layout = dynamic_cast<const Layout*>(&source)) {
        setLayoutType(layout->getLayoutType());
        setBackgroundColor(layout->background_);
        skin_->copyFrom(*layout->skin_);
    }
}

}  // namespace kivra::ui
