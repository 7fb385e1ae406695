/*
 * Moves an inner container behind a clipped view, either one step at a time or by a single timed
 * motion that update advances. Finger moves and automatic scrolls go through stepTo, which stops
 * them at the edges and fires the scroll events, while a bounce sets the position itself because
 * it starts past an edge. Starting a motion replaces the one in progress. Positions run from
 * lowestPosition, which is zero or less, up to 0.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Ease.h"
#include "engine/base/Time.h"

namespace kivra::ui {
namespace {

/// How far the content can be pulled past an edge, as a share of the view.
constexpr float kBounceZone = 0.05f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kCoastSeconds = 1;

}  // namespace

ScrollView::ScrollView() {
    initRenderer();
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::initRenderer() {
    // White and opaque, passing its colour and opacity on to the children, as every widget does.
    inner_ = create<Layout>();
    inner_->setTag(1);
    addProtectedChild(inner_, 1);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Only the view's direct children, such as protected ones, are removed here. The rest belong
    // to the container.
    if (child && child->getParent() == this) return Layout::removeChild(child, cleanup);
    inner_->removeChild(child, cleanup);
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size old = getInnerContainerSize();
    wantedInnerSize_ = size;
    fitInnerContainer();

    const Vec2 position = inner_->getPosition();
    // The position is that of the lower-left corner, so keeping the top in place means moving by
    // the lost height. In a view 200 high, a container going from 500 to 300 moves from y = -300
    // to -100, which shows the top both times.
    const Vec2 shrunk = old.at({1, 1}) - getInnerContainerSize().at({1, 1});
    const bool showsRightEdge = scrollsX() && position.x <= lowestPosition().x;
    if (scrollsY() || showsRightEdge) stepTo(position + Vec2{showsRightEdge ? shrunk.x : 0, shrunk.y});
    // stepTo is skipped in some cases and may also leave the content in the bounce zone, so this
    // clamp settles the final position.
    inner_->setPosition(nearestInside(inner_->getPosition()));
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    fitInnerContainer();
    inner_->setPosition(nearestInside(inner_->getPosition()));
}

void ScrollView::fitInnerContainer() {
    const Size view = getContentSize();
    // The wanted size is kept apart from the fitted one, so it returns when the view shrinks
    // again: a wanted height of 300 becomes 400 in a view of 400, and is 300 once more in a view
    // of 200.
    inner_->setContentSize(
        {std::max(wantedInnerSize_.width, view.width), std::max(wantedInnerSize_.height, view.height)});
}

Vec2 ScrollView::lowestPosition() const {
    return getContentSize().at({1, 1}) - getInnerContainerSize().at({1, 1});
}

Vec2 ScrollView::positionAtPercent(Vec2 percent) const {
    const Vec2 lowest = lowestPosition();
    // Percent runs down from the top while y runs up, hence the reversal. With a lowest y of -300,
    // 0 percent gives -300, 25 percent gives -225 and 100 percent gives 0.
    return {lowest.x * (percent.x / 100), lowest.y * (1 - percent.y / 100)};
}

Vec2 ScrollView::nearestInside(Vec2 position) const {
    const Vec2 lowest = lowestPosition();
    // std::clamp needs a lower bound that is not above the upper one. fitInnerContainer provides
    // for that by never making the container smaller than the view.
    return {std::clamp(position.x, lowest.x, 0.f), std::clamp(position.y, lowest.y, 0.f)};
}

ScrollView::Step ScrollView::limitStep(Vec2 from, Vec2 to) {
    fireEvent(EventType::Scrolling);
    // A view 200 high with a container of 500 lets y run from -300 to 0, or from -310 to 10 with
    // bouncing on.
    const Vec2 highest = bounces_ ? getContentSize().at({kBounceZone, kBounceZone}) : Vec2{};
    const Vec2 lowest = lowestPosition() - highest;
    // An axis that does not scroll keeps its present value, whatever was asked for.
    Step step{{scrollsX() ? to.x : from.x, scrollsY() ? to.y : from.y}};

    const auto stopAt = [&](float Vec2::*axis, Vec2 limit, EventType event) {
        step.position.*axis = limit.*axis;
        step.free = false;
        fireEvent(event);
    };
    // With two axes, resting against an edge of one must not stop a movement along the other.
    const bool oneAxis = direction_ != Direction::Both;
    const auto limit = [&](float Vec2::*axis, EventType atHighest, EventType atLowest) {
        if ((oneAxis || to.*axis > from.*axis) && to.*axis >= highest.*axis) stopAt(axis, highest, atHighest);
        if ((oneAxis || to.*axis < from.*axis) && to.*axis <= lowest.*axis) stopAt(axis, lowest, atLowest);
    };
    // The highest y shows the bottom of the content and the lowest y its top, so the events look
    // reversed.
    if (scrollsY()) limit(&Vec2::y, EventType::ScrollToBottom, EventType::ScrollToTop);
    if (scrollsX()) limit(&Vec2::x, EventType::ScrollToLeft, EventType::ScrollToRight);
    return step;
}

bool ScrollView::stepTo(Vec2 position) {
    // Events go out in this call, before the content moves, so a position that a listener sets is
    // overwritten by the next line.
    const Step step = limitStep(inner_->getPosition(), position);
    inner_->setPosition(step.position);
    return step.free;
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const Vec2 destination{positionAtPercent({percent, 0}).x, inner_->getPositionY()};
    startAutoScrollChildrenWithDestination(destination, seconds, attenuated);
}

void ScrollView::startAutoScrollChildrenWithDestination(Vec2 destination, float seconds, bool attenuated) {
    const auto kind = attenuated ? Motion::Kind::Attenuated : Motion::Kind::Steady;
    motion_ = {kind, inner_->getPosition(), destination, seconds};
}

// Slowing evenly to a stop covers half the way that the first speed would.
void ScrollView::startAutoScrollChildrenWithOriginalSpeed(Vec2 direction, float speed) {
    // A speed of 1000 covers 500 in the one second of coasting.
    const Vec2 way = direction * (speed * kCoastSeconds / 2);
    startAutoScrollChildrenWithDestination(inner_->getPosition() + way, kCoastSeconds, true);
}

bool ScrollView::checkNeedBounce() {
    const Vec2 from = inner_->getPosition();
    const Vec2 to = nearestInside(from);
    if (!bounces_ || from == to) return false;

    // Set before the events are fired, so that a motion started by a listener replaces the bounce
    // and not the other way round.
    motion_ = {Motion::Kind::Bounce, from, to, kBounceSeconds};
    checkBounceBoundary();
    return true;
}

void ScrollView::checkBounceBoundary() {
    const Vec2 from = inner_->getPosition();
    const Vec2 to = nearestInside(from);
    if (to.y != from.y) fireEvent(to.y < from.y ? EventType::ScrollToBottom : EventType::ScrollToTop);
    if (to.x != from.x) fireEvent(to.x < from.x ? EventType::ScrollToLeft : EventType::ScrollToRight);
}

Widget* ScrollView::findNextFocusedWidget(FocusDirection direction, Widget* current) {
    // The layout type and the line of widgets belong to the container, so the search asks it first
    // and then goes on in Widget, passing over Layout's version.
    Widget* next = inner_->findNextInLine(direction, current);
    return next ? next : Widget::findNextFocusedWidget(direction, current);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float seconds) {
    // Keeps the view alive until the end of the call, even if a listener drops the last other
    // reference to it.
    const Ptr self(this);
    gameTime_ += seconds;
    if (motion_ && motion_->kind != Motion::Kind::Bounce) advanceAutoScroll(seconds);
    // Tested anew, because the scroll above may have just ended in a bounce, which then takes its
    // first step in this same update.
    if (motion_ && motion_->kind == Motion::Kind::Bounce) advanceBounce(seconds);
}

void ScrollView::advanceAutoScroll(float seconds) {
    // The next position is worked out before any event is fired. A listener may then stop or
    // replace the motion, so motion_ has to be tested again before use.
    const bool free = stepTo(motion_->advance(seconds));
    // A listener may have started a motion of its own, which is then still to take its first step.
    if (!motion_ || motion_->elapsed == 0 || (free && !motion_->isOver())) return;
    stopAutoScrollChildren();
    checkNeedBounce();
}

void ScrollView::advanceBounce(float seconds) {
    inner_->setPosition(motion_->advance(seconds));
    const Vec2 way = motion_->to - motion_->from;
    const bool arrived = motion_->isOver();
    // Cleared before the events, so that a motion started by a listener is not wiped out. What the
    // events need has been read by then.
    if (arrived) motion_.reset();

    fireEvent(EventType::Scrolling);
    // The event names the edge that the content was past: beyond the right edge x is too low, so
    // the way back is positive.
    if (arrived && way.x != 0) fireEvent(way.x > 0 ? EventType::BounceRight : EventType::BounceLeft);
    if (arrived && way.y != 0) fireEvent(way.y > 0 ? EventType::BounceTop : EventType::BounceBottom);
}

Vec2 ScrollView::Motion::advance(float seconds) {
    elapsed += seconds;
    // Returns the exact end, so a long last step cannot overshoot it.
    if (isOver()) return to;
    const float time = elapsed / duration;
    return from + (to - from) * (kind == Kind::Attenuated ? ease::quadraticOut(time) : time);
}

bool ScrollView::Motion::isOver() const {
    return hasPassed(duration, elapsed);
}

void ScrollView::copySpecialProperties(const Widget& source) {
    const auto* view = dynamic_cast<const ScrollView*>(&source);
    if (!view) return;
    Layout::copySpecialProperties(source);
    // Comes before the size, because setInnerContainerSize asks which axes scroll. The wanted size
    // is copied, not the fitted one, so that each view fits it to its own size.
    setDirection(view->direction_);
    setInnerContainerSize(view->wantedInnerSize_);
    bounces_ = view->bounces_;
    coasts_ = view->coasts_;
}

}  // namespace kivra::ui
