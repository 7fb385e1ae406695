/*
 * Collects shapes and replays them, oldest first, at each draw. A line is stored as a rectangle
 * with a placement that turns it, so both kinds end in one `fillRect`.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Canvas.h"

namespace kivra {

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color, float thickness) {
    const Vec2 along = (to - from).normalized();
    // Half the thickness lies on either side of the line. From (0, 0) to (3, 4) with thickness 2,
    // this is 5 by 2 from (0, -1), turned so that x runs along (0.6, 0.8).
    const Rect stroke{{0, -thickness / 2}, {(to - from).length(), thickness}};
    shapes_.push_back({{along, {-along.y, along.x}, from}, stroke, color});
    invalidate();
}

void DrawNode::drawSolidRect(const Rect& rect, Color color) {
    shapes_.push_back({{}, rect, color});
    invalidate();
}

void DrawNode::draw(Canvas& canvas) {
    const Transform own = canvas.transform;
    for (const Shape& shape : shapes_) {
        // Starts from the node's transform each time, or the placements would pile up.
        canvas.transform = own * shape.placement;
        canvas.fillRect(shape.rect, shape.color);
    }
}

}  // namespace kivra
