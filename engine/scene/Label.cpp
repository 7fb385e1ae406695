/*
 * Lays text out when the text or its style changes, and draws from the stored result. `layOutText`
 * must therefore follow any change to `text_` or `style_`, which `reflow` sees to. Letters are
 * rasterised for their size on screen and scaled back to node units, so a change of scale needs no
 * new layout.
 */
#include "engine/scene/Label.h"

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"

namespace kivra {
namespace {

/// Moves a point to the nearest row of pixels, where the text runs level; that keeps a baseline sharp.
Vec2 onPixelRow(Vec2 point, const Canvas& canvas) {
    const Transform& transform = canvas.transform;
    if (transform.xAxis.y != 0 || transform.yAxis.y == 0) return point;
    const float row = transform.apply(point).y * canvas.pixelsPerPoint;
    // At 2 pixels a point and no scaling, a baseline at 10.3 is on row 20.6; it moves by 0.4 / 2 =
    // 0.2 to 10.5, which is row 21.
    return {point.x, point.y + (std::round(row) - row) / (canvas.pixelsPerPoint * transform.yAxis.y)};
}

}  // namespace

Label::Label(std::string text, const std::string& fontFile, float fontSize)
    : text_(std::move(text)), style_{.font = Font::get(fontFile), .fontSize = fontSize} {
    setAnchorPoint(kAnchorMiddle);
    // Called directly, so that even an empty text starts with a layout and a content size.
    layOutText();
}

void Label::setFontName(const std::string& file) {
    reflow(style_.font, Font::get(file));
}

std::string Label::getFontName() const {
    return style_.font ? style_.font->getPath() : std::string();
}

void Label::layOutText() {
    layout_ = layOut(text_, style_);
    setContentSize(layout_.box);
    // The box may stay the same while the letters change, and then `setContentSize` asks for no
    // redraw.
    invalidate();
}

void Label::draw(Canvas& canvas) {
    const float pixelsPerUnit = canvas.transform.yAxis.length() * canvas.pixelsPerPoint;
    const int rasterSize = GlyphAtlas::rasterSizeFor(layout_.fontSize * pixelsPerUnit);
    // From raster pixels to node units: size 20 rasterised at 40 gives 0.5.
    const float scale = layout_.fontSize / static_cast<float>(rasterSize);
    for (const auto& letter : layout_.letters) {
        const GlyphAtlas::Glyph& glyph = glyphAtlas().get(*style_.font, letter.code, rasterSize);
        // Pens were set by the layout, so skipping a letter shifts no other.
        if (!glyph.page) continue;
        const Rect area{onPixelRow(letter.pen, canvas) + glyph.offset * scale, glyph.pixels.size * scale};
        canvas.drawTexture(*glyph.page, glyph.pixels, area, textColor_);
    }
}

}  // namespace kivra
