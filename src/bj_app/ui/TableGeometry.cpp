#include "bj_app/ui/TableGeometry.h"

#include <cstdlib>

namespace bj_app {
namespace {

/// Everything stands this much lower, to make room for the lobby's bar.
constexpr float kDrop = 60;
constexpr float kPlayerRowDivisor = 2.38f;

constexpr float kChipSpacing = 130;
/// The chips lie on a curve: the middle one, its neighbours, and the outer two.
constexpr float kChipHeights[] = {59, 71, 94};

}  // namespace

kivra::Vec2 TableGeometry::onCenterLine(float divisor) const {
    return {getContentSize().width / 2, getContentSize().height / divisor - kDrop + getYOffset()};
}

kivra::Vec2 TableGeometry::getCenterPlayerPos() const {
    return onCenterLine(kPlayerRowDivisor);
}

kivra::Vec2 TableGeometry::getChipPosition(int chipOffset) const {
    const kivra::Vec2 fromBottomMiddle{kChipSpacing * static_cast<float>(chipOffset),
                                       kChipHeights[std::min(std::abs(chipOffset), 2)]};
    return kivra::Vec2{getFrameSize().width / 2, barPosition_} + fromBottomMiddle * calcViewScaleFactor();
}

}  // namespace bj_app
