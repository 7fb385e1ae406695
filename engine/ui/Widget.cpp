/*
 * Keeps what widgets share beyond a plain node: size, state flags, focus and cloning. A new size
 * goes through resize, which lets the widget react and then asks the parent for a new layout,
 * while a flag reaches onStateChanged only when its value differs. The focus is one pointer for
 * the whole program, and a widget gives it up when it exits or is destroyed. A clone starts as a
 * fresh instance of its class and then takes over the common properties, those of the class and
 * the widget children, in that order.
 */
#include "engine/ui/Widget.h"

#include <utility>

#include "engine/ui/PercentLayout.h"

namespace kivra::ui {
namespace {

// Does not own the widget, so the destructor has to clear it.
Widget* focusedWidget = nullptr;

void copyNodeProperties(const Node& source, Node& copy) {
    copy.setName(source.getName());
    copy.setTag(source.getTag());
    copy.setPosition(source.getPosition());
    copy.setAnchorPoint(source.getAnchorPoint());
    copy.setScale(source.getScaleX(), source.getScaleY());
    copy.setRotation(source.getRotation());
    copy.setSkew(source.getSkew());
    copy.setLocalZOrder(source.getLocalZOrder());
    copy.setVisible(source.isVisible());
    copy.setColor(source.getColor());
    copy.setOpacity(source.getOpacity());
    copy.setCascadeColorEnabled(source.isCascadeColorEnabled());
    copy.setCascadeOpacityEnabled(source.isCascadeOpacityEnabled());
    copy.setClippingEnabled(source.isClippingEnabled());
    PercentLayout::copy(source, copy);
}

}  // namespace

Widget::Widget() {
    setAnchorPoint(kAnchorMiddle);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Widget::~Widget() {
    // The pointer is cleared directly, without onFocusChanged: by now the derived part is gone,
    // and a virtual call would no longer reach its override.
    if (isFocused()) focusedWidget = nullptr;
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(*this);
    copy->copySpecialProperties(*this);
    copy->copyClonedWidgetChildren(*this);
    return copy;
}

void Widget::copyProperties(const Widget& source) {
    copyNodeProperties(source, *this);
    // setContentSize marks the size as fixed. Copying a size that was not fixed would stop the
    // copy from following its own picture or text.
    if (source.fixedSize_) setContentSize(source.getContentSize());
    setEnabled(source.enabled_);
    setBright(source.bright_);
    setHighlighted(source.highlighted_);
    // Goes through the setter because that also makes the copy's own touch listener.
    setTouchEnabled(source.touchEnabled_);
    swallowsTouches_ = source.swallowsTouches_;
    focusEnabled_ = source.focusEnabled_;
    layoutParameter_ = source.layoutParameter_;
    touchCallback_ = source.touchCallback_;
    clickCallback_ = source.clickCallback_;
    generalCallback_ = source.generalCallback_;
}

void Widget::copyClonedWidgetChildren(const Widget& source) {
    for (const auto& child : source.getChildren()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) addChild(widget->clone());
    }
}

// The exchange stands first in the condition, so the size counts as fixed after any call, even one
// that changes nothing else.
void Widget::setContentSize(Size size) {
    // Even at the same size, a text that now has a box is laid out differently.
    if (!std::exchange(fixedSize_, true) || size != getContentSize()) resize(size);
}

void Widget::setNaturalSize(Size size) {
    if (!fixedSize_ && size != getContentSize()) resize(size);
}

void Widget::resize(Size size) {
    // Names Node because the override in this class would mark the size as fixed and come back
    // here.
    Node::setContentSize(size);
    onSizeChanged();
    requestParentLayout();
}

void Widget::onSizeChanged() {
    ui::doLayout(*this);
}

void Widget::setSizePercent(Vec2 fractions) {
    PercentLayout::bind(*this).setSize({fractions.x, fractions.y});
}

void Widget::setPositionPercent(Vec2 fractions) {
    PercentLayout::bind(*this).setPosition({fractions.x, fractions.y});
}

void Widget::updateSizeAndPosition() {
    if (auto* layout = PercentLayout::of(*this)) layout->refresh();
}

void Widget::setLayoutParameter(LinearLayoutParameter parameter) {
    layoutParameter_ = parameter;
    requestParentLayout();
}

void Widget::requestParentLayout() {
    if (auto* parent = dynamic_cast<Widget*>(getParent())) parent->requestLayout();
}

void Widget::changeState(bool& member, bool value) {
    // The member already holds the new value when onStateChanged runs, so an override can read the
    // state through the getters.
    if (std::exchange(member, value) != value) onStateChanged();
}

void Widget::fireGeneralEvent(int event) {
    // A copy is called, so that a callback that installs another does not destroy the function it
    // is running in.
    if (const auto callback = generalCallback_) callback(*this, event);
}

Widget* Widget::getFocusedWidget() {
    return focusedWidget;
}

void Widget::setFocused(bool focused) {
    if (focused == isFocused()) return;
    // The pointer changes before anyone is told, so isFocused gives the new answer inside
    // onFocusChanged. When the focus goes from A to B, A hears first and then B; when A merely
    // drops it, only A hears.
    if (Widget* previous = std::exchange(focusedWidget, focused ? this : nullptr)) previous->onFocusChanged();
    if (focused) onFocusChanged();
}

Widget* Widget::findNextFocusedWidget(FocusDirection direction, Widget* current) {
    Widget* parent = parentWidget();
    // A plain widget has no order of its own and asks upwards, so the nearest ancestor that
    // overrides this decides.
    return parent ? parent->findNextFocusedWidget(direction, current) : current;
}

Widget* Widget::parentWidget() const {
    // Skips plain nodes in between, unlike requestParentLayout, which looks at the direct parent
    // only.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

void Widget::onEnter() {
    updateSizeAndPosition();
    Node::onEnter();
}

void Widget::onExit() {
    // A scroll view above must not go on waiting for the end of this touch.
    if (const auto touch = std::exchange(touch_, std::nullopt)) {
        // touch_ is already empty here, so the handlers ignore whatever still arrives of this
        // touch. The ancestors hear of the cancel, but the widget's own touch callback does not.
        giveUpPress();
        tellAncestors(TouchEventType::Canceled, *this, *touch);
    }
    // Lets a focused widget release what it holds for the focus, such as a text field its key
    // listener.
    setFocused(false);
    Node::onExit();
}

}  // namespace kivra::ui
