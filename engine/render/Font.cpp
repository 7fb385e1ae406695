/*
 * Loads fonts through SDL_ttf, measures their characters and draws single glyphs as images. Fonts
 * are shared through a cache by path. Each holds two faces on the same bytes: one stays at a large
 * fixed size for measuring, and its results are given in ems; the other changes size as glyphs are
 * rasterized. Advances and kernings are computed once and remembered.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Surface.h"

namespace kivra {
namespace {

constexpr const char* kDefaultFontFile = "fonts/default.ttf";
/// So large that SDL's whole pixels are as good as exact.
constexpr int kMeasuringSize = 1024;
// Clear pixels added on each side of a glyph's image.
constexpr int kClearBorder = 2;

// 512 pixels at the measuring size are 0.5 em, to be multiplied by the size at which the text is
// shown.
float inEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

// Positions outside the surface count as clear, which lets cutOut take an area that reaches beyond
// it.
uint8_t coverageAt(const SDL_Surface& glyph, int column, int row) {
    if (column < 0 || column >= glyph.w || row < 0 || row >= glyph.h) return 0;
    // The pitch is in bytes and a pixel has four, hence the division.
    const auto* line = static_cast<const uint32_t*>(glyph.pixels) + row * (glyph.pitch / 4);
    return static_cast<uint8_t>(line[column] >> glyph.format->Ashift);
}

// Colour is white throughout and only alpha varies. The iterator moves along with the loops, row
// by row from the top.
Image cutOut(const SDL_Surface& glyph, const SDL_Rect& area) {
    Image image = Image::filled(area.w, area.h, kWhite);
    auto pixel = image.pixels.begin();
    for (int row = area.y; row < area.y + area.h; ++row) {
        for (int column = area.x; column < area.x + area.w; ++column)
            (pixel++)->a = coverageAt(glyph, column, row);
    }
    return image;
}

}  // namespace

// Falls back to the default font for an empty name or a font that fails to load. The result is
// null if the default fails as well.
Font* Font::get(const std::string& file) {
    Font* font = file.empty() ? nullptr : load(file);
    return font ? font : load(kDefaultFontFile);
}

Font* Font::load(const std::string& file) {
    // A bad file is remembered too, so that it is reported once and not for every label.
    static auto& fonts = *new std::map<std::string, std::unique_ptr<Font>>;
    const std::string path = files::find(file);
    // The found path is the key, so two names that lead to one file share a font. A file that is
    // not found is remembered under the name it was asked by.
    const auto [entry, isNew] = fonts.try_emplace(path.empty() ? file : path);
    if (!isNew) return entry->second.get();

    if (!TTF_WasInit()) TTF_Init();
    entry->second.reset(new Font(path));
    if (!entry->second->measuringFace_ || !entry->second->drawingFace_) {
        logError("render", "{}: the font is missing or broken", file);
        // The entry stays in the map with a null pointer, which is what later calls for this font
        // return.
        entry->second.reset();
    }
    return entry->second.get();
}

// openFace reads bytes_, so bytes_ must be initialised before both faces. The order of the
// members' declaration decides that, not the order of this list.
Font::Font(std::string path)
    : path_(std::move(path)),
      bytes_(files::read(path_)),
      measuringFace_(openFace()),
      drawingFace_(openFace()) {}

Font::Face Font::openFace() const {
    // SDL does not copy the bytes, so bytes_ must stay unchanged for as long as the faces are
    // open. SDL_TRUE hands the source over to the face, which closes it.
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    Face face(source ? TTF_OpenFontRW(source, SDL_TRUE, kMeasuringSize) : nullptr, TTF_CloseFont);
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

float Font::getAscent() const {
    return inEms(TTF_FontAscent(measuringFace_.get()));
}

float Font::getLineHeight() const {
    return inEms(TTF_FontHeight(measuringFace_.get()));
}

// A character whose metrics cannot be read keeps the zero that try_emplace gave it, and is not
// tried again.
float Font::getAdvance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code);
    int advance = 0;
    if (isNew &&
        TTF_GlyphMetrics32(measuringFace_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = inEms(advance);
    }
    return entry->second;
}

float Font::getKerning(char32_t left, char32_t right) {
    // The left character fills the upper half of the key, so "AV" and "VA" have separate entries.
    const auto [entry, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
    // Each character must fit in one 16-bit unit to be measured as a pair; beyond that the kerning
    // stays zero.
    if (isNew && std::max(left, right) <= UINT16_MAX) {
        // SDL reads a modern font's kerning only when it shapes text, so the pair is measured as text.
        const std::u16string pair{static_cast<char16_t>(left), static_cast<char16_t>(right)};
        const int apart = measureBetweenBars(pair.substr(0, 1)) + measureBetweenBars(pair.substr(1));
        // Kerning is what the pair's width differs by from the two widths apart. The empty measure
        // makes up for the second set of bars in `apart`. With bars of 300, letters of 700 and 600
        // and kerning of -50: 1850 + 600 - (1300 + 1200) = -50.
        entry->second = inEms(measureBetweenBars(pair) + measureBetweenBars({}) - apart);
    }
    return entry->second;
}

/// The bars keep ink that overhangs the ends out of the measure.
int Font::measureBetweenBars(std::u16string_view text) const {
    std::vector<Uint16> units{'|', '|', 0};
    // Goes in between the bars; the zero at the end closes the string for SDL.
    units.insert(units.begin() + 1, text.begin(), text.end());
    int width = 0;
    TTF_SizeUNICODE(measuringFace_.get(), units.data(), &width, nullptr);
    return width;
}

Font::Raster Font::rasterize(char32_t code, int pixelSize) {
    TTF_Font* face = drawingFace_.get();
    // The size is set only when it differs from the last one used, and before the metrics are
    // read, since they depend on it.
    if (std::exchange(drawingSize_, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
    int left = 0, right = 0, bottom = 0, top = 0;
    // A glyph without ink, such as a space, has no height and gives an empty raster.
    if (TTF_GlyphMetrics32(face, code, &left, &right, &bottom, &top, nullptr) != 0 || top <= bottom)
        return {};
    const Surface glyph(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
    if (!glyph) return {};

    // SDL moves the pen just far enough from the surface's top-left corner to keep all the ink inside.
    const SDL_Point pen{std::max(-left, 0), std::max(TTF_FontAscent(face), top)};
    // With left -2, right 8, bottom -3, top 10 and an ascent of 12, the pen is at (2, 12) and the
    // area starts at (-2, 0), 14 wide and 17 high. Its first two columns lie outside the surface
    // and come out clear.
    const SDL_Rect area{pen.x + left - kClearBorder, pen.y - top - kClearBorder,
                        right - left + 2 * kClearBorder, top - bottom + 2 * kClearBorder};
    // The offset leads from the pen to the image's bottom-left corner, with y pointing up: (-4,
    // -5) for the numbers above.
    return {cutOut(*glyph, area),
            {static_cast<float>(left - kClearBorder), static_cast<float>(bottom - kClearBorder)}};
}

}  // namespace kivra
