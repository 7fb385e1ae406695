#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace slidergame_app {

/// How the scene lies in a frame of any shape: as large as fits, in the middle. Positions are in the scene's
/// own points, so the edges of a taller or wider frame lie outside the design's rectangle.
struct FrameLayout {
    static constexpr kivra::Size kDesign{640, 976};

    kivra::Size frame = kDesign;
    kivra::Size design = kDesign;

    constexpr float scale() const {
        return std::min(frame.width / design.width, frame.height / design.height);
    }
    constexpr kivra::Size relativeFrame() const { return frame / scale(); }
    constexpr float bottom() const { return (design.height - relativeFrame().height) / 2; }
    constexpr float top() const { return design.height - bottom(); }
    constexpr float left() const { return (design.width - relativeFrame().width) / 2; }
};

}  // namespace slidergame_app
