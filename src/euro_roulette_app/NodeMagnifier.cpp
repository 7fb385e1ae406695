/*
 * Takes a node through a zoom: a touch starts a timer, the timer's end zooms in, later moves pan,
 * and the release stops the timer or zooms out. zoomed_ holds from the start of the zoom in to the
 * start of the zoom out, and zoomingIn_ shuts out panning until the node has grown. An event marks
 * the start of the one and the end of the other.
 */
#include "euro_roulette_app/NodeMagnifier.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace euro_roulette_app {
namespace {

namespace act = kivra::actions;

constexpr char kDelayKey[] = "key_onDelayBeforeScaleEnd";
constexpr float kDelayBeforeZoom = 0.5f;
constexpr float kZoomFactor = 2;
constexpr float kMoveSeconds = 0.5f;
constexpr float kZoomOutSeconds = kMoveSeconds / 2;
constexpr float kPauseAfterZoomOut = 0.1f;

// Panning, in the space of the node's parent.
constexpr float kDeadZone = 80;
constexpr float kMiddleX = 375;
constexpr float kLeastX = 600;
constexpr float kGreatestX = 1000;
constexpr float kVerticalReach = 150;

}  // namespace

NodeMagnifier::NodeMagnifier(kivra::Node& node)
    : node_(node), home_(node.getPosition()), initialScale_(node.getScale()) {}

void NodeMagnifier::onTouchBegan(kivra::Vec2 location) {
    finger_ = location;
    startDelayBeforeScaleTimer();
}

void NodeMagnifier::deactivateZoomIn() {
    stopDelayBeforeScaleTimer();
    if (zoomed_) zoomOut();
}

void NodeMagnifier::clear() {
    releaseTouchListener();
    deactivateZoomIn();
}

void NodeMagnifier::reset() {
    releaseTouchListener();
    stopDelayBeforeScaleTimer();
    stopAllNodeActions();
    // Comes after the actions are stopped, or a running move would carry the node off again.
    resetZoom();
}

void NodeMagnifier::resetZoom() {
    node_.setScale(initialScale_);
    node_.setPosition(home_);
    zoomed_ = false;
}

void NodeMagnifier::startDelayBeforeScaleTimer() {
    stopDelayBeforeScaleTimer();
    if (!zoomed_)
        delay_.start([this](float) { onDelayBeforeScaleEnd(); }, kDelayBeforeZoom, false, kDelayKey);
}

void NodeMagnifier::onDelayBeforeScaleEnd() {
    stopDelayBeforeScaleTimer();
    zoomIn();
}

void NodeMagnifier::zoomIn() {
    notify(kZoomInStartedEvent);
    zoomed_ = zoomingIn_ = true;
    panReferenceX_.reset();
    // Growth doubles the finger's distance from home, so the node shifts to make up for it: home
    // 400 and finger 500 give 300, and the point once 100 away is now 200 away, at 500 again. This
    // counts on a node at home; a zoom out needs 0.35 seconds, less than the 0.5 before the next
    // zoom.
    const kivra::Vec2 keepsPointUnderFinger = home_ * kZoomFactor - fingerInParent();
    node_.runAction(act::sequence({act::spawn({act::moveTo(kMoveSeconds, keepsPointUnderFinger),
                                               act::scaleBy(kMoveSeconds, kZoomFactor)}),
                                   act::call([this] { zoomingIn_ = false; })}));
}

void NodeMagnifier::zoomOut() {
    zoomed_ = false;
    // May cut a zoom in short, so the way back uses absolute targets that hold from any point.
    stopAllNodeActions();
    node_.runAction(act::sequence(
        {act::spawn({act::moveTo(kZoomOutSeconds, home_), act::scaleTo(kZoomOutSeconds, initialScale_)}),
         act::delay(kPauseAfterZoomOut), act::call([] { notify(kZoomOutFinishedEvent); })}));
}

void NodeMagnifier::notify(const char* event) {
    kivra::events().dispatch(event);
}

void NodeMagnifier::moveVisibleArea(kivra::Vec2 location) {
    // Moves before or during the zoom in are not stored, so it opens around the point first
    // touched.
    if (!zoomed_ || zoomingIn_ || location == finger_) return;
    finger_ = location;
    const kivra::Vec2 finger = fingerInParent();
    if (!panReferenceX_) panReferenceX_ = finger.x;
    if (std::abs(finger.y) > node_.getContentSize().height / 2 + kVerticalReach) return;
    stopAllNodeActions();
    node_.runAction(act::moveTo(kMoveSeconds, {panTargetX(finger.x), -finger.y}));
}

// A finger within 80 of the reference leaves x alone. With a reference of 700 and the node at 800,
// a finger at 850 moves it by -150 to 650, and one at 300 by 400, clamped to 1000.
float NodeMagnifier::panTargetX(float fingerX) const {
    const float distance = std::abs(std::abs(*panReferenceX_) - std::abs(fingerX));
    if (distance <= kDeadZone) return node_.getPositionX();
    const float step = fingerX <= kMiddleX ? distance : -distance;
    return std::clamp(node_.getPositionX() + step, kLeastX, kGreatestX);
}

}  // namespace euro_roulette_app
