/*
 * Starts a timer when a touch lands on the widget and calls the function if the timer runs out
 * first. Lifting, cancelling, moving off the widget or leaving the scene stops the timer.
 */
#include "common/ui/LongTouchCatcher.h"

namespace common::ui {

LongTouchCatcher* LongTouchCatcher::create(float delay, std::function<void()> onLongTouch) {
    return kivra::create<LongTouchCatcher>(delay, std::move(onLongTouch));
}

LongTouchCatcher::LongTouchCatcher(float delay, std::function<void()> onLongTouch)
    : delay_(delay), onLongTouch_(std::move(onLongTouch)) {}

bool LongTouchCatcher::init() {
    if (delay_ <= 0 || !onLongTouch_ || !Widget::init()) return false;
    setTouchEnabled(true);
    setSwallowTouches(false);
    return true;
}

void LongTouchCatcher::onExit() {
    // The timer's callback holds a bare this, so it must not stay armed once the widget has left
    // the scene.
    timer_.stop();
    Widget::onExit();
}

bool LongTouchCatcher::onTouchBegan(const kivra::Touch& touch) {
    const bool hit = Widget::onTouchBegan(touch);
    if (hit) timer_.start([this](float /*elapsed*/) { fire(); }, delay_);
    return hit;
}

void LongTouchCatcher::onTouchMoved(const kivra::Touch& touch) {
    Widget::onTouchMoved(touch);
    // Moving back onto the widget does not start the timer again; that takes a new touch.
    if (!hitTest(touch.location)) timer_.stop();
}

void LongTouchCatcher::onTouchEnded(const kivra::Touch& touch) {
    Widget::onTouchEnded(touch);
    timer_.stop();
}

void LongTouchCatcher::onTouchCancelled(const kivra::Touch& touch) {
    Widget::onTouchCancelled(touch);
    timer_.stop();
}

void LongTouchCatcher::fire() {
    // Stopping first limits a touch to one call, and no member is used after the callback.
    timer_.stop();
    onLongTouch_();
}

}  // namespace common::ui
