#pragma once

#include "slidergame_app/table/FrameLayout.h"

namespace bj_app {

/// Where things lie on a table that was designed for 640 x 976, in a frame of any shape.
///
/// The game layer is as large as the frame and is scaled about its middle, so a design point lies at itself
/// plus the two offsets. Card rows and the decision buttons add the x offset themselves.
class TableGeometry {
public:
    /// How far each hand of a split stands from the middle.
    static constexpr kivra::Vec2 kSplitShift{180, 0};

    kivra::Size getContentSize() const { return layout_.design; }
    void setContentSize(kivra::Size size) { layout_.design = size; }
    kivra::Size getFrameSize() const { return layout_.frame; }
    void setFrameSize(kivra::Size size) { layout_.frame = size; }
    void setBarPosition(float position) { barPosition_ = position; }

    float calcViewScaleFactor() const { return layout_.scale(); }
    float getXOffset() const { return (getFrameSize().width - getContentSize().width) / 2; }
    float getYOffset() const { return (getFrameSize().height - getContentSize().height) / 2; }
    /// The frame's upper and lower edge, in design points.
    float getTopPosition() const { return layout_.top(); }
    float getBottomPosition() const { return layout_.bottom(); }

    /// The point of the table's centre line at the design's height divided by `divisor`.
    kivra::Vec2 onCenterLine(float divisor) const;
    kivra::Vec2 getCenterPlayerPos() const;
    kivra::Vec2 getLeftPlayerPos() const { return getCenterPlayerPos() - kSplitShift; }
    kivra::Vec2 getRightPlayerPos() const { return getCenterPlayerPos() + kSplitShift; }
    /// How far the table turns toward the hand in play after a split. It turns all the way, which brings that
    /// hand to the middle, where the frame keeps the other hand wholly in view even so; a narrower frame
    /// shows both hands side by side as they are, and the table stays put.
    float getSplitTurn() const;
    /// Where a thing of this width stands, from the table's middle, while the table is turned to this hand
    /// of a split: over the hand, or as near it as keeps the thing wholly in the frame.
    float overHandInPlay(int hand, float width) const;
    /// Where a chip of the betting panel is on screen, by its offset from the middle one: -2 to 2.
    kivra::Vec2 getChipPosition(int chipOffset) const;

private:
    slidergame_app::FrameLayout layout_;
    float barPosition_ = 0;
};

}  // namespace bj_app
