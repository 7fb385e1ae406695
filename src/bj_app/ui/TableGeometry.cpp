#include "bj_app/ui/TableGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace bj_app {
namespace {

/// Everything stands this much lower, to make room for the lobby's bar.
constexpr float kDrop = 60;
constexpr float kPlayerRowDivisor = 2.38f;

constexpr float kFullTurn = 200;
/// How far a hand of a split reaches out from its spot: its first card, or the pile of the player's pair.
constexpr float kHandReach = 116;
/// What is left bare between the frame's edge and the table's things.
constexpr float kEdgeMargin = 8;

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

float TableGeometry::getSplitTurn() const {
    const float room = layout_.relativeFrame().width / 2 - kSplitShift.x - kHandReach - kEdgeMargin;
    return room >= kFullTurn ? kFullTurn : 0;
}

float TableGeometry::overHandInPlay(int hand, float width) const {
    const float towardHand = hand == 0 ? -1 : 1;
    const float turn = -towardHand * getSplitTurn();
    const float room = std::max(layout_.relativeFrame().width / 2 - width / 2 - kEdgeMargin, 0.0f);
    return std::clamp(towardHand * kSplitShift.x + turn, -room, room) - turn;
}

kivra::Vec2 TableGeometry::getChipPosition(int chipOffset) const {
    const kivra::Vec2 fromBottomMiddle{kChipSpacing * static_cast<float>(chipOffset),
                                       kChipHeights[std::min(std::abs(chipOffset), 2)]};
    return kivra::Vec2{getFrameSize().width / 2, barPosition_} + fromBottomMiddle * calcViewScaleFactor();
}

}  // namespace bj_app
