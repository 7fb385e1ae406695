// How a scroll view follows a finger, on itself or on one of its children.

#include <algorithm>
#include <cmath>

#include "engine/app/Director.h"
#include "engine/ui/ScrollView.h"

namespace kivra::ui {
namespace {

/// A child keeps its press until the finger has moved further than this.
constexpr float kChildFocusCancelDistance = 20;

constexpr int kShortestFlickMs = 16;
constexpr float kFlickBoost = 1.2f;
constexpr float kSlowestFlick = 500;
constexpr float kFastestFlickInInches = 5000.f / 149;

}  // namespace

bool ScrollView::onTouchBegan(const Touch& touch) {
    const bool hit = Layout::onTouchBegan(touch);
    // For a touch that comes through a child, interceptTouchEvent has already handled the press,
    // and doing it here too would handle it twice.
    if (hit && !intercepting_) handlePressLogic(touch);
    return hit;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Layout::onTouchMoved(touch);
    if (!intercepting_) handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    Layout::onTouchEnded(touch);
    endOwnTouch(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    Layout::onTouchCancelled(touch);
    endOwnTouch(touch);
}

void ScrollView::endOwnTouch(const Touch& touch) {
    if (!intercepting_) handleReleaseLogic(touch);
    intercepting_ = false;
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) {
    Layout::interceptTouchEvent(type, sender, touch);
    // Settled when the touch begins and kept for its later events, even if touch is switched off
    // meanwhile.
    if (type == TouchEventType::Began) intercepting_ = isTouchEnabled();
    if (!intercepting_) return;

    if (type == TouchEventType::Began) {
        handlePressLogic(touch);
    } else if (type == TouchEventType::Moved) {
        // Up to and including a distance of 20 from the start, the child keeps its press and the
        // content rests. After that the content follows from the previous touch point, so it does
        // not jump by the distance already covered.
        if ((touch.location - touch.startLocation).length() > kChildFocusCancelDistance) sender.giveUpPress();
        if (sender.hasGivenUpPress()) handleMoveLogic(touch);
    } else {
        handleReleaseLogic(touch);
        // Otherwise the view hears this touch end for itself, too.
        if (sender.isSwallowTouches()) intercepting_ = false;
    }
}

Vec2 ScrollView::dragBetween(Vec2 from, Vec2 to) const {
    // Both points are converted before subtracting, so the way is also right in a view that is
    // scaled or moved.
    const Vec2 way = convertToNodeSpace(to) - convertToNodeSpace(from);
    return {scrollsX() ? way.x : 0, scrollsY() ? way.y : 0};
}

void ScrollView::handlePressLogic(const Touch& /*touch*/) {
    startRecordSlidAction();
}

void ScrollView::handleMoveLogic(const Touch& touch) {
    if (direction_ == Direction::None) return;
    stepTo(inner_->getPosition() + dragBetween(touch.previousLocation, touch.location));
}

void ScrollView::handleReleaseLogic(const Touch& touch) {
    // Measured from where the touch started, not from its last move, so the speed derived from it
    // is an average over the whole slide.
    slide_ = dragBetween(touch.startLocation, touch.location);
    endRecordSlidAction();
}

void ScrollView::startRecordSlidAction() {
    // A press catches content that is coasting or bouncing. If that leaves it past an edge, the
    // release starts the bounce again.
    stopAutoScrollChildren();
    slideStart_ = now();
}

void ScrollView::endRecordSlidAction() {
    const double milliseconds = std::floor((now() - slideStart_) * 1000);
    // The bounce is checked first, so it happens with coasting off, too. The time limit also keeps
    // the division below away from zero.
    if (checkNeedBounce() || !coasts_ || milliseconds <= kShortestFlickMs) return;

    // A slide of 200 in 250 ms gives 200 * 1.2 / 0.25 = 960 and coasts, while one of 100 gives 480
    // and does not. The upper limit grows with the screen's density: 5000 at 149 dots per inch.
    const float measured = slide_.length() * kFlickBoost / static_cast<float>(milliseconds / 1000);
    const float speed = std::min(measured, static_cast<float>(director().getDPI()) * kFastestFlickInInches);
    if (speed > kSlowestFlick) startAutoScrollChildrenWithOriginalSpeed(slide_.normalized(), speed);
}

}  // namespace kivra::ui
