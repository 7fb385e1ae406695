#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace kivra {

/// A TrueType face. Its measures are in ems, so that text is laid out alike at every size and scale.
class Font {
public:
    struct Raster {
        Image image;  ///< White, cut to the ink and a clear border; empty for a blank.
        Vec2 offset;  ///< From the pen to the image's lower-left corner, in pixels.
    };

    /// The font in a file, found through the search paths; it lives as long as the process. An empty name
    /// gives the default font, and so, with a log line, does a bad file. Null when even that is missing.
    static Font* get(const std::string& file);

    const std::string& getPath() const { return path_; }
    float getAscent() const;
    float getLineHeight() const;
    float getAdvance(char32_t code);
    /// What to add to the advance of `left` when `right` follows it.
    float getKerning(char32_t left, char32_t right);

    Raster rasterize(char32_t code, int pixelSize);

private:
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    explicit Font(std::string path);
    static Font* load(const std::string& file);
    Face openFace() const;
    int measureBetweenBars(std::u16string_view text) const;

    std::string path_;
    std::string bytes_;
    Face measuringFace_;
    Face drawingFace_;
    int drawingSize_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace kivra
