/*
 * Makes images from a plain colour or a picture file, and writes them out as PNG.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/render/Surface.h"

namespace kivra {

Image Image::filled(int width, int height, Color color) {
    if (width <= 0 || height <= 0) return {};
    return {width, height, std::vector<Color>(static_cast<size_t>(width) * height, color)};
}

Image Image::load(const std::string& file) {
    const auto [surface, density] = decodePicture(file);
    if (!surface) return {};
    // One straight copy will do, since a decoded surface holds `Color`s with no gaps between rows.
    const auto* first = static_cast<const Color*>(surface->pixels);
    return {surface->w, surface->h, {first, first + static_cast<size_t>(surface->w) * surface->h}, density};
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels without copying them; the cast is there because SDL takes a
    // pointer to mutable data.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             32, pitch(), SDL_PIXELFORMAT_RGBA32));
    if (surface && !isEmpty() && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("render", "{}: the picture cannot be written", path);
    return false;
}

}  // namespace kivra
