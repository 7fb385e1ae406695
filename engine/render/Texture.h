#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

struct SDL_Texture;

namespace kivra {

/// A picture that can be drawn, always smoothed. It needs the director's view, and is blank once that view
/// has closed.
class Texture : public Ref {
public:
    /// How pixels lie in memory. Both have four bytes a pixel, with premultiplied alpha.
    enum class Format { Rgba, Bgra };
    enum class Use { Picture, RenderTarget };

    /// The file's texture, found through the search paths and read only once. Null, with a log line, when
    /// the file is missing or broken.
    static Ptr<Texture> fromFile(const std::string& file);
    /// Starts decoding the files, found through the search paths, side by side on other threads, those that
    /// are not textures yet, so that `fromFile` finds them decoded. It saves the time of all but the slowest.
    static void prefetch(const std::vector<std::string>& pictures);
    /// Null for an empty image, and without a view.
    static Ptr<Texture> fromImage(Image image);
    /// A transparent texture, to be filled by `update` or `write`.
    static Ptr<Texture> blank(int width, int height, float density = 1, Format format = Format::Rgba);
    /// A texture of `size` points to draw into; until then its pixels are undefined.
    static Ptr<Texture> renderTarget(Size size, float density);
    ~Texture() override;

    /// Replaces all pixels, and has the screen redrawn. Rows run from the top, `pitch` bytes apart.
    void update(const void* pixels, int pitch);
    /// Replaces the pixels under an image whose top-left corner is at (column, row). Redraws nothing.
    void write(int column, int row, Image image);

    /// Gives a dense picture a half-size copy, unless it has one, so that it stays smooth when drawn small.
    void prepareForShrinking();
    /// Brings that copy up to date, if there is one.
    void refreshHalfSize();

    Size getPixelSize() const { return pixelSize_; }
    /// Pixels a point.
    float getDensity() const { return density_; }
    Size getSize() const { return pixelSize_ / density_; }
    SDL_Texture* getHandle() const { return handle_; }

    /// The memory that all textures take, in bytes.
    static size_t totalBytes();
    /// Empties the file cache and blanks every texture. The view calls it as it closes.
    static void releaseAll();

private:
    Texture(SDL_Texture* handle, Size pixelSize, float density);
    static Ptr<Texture> fromPixels(void* pixels, int width, int height, float density);

    SDL_Texture* handle_;
    Size pixelSize_;
    float density_;
    bool hasHalfSize_ = false;
};

}  // namespace kivra
