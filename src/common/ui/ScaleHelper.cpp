#include "common/ui/ScaleHelper.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace common::ui {
namespace {

bool isUpright(core::Orientation orientation) {
    return orientation == core::Orientation::Portrait || orientation == core::Orientation::PortraitUpsideDown;
}

}  // namespace

float ScaleHelper::calcScale(kivra::Size screen, kivra::Size design) {
    if (design.width == 0 || design.height == 0) return 0;
    return std::min(screen.width / design.width, screen.height / design.height);
}

float ScaleHelper::design(kivra::Size designSize, core::Orientation /*orientation*/) {
    designSize_ = designSize;
    if (screenSize_ == kivra::Size{}) screenSize_ = designSize;
    return scale_ = calcScale(screenSize_, designSize_);
}

bool ScaleHelper::change(kivra::Size screenSize, core::Orientation orientation) {
    if (screenSize_ != kivra::Size{} && screenSize_ == screenSize && orientation_ == orientation)
        return false;
    previousScreenSize_ = std::exchange(screenSize_, screenSize);
    previousOrientation_ = std::exchange(orientation_, orientation);
    if (isRotated()) std::swap(designSize_.width, designSize_.height);
    scale_ = calcScale(screenSize_, designSize_);
    return true;
}

bool ScaleHelper::isRotated() const {
    return isUpright(orientation_) != isUpright(previousOrientation_);
}

void ScaleHelper::scaleStatic(kivra::Node* node, StaticScaleType type, float fontSize) {
    StaticScaleComponent::bind(node, type, fontSize);
}

void ScaleHelper::doStaticScale(kivra::Node* node, float scale, bool recursive) {
    if (!node) return;
    const auto scaleOne = [scale](kivra::Node& each) {
        if (auto* component = StaticScaleComponent::get(&each)) component->doScale(scale);
    };
    scaleOne(*node);
    if (recursive) node->forEachDescendant(scaleOne);
}

}  // namespace common::ui
