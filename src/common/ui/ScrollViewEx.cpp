#include "common/ui/ScrollViewEx.h"

#include <algorithm>
#include <chrono>

namespace common::ui {
namespace {

constexpr int kGlideFrames = 3;

float percentOf(float part, float whole) {
    return whole == 0 ? 0 : part * 100 / whole;
}

}  // namespace

void ScrollViewEx::jumpToPercentVertical(float percent) {
    jumpTo({position().x, positionAtPercent({0, percent}).y});
}

void ScrollViewEx::jumpToPercentHorizontal(float percent) {
    jumpTo({positionAtPercent({percent, 0}).x, position().y});
}

void ScrollViewEx::jumpToPercentBothDirection(Vec2 percent) {
    if (getDirection() == Direction::Both) jumpTo(positionAtPercent(percent));
}

void ScrollViewEx::jumpTo(Vec2 destination) {
    if (scrollsX()) destination.x = std::max(destination.x, lowestPosition().x);
    if (scrollsY()) destination.y = std::max(destination.y, lowestPosition().y);
    // A movement under way would carry the content back to its own path.
    stopAutoScrollChildren();
    glideStepsLeft_ = 0;
    getInnerContainer()->setPosition(destination);
}

void ScrollViewEx::scrollToBottom(float time, bool attenuated) {
    scrollToPercentVertical(kBottomRight.y, time, attenuated);
}

void ScrollViewEx::scrollToTopLeft(float time, bool attenuated) {
    scrollToPercentBothDirection(kTopLeft, time, attenuated);
}

void ScrollViewEx::scrollToTopRight(float time, bool attenuated) {
    scrollToPercentBothDirection(kTopRight, time, attenuated);
}

void ScrollViewEx::scrollToBottomLeft(float time, bool attenuated) {
    scrollToPercentBothDirection(kBottomLeft, time, attenuated);
}

void ScrollViewEx::scrollToBottomRight(float time, bool attenuated) {
    scrollToPercentBothDirection(kBottomRight, time, attenuated);
}

void ScrollViewEx::scrollToPercentVertical(float percent, float time, bool attenuated) {
    startAutoScrollChildrenWithDestination({position().x, positionAtPercent({0, percent}).y}, time,
                                           attenuated);
}

void ScrollViewEx::scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated) {
    if (getDirection() != Direction::Both) return;
    startAutoScrollChildrenWithDestination(positionAtPercent(percent), time, attenuated);
}

float ScrollViewEx::getVerticalPercent() const {
    return percentOf(lowestPosition().y - position().y, lowestPosition().y);
}

float ScrollViewEx::getHorizontalPercent() const {
    return percentOf(position().x, lowestPosition().x);
}

bool ScrollViewEx::scrollChildren(float dx, float dy, bool glide) {
    if (!glide) return stepTo(position() + Vec2{dx, dy});
    // Measured from where the content is heading, or quick moves would add up to a place beyond the edge.
    const Vec2 from = glideStepsLeft_ > 0 ? glideTarget_ : position();
    const Step step = limitStep(from, from + Vec2{dx, dy});
    glideTarget_ = step.position;
    glideStepsLeft_ = kGlideFrames;
    return step.free;
}

void ScrollViewEx::update(float seconds) {
    ScrollView::update(seconds);
    if (held_ && glideStepsLeft_ > 0) advanceGlide();
}

void ScrollViewEx::advanceGlide() {
    const Vec2 step = (glideTarget_ - position()) / static_cast<float>(glideStepsLeft_);
    getInnerContainer()->setPosition(--glideStepsLeft_ == 0 ? glideTarget_ : position() + step);
}

void ScrollViewEx::handlePressLogic(const kivra::Touch& touch) {
    ScrollView::handlePressLogic(touch);
    held_ = true;
    glideStepsLeft_ = 0;
}

void ScrollViewEx::handleMoveLogic(const kivra::Touch& touch) {
    if (getDirection() == Direction::None) return;
    const Vec2 drag = dragBetween(touch.previousLocation, touch.location);
    scrollChildren(drag.x, drag.y, true);
}

void ScrollViewEx::handleReleaseLogic(const kivra::Touch& touch) {
    ScrollView::handleReleaseLogic(touch);
    held_ = false;
    glideStepsLeft_ = 0;
}

double ScrollViewEx::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ScrollViewEx::fireEvent(EventType event) {
    keepForFrame();
    listeners_.fire(*this, event);
    ScrollView::fireEvent(event);
}

void ScrollViewEx::copySpecialProperties(const Widget& source) {
    if (const auto* view = dynamic_cast<const ScrollViewEx*>(&source)) {
        ScrollView::copySpecialProperties(source);
        listeners_ = view->listeners_;
    }
}

}  // namespace common::ui
