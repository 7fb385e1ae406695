/*
 * Decodes picture files into SDL surfaces in one pixel layout, with a density read from the chunks
 * of a PNG. A picture can be decoded at once or on its own thread; both ways end in the same
 * function on the file's bytes, and `take` joins the thread before it hands the result over.
 */
#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace kivra {
namespace {

uint32_t bigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// A PNG says how many pixels it has a metre; 72 an inch are one a point.
float densityOf(std::string_view file) {
    constexpr size_t kSignatureSize = 8;
    constexpr size_t kChunkOverhead = 12;
    constexpr float kPointsPerMetre = 2835;
    if (!file.starts_with("\x89PNG")) return 1;
    for (size_t at = kSignatureSize; at + kChunkOverhead <= file.size();
         at += kChunkOverhead + bigEndian(file.substr(at))) {
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so the type
        // is at 4 and the data at 8.
        if (file.substr(at + 4, 4) != "pHYs") continue;
        // Rounded to quarters, as whole pixels a metre are seldom exact: 5669 gives 7.999, so 8
        // quarters, a density of 2.
        const float quarters =
            std::round(4 * static_cast<float>(bigEndian(file.substr(at + 8))) / kPointsPerMetre);
        return quarters > 0 ? quarters / 4 : 1;
    }
    return 1;
}

}  // namespace

DecodedPicture decodePicture(const std::string& file) {
    DecodedPicture decoded = decodePictureBytes(files::read(file));
    if (!decoded.surface) logError("render", "{}: the picture is missing or broken", file);
    return decoded;
}

DecodedPicture decodePictureBytes(std::string_view bytes) {
    Surface surface(
        bytes.empty()
            ? nullptr
            : IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // If the conversion fails, no surface is left and the picture counts as broken.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return {std::move(surface), densityOf(bytes)};
}

void prepareDecoders() {
    // SDL shares one description of each layout between its pictures. Made here, the decoders only find it.
    [[maybe_unused]] static const std::array kept = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return std::array{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), SDL_AllocFormat(SDL_PIXELFORMAT_RGB24),
                          SDL_AllocFormat(SDL_PIXELFORMAT_INDEX8)};
    }();
}

// `thread_` is declared last, so the bytes and the picture exist before the thread uses them.
PictureDecoding::PictureDecoding(std::string bytes)
    : bytes_(std::move(bytes)), thread_(SDL_CreateThread(run, "decoding", this)) {}

PictureDecoding::~PictureDecoding() {
    take();
}

DecodedPicture PictureDecoding::take() {
    // A thread that did not start leaves the bytes to be decoded here; after the first call both
    // are gone.
    if (thread_) {
        SDL_WaitThread(std::exchange(thread_, nullptr), nullptr);
    } else if (!bytes_.empty()) {
        picture_ = decodePictureBytes(bytes_);
    }
    bytes_.clear();
    return std::move(picture_);
}

int PictureDecoding::run(void* decoding) {
    auto& self = *static_cast<PictureDecoding*>(decoding);
    self.picture_ = decodePictureBytes(self.bytes_);
    return 0;
}

}  // namespace kivra
