#pragma once

#include "engine/scene/Node.h"

namespace kivra {

/// Lines and rectangles in plain colours, in node space.
class DrawNode : public Node {
public:
    void drawLine(Vec2 from, Vec2 to, Color color, float thickness = 1);
    void drawSolidRect(const Rect& rect, Color color);

protected:
    void draw(Canvas& canvas) override;

private:
    struct Shape {
        Transform placement;
        Rect rect;
        Color color;
    };

    std::vector<Shape> shapes_;
};

}  // namespace kivra
