#include "core/ui/AppLayout.h"

#include <cmath>

#include "contract/Assertion.h"

namespace core {
namespace {

constexpr int kOverlayZ = 1;

/// A configuration can ask for a length that no int holds.
int wholePoints(float length) {
    constexpr float kLongest = 1e9f;
    return std::abs(length) < kLongest ? static_cast<int>(length) : 0;
}

}  // namespace

AppLayout::AppLayout(std::string name) {
    setName(std::move(name));
    addChild(root_);
    addChild(overlay_, kOverlayZ);
}

bool AppLayout::addAppView(AppViewData data) {
    if (!common::verify(data.view)) return false;
    if (!common::verify(!hosted_)) return false;
    hosted_ = std::move(data);
    updateAppNodePosition();
    root_->addChild(hosted_->view);
    return true;
}

bool AppLayout::removeAppView(const kivra::Node* view) {
    if (!hosted_ || (view && view != hosted_->view)) return false;
    hosted_.reset();
    root_->removeAllChildren(/*cleanup=*/false);
    return true;
}

void AppLayout::removeOverlayNode(kivra::Node* node, bool cleanup) {
    if (node->getParent() == overlay_) node->removeFromParent(cleanup);
}

void AppLayout::updateSizeAndPosition() {
    if (!getParent()) return;
    const kivra::Size outer = getParent()->getContentSize();
    const kivra::Size size{outer.width * sizeFraction_.x, outer.height * sizeFraction_.y};
    setPosition(outer.at(positionFraction_));
    setContentSize(size);
    root_->setContentSize(size);
    overlay_->setContentSize(size);
    updateAppNodePosition();
}

AppViewConfig AppLayout::getAppViewConfig() const {
    // The position is already the layout's place in its parent, so the corner is the layout's own origin.
    const kivra::Vec2 place = convertToWorldSpace({0, 0});
    const kivra::Size size = getContentSize();
    return {wholePoints(place.x), wholePoints(place.y), wholePoints(size.width), wholePoints(size.height)};
}

void AppLayout::updateAppNodePosition() {
    if (hosted_) hosted_->view->setPosition(getContentSize().middle());
}

}  // namespace core
