#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <cmath>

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
        if (file.substr(at + 4, 4) != "pHYs") continue;
        const float quarters =
            std::round(4 * static_cast<float>(bigEndian(file.substr(at + 8))) / kPointsPerMetre);
        return quarters > 0 ? quarters / 4 : 1;
    }
    return 1;
}

}  // namespace

DecodedPicture decodePicture(const std::string& file) {
    const std::string bytes = files::read(file);
    Surface surface(
        bytes.empty()
            ? nullptr
            : IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) logError("render", "{}: the picture is missing or broken", file);
    return {std::move(surface), densityOf(bytes)};
}

}  // namespace kivra
