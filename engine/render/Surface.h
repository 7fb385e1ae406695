// SDL's pictures in memory, for the engine's own use.
#pragma once

#include <SDL_surface.h>
#include <SDL_thread.h>

#include <memory>
#include <string>
#include <string_view>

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
/// The picture in a file's bytes, on any thread. No surface, and no log line, when they hold none.
DecodedPicture decodePictureBytes(std::string_view bytes);
/// Readies the decoders, on the main thread, before any other thread decodes.
void prepareDecoders();

/// A picture being decoded on a thread of its own. It is one of SDL's, which frees what SDL keeps for each
/// thread when it ends.
class PictureDecoding {
public:
    explicit PictureDecoding(std::string bytes);
    PictureDecoding(const PictureDecoding&) = delete;
    PictureDecoding& operator=(const PictureDecoding&) = delete;
    ~PictureDecoding();

    /// Waits for the picture, once. Without a thread, it is decoded now.
    DecodedPicture take();

private:
    static int run(void* decoding);

    std::string bytes_;
    DecodedPicture picture_;
    SDL_Thread* thread_;
};

}  // namespace kivra
