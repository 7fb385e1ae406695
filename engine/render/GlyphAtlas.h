#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"

namespace kivra {

class Font;

/// The letters of every font and size in one texture, so that all text can share a draw call. A full page
/// is dropped, and the letters that are still in use fill the next.
class GlyphAtlas {
public:
    struct Glyph {
        Texture* page = nullptr;  ///< Null for a blank. It lives to the end of the frame at least.
        Rect pixels;
        Vec2 offset;  ///< From the pen to the lower-left corner, in pixels.
    };

    /// The size to rasterise at for text that is so many pixels high on screen. It goes in steps, so that
    /// text that grows or shrinks needs few sizes.
    static int rasterSizeFor(float screenSize);

    /// The reference holds until the next call.
    const Glyph& get(Font& font, char32_t code, int rasterSize);
    void clear();

private:
    Glyph add(Font& font, char32_t code, int rasterSize);
    void makeRoom(int width, int height);

    Ptr<Texture> page_;
    std::map<std::tuple<int, char32_t, const Font*>, Glyph> glyphs_;
    int column_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
};

GlyphAtlas& glyphAtlas();

}  // namespace kivra
