#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace kivra {

class DrawList;
class Texture;

/// What a node draws on, in its own space. A copy of the parent's canvas is the start of the child's.
struct Canvas {
    DrawList& list;
    float pixelsPerPoint;  ///< Of the target.
    Rect clip;             ///< In the target's points.
    Transform transform;
    Color tint = kWhite;
    float globalZ = 0;

    /// Stretches the `pixels` of a texture, counted from its top-left corner, over `area`.
    void drawTexture(Texture& texture, const Rect& pixels, const Rect& area, Color color = kWhite) const;
    void fillRect(const Rect& area, Color color) const;
};

}  // namespace kivra
