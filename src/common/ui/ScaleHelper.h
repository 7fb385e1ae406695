#pragma once

#include "common/ui/StaticScaleComponent.h"
#include "contract/AppTypes.h"

namespace common::ui {

/// Keeps the scale at which something drawn for a design size fits the screen, as the screen changes and
/// turns.
class ScaleHelper {
public:
    /// Until the first change there is no orientation, which counts as not portrait.
    ScaleHelper() = default;
    explicit ScaleHelper(core::Orientation orientation)
        : orientation_(orientation), previousOrientation_(orientation) {}

    /// The largest scale at which `design` fits into `screen`; 0 when the design has a side of 0.
    static float calcScale(kivra::Size screen, kivra::Size design);

    /// Returns the new scale. Until there is a screen size, it is taken to be the design size.
    float design(kivra::Size designSize, core::Orientation orientation);
    /// False when nothing has changed. A turn between portrait and landscape turns the design size too.
    bool change(kivra::Size screenSize, core::Orientation orientation);
    /// Whether the last change was a turn between portrait and landscape.
    bool isRotated() const;

    float getScale() const { return scale_; }
    kivra::Size getDesignSize() const { return designSize_; }
    kivra::Size getScreenSize() const { return screenSize_; }
    kivra::Size getPreviousScreenSize() const { return previousScreenSize_; }
    core::Orientation getOrientation() const { return orientation_; }

    /// Records the node's present measures as those at scale 1.
    static void scaleStatic(kivra::Node* node, StaticScaleType type = kScaleSize, float fontSize = 0);
    /// Scales the recorded measures of the node, if it has any, and when `recursive` those of all below it.
    static void doStaticScale(kivra::Node* node, float scale, bool recursive);

private:
    kivra::Size designSize_;
    kivra::Size previousScreenSize_;
    kivra::Size screenSize_;
    float scale_ = 1;
    core::Orientation orientation_{};
    core::Orientation previousOrientation_{};
};

}  // namespace common::ui
