#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace kivra {
namespace {

/// Whether smoothing between neighbouring texels would pass some of them by.
bool skipsTexels(const Canvas& canvas, Size texels, Size area) {
    constexpr float kMostTexelsAPixel = 2.05f;
    const float reach = kMostTexelsAPixel * canvas.pixelsPerPoint;
    return texels.width > reach * area.width * canvas.transform.xAxis.length() ||
           texels.height > reach * area.height * canvas.transform.yAxis.length();
}

/// Whether the clip cuts into `whole`. An edge that lies on the clip's edge but for rounding, as that of a
/// child filling its scaled clipping parent does, counts as inside, and the quad is drawn whole as are its
/// siblings that rounding left inside.
bool cuts(const Canvas& canvas, const Rect& whole) {
    constexpr float kRoundingPixels = 1.f / 64;
    const float slack = kRoundingPixels / canvas.pixelsPerPoint;
    const Rect& clip = canvas.clip;
    return whole.minX() < clip.minX() - slack || whole.minY() < clip.minY() - slack ||
           whole.maxX() > clip.maxX() + slack || whole.maxY() > clip.maxY() + slack;
}

/// `uv` runs from the texture's top-left corner, in fractions of its size.
void addQuad(const Canvas& canvas, Texture* texture, const Rect& uv, const Rect& area, Color color) {
    const Rect whole = canvas.transform.bounds(area);
    const Rect bounds = whole.intersection(canvas.clip);
    color = (color * canvas.tint).premultiplied();
    if (color.a == 0 || area.isEmpty() || bounds.isEmpty() || !whole.intersects(canvas.clip)) return;

    const Size target = canvas.list.getSize();
    const auto corner = [&](float x, float y) -> DrawList::Vertex {
        const Vec2 point = canvas.transform.apply(area.origin + area.size.at({x, y}));
        const Vec2 texel = uv.origin + uv.size.at({x, 1 - y});
        return {{point.x, target.height - point.y},
                color,
                {std::clamp(texel.x, 0.f, 1.f), std::clamp(texel.y, 0.f, 1.f)}};
    };
    // A quad that its clip does not cut needs none, and can share a batch with quads outside the clip.
    canvas.list.add({{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                     texture,
                     bounds,
                     cuts(canvas, whole) ? canvas.clip : Rect{{}, target},
                     canvas.globalZ});
}

}  // namespace

void Canvas::drawTexture(Texture& texture, const Rect& pixels, const Rect& area, Color color) const {
    if (!texture.getHandle()) return;
    if (skipsTexels(*this, pixels.size, area.size)) texture.prepareForShrinking();
    const Size size = texture.getPixelSize();
    const Transform toFractions = Transform::scaling({1 / size.width, 1 / size.height});
    addQuad(*this, &texture, toFractions.bounds(pixels), area, color);
}

void Canvas::fillRect(const Rect& area, Color color) const {
    addQuad(*this, nullptr, {}, area, color);
}

}  // namespace kivra
