// How a widget follows a finger.

#include "engine/events/EventDispatcher.h"
#include "engine/ui/Widget.h"

namespace kivra::ui {

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // Once made, the listener stays, so that a touch in progress still comes to its end.
    if (enabled && !touchConnection_) touchConnection_ = events().onTouch(this, touchHandlers());
    if (!enabled) giveUpPress();
}

TouchHandlers Widget::touchHandlers() {
    // Wraps a handler so that it runs only while touch_ holds a touch; an end that arrives after
    // onExit does nothing. The temporary Ptr keeps the widget alive through the call, as a
    // callback may remove it.
    const auto follow = [this](void (Widget::*handle)(const Touch&)) {
        return [this, handle](const Touch& touch) {
            if (touch_) (*Ptr(this).*handle)(touch);
        };
    };
    const auto claim = [this](const Touch& touch) {
        // Holds the widget until swallowsTouches_ has been read, even if a callback in
        // onTouchBegan removes it.
        const Ptr self(this);
        if (!onTouchBegan(touch)) return TouchClaim::Ignore;
        return swallowsTouches_ ? TouchClaim::Swallow : TouchClaim::Share;
    };
    return {claim, follow(&Widget::onTouchMoved), follow(&Widget::onTouchEnded),
            follow(&Widget::onTouchCancelled)};
}

void Widget::giveUpPress() {
    // Stays set until the next touch begins, so followFinger cannot press the widget again when
    // the finger returns to it.
    pressGivenUp_ = true;
    changeState(pressed_, false);
}

bool Widget::takesTouches() const {
    // One disabled ancestor is enough: an enabled button in a disabled panel takes no touches.
    for (const Widget* widget = this; widget; widget = widget->parentWidget()) {
        if (!widget->enabled_) return false;
    }
    return touchEnabled_ && isShown();
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouches() || !hitTest(touch.location)) return false;
    // Has to be cleared before followFinger, which would otherwise refuse the press because of an
    // earlier touch.
    pressGivenUp_ = false;
    followFinger(touch);
    tellAncestors(TouchEventType::Began, *this, touch);
    fireTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    followFinger(touch);
    tellAncestors(TouchEventType::Moved, *this, touch);
    fireTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // A finger that kept still keeps its press, even if the widget has moved from under it.
    if (touch.location != touch_->location) followFinger(touch);
    // takesTouches is asked again because the widget or an ancestor may have been disabled or
    // hidden while the finger was down. A finger lifted outside has just cleared pressed_ in
    // followFinger, so the touch ends as Canceled and there is no click.
    endTouch(pressed_ && takesTouches() ? TouchEventType::Ended : TouchEventType::Canceled, touch);
}

void Widget::onTouchCancelled(const Touch& touch) {
    endTouch(TouchEventType::Canceled, touch);
}

void Widget::followFinger(const Touch& touch) {
    touch_ = touch;
    changeState(pressed_, !pressGivenUp_ && hitTest(touch.location));
}

void Widget::endTouch(TouchEventType type, const Touch& touch) {
    // Emptied before anyone is told: if a listener takes the widget off the scene, onExit finds no
    // touch and does not report a second end to the ancestors.
    touch_.reset();
    tellAncestors(type, *this, touch);
    changeState(pressed_, false);
    fireTouchEvent(type);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) {
    tellAncestors(type, sender, touch);
}

void Widget::tellAncestors(TouchEventType type, Widget& sender, const Touch& touch) {
    // The Ptr keeps the parent alive while it handles the event. A plain widget passes the event
    // on with the same sender, so it climbs to the top.
    if (const Ptr parent = parentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

// The callbacks are copied, for each may replace itself.
void Widget::fireTouchEvent(TouchEventType type) {
    if (const auto callback = touchCallback_) callback(*this, type);
    // The click comes after the touch callback and is read only then, so a click callback set
    // during the touch callback is the one that runs.
    if (type != TouchEventType::Ended) return;
    if (const auto callback = clickCallback_) callback();
}

}  // namespace kivra::ui
