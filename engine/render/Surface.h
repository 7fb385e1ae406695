// SDL's pictures in memory, for the engine's own use.
#pragma once

#include <SDL_surface.h>

#include <memory>
#include <string>

namespace kivra {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct DecodedPicture {
    Surface surface;  ///< Laid out as `Color`s, with no gaps between the rows.
    float density = 1;
};

/// Reads a picture through the search paths. No surface, and a log line, when it is missing or broken.
DecodedPicture decodePicture(const std::string& file);

}  // namespace kivra
