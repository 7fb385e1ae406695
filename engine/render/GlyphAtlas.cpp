/*
 * Packs rasterised letters side by side on shelves in one shared page and remembers where each
 * went. A lookup that misses rasterises the letter, makes room, writes it and stores its place,
 * blanks included. When the shelves are full, the page and the stored places are dropped together,
 * so a stored place refers to the current page.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace kivra {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 768;

}  // namespace

int GlyphAtlas::rasterSizeFor(float screenSize) {
    // Small text is rasterised at about twice its size, so that a letter stays sharp between two pixels.
    constexpr float kSmallest = 8;
    constexpr float kLargestDoubled = 72;
    constexpr float kLargest = 256;
    constexpr float kStepsPerDoubling = 6;
    const float wanted = std::max(std::min(2 * screenSize, kLargestDoubled), screenSize);
    // The size is rounded to a sixth of a doubling: 20 on screen asks for 40, log2 gives 5.32,
    // times 6 rounds to step 32, and exp2 brings back 40.
    const float step =
        std::round(std::log2(std::fmin(std::fmax(wanted, kSmallest), kLargest)) * kStepsPerDoubling);
    return static_cast<int>(std::lround(std::exp2(step / kStepsPerDoubling)));
}

const GlyphAtlas::Glyph& GlyphAtlas::get(Font& font, char32_t code, int rasterSize) {
    const std::tuple key{rasterSize, code, static_cast<const Font*>(&font)};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    // Added before the map is touched, because a full page makes `add` clear the map.
    const Glyph glyph = add(font, code, rasterSize);
    return glyphs_.emplace(key, glyph).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::add(Font& font, char32_t code, int rasterSize) {
    auto [image, offset] = font.rasterize(code, rasterSize);
    if (image.isEmpty() || image.width > kPageWidth || image.height > kPageHeight) return {};
    makeRoom(image.width, image.height);
    if (!page_) return {};

    const int column = std::exchange(column_, column_ + image.width);
    shelfHeight_ = std::max(shelfHeight_, image.height);
    const Rect pixels{{static_cast<float>(column), static_cast<float>(shelfTop_)},
                      {static_cast<float>(image.width), static_cast<float>(image.height)}};
    page_->write(column, shelfTop_, std::move(image));
    return {page_, pixels, offset};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (column_ + width > kPageWidth) {
        column_ = 0;
        shelfTop_ += std::exchange(shelfHeight_, 0);
    }
    if (shelfTop_ + height > kPageHeight) clear();
    if (!page_) page_ = Texture::blank(kPageWidth, kPageHeight);
}

void GlyphAtlas::clear() {
    // Draws of this frame may still point at the old page.
    if (page_) page_->keepForFrame();
    *this = {};
}

GlyphAtlas& glyphAtlas() {
    static auto& instance = *new GlyphAtlas;
    return instance;
}

}  // namespace kivra
