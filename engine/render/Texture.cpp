/*
 * Turns decoded files and raw pixels into SDL textures, and keeps account of those that are alive.
 * A file's path is looked up first among the cached textures, then among the decodings that
 * `prefetch` began, and only then is the file decoded on the spot; `fromPixels` premultiplies and
 * uploads the result. The constructor and destructor enter and remove each texture in a shared
 * registry, which is how `totalBytes` and `releaseAll` reach them. Handles come from the view's
 * renderer, so without a view the makers give null.
 */
#include "engine/render/Texture.h"

#include <SDL_render.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <utility>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"

namespace kivra {
namespace {

constexpr int kBytesPerPixel = sizeof(Color);

// `all` holds plain pointers and keeps nothing alive. `byPath` holds owners, so a file's texture
// stays until `releaseAll`, even when nothing else uses it.
struct Registry {
    std::set<Texture*> all;
    std::map<std::string, Ptr<Texture>> byPath;
    /// The pictures that `prefetch` is decoding, by path.
    std::map<std::string, std::unique_ptr<PictureDecoding>> decoding;
};

Registry& registry() {
    // Never deleted, so a texture destroyed while the program's statics go down still finds it.
    static auto& instance = *new Registry;
    return instance;
}

SDL_Texture* createHandle(int width, int height, Texture::Format format, Texture::Use use) {
    View* view = director().getView();
    return view ? view->getRenderer().createTexture(width, height, format, use) : nullptr;
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// Two 16-bit lanes, each divided by 255 and rounded down, which is exact for any product of two bytes.
uint32_t dividedBy255(uint32_t lanes) {
    constexpr uint32_t kLowBytes = 0x00FF00FF;
    // For 255 * 255 = 65025 a lane becomes (65025 + 1 + 254) >> 8 = 255; for 254 it becomes 255 >>
    // 8 = 0. The largest sum, 65280, fits 16 bits, so the lower lane never carries into the upper.
    // The inner mask drops the bits that the shift moves across lanes.
    return ((lanes + 0x00010001 + ((lanes >> 8) & kLowBytes)) >> 8) & kLowBytes;
}

/// The same as SDL's, a byte for a byte, in a few operations on each whole pixel, which the compiler runs
/// side by side: a table's pictures are millions of pixels, and they are made at start-up.
void premultiply(void* pixels, int width, int height) {
    static_assert(std::endian::native == std::endian::little, "alpha is the last byte, so the highest");
    constexpr uint32_t kLowBytes = 0x00FF00FF;
    constexpr uint32_t kAlpha = 0xFF000000;
    auto* const first = static_cast<uint32_t*>(pixels);
    // Walks the pixels as one run, so rows must have no padding. The cast comes before the
    // product, which could overflow an int.
    for (uint32_t& pixel : std::span(first, static_cast<size_t>(width) * height)) {
        const uint32_t alpha = pixel >> 24;
        // Each of the two bytes has eight zero bits above it, so one multiplication serves both. A
        // byte of 200 under alpha 128 gives 25600, and so 100.
        const uint32_t redAndBlue = dividedBy255((pixel & kLowBytes) * alpha);
        const uint32_t green = dividedBy255((pixel >> 8 & 0xFF) * alpha);
        pixel = (pixel & kAlpha) | redAndBlue | green << 8;
    }
}

/// Two sheets may reach one picture by different ways.
std::string pathOf(const std::string& file) {
    // Only the spelling is tidied, as "a/../b.png" to "b.png"; symbolic links are not followed.
    return std::filesystem::path(files::find(file)).lexically_normal();
}

DecodedPicture takeDecoded(const std::string& path, const std::string& file) {
    // Taking the entry out means that a prefetched decoding serves once. After a failure, the next
    // request decodes the file anew.
    auto decoding = registry().decoding.extract(path);
    if (!decoding) return decodePicture(file);
    DecodedPicture decoded = decoding.mapped()->take();
    // The decoding was given only the file's bytes, so the name is logged here.
    if (!decoded.surface) logError("render", "{}: the picture is missing or broken", file);
    return decoded;
}

}  // namespace

Ptr<Texture> Texture::fromFile(const std::string& file) {
    const std::string path = pathOf(file);
    if (const auto known = registry().byPath.find(path); known != registry().byPath.end())
        return known->second;
    // What is bound here lives until the return, which keeps the surface's pixels in place for the
    // upload.
    const auto [surface, density] = takeDecoded(path, file);
    Ptr<Texture> texture = surface ? fromPixels(surface->pixels, surface->w, surface->h, density) : nullptr;
    // Only a success is remembered, so a failed file is tried again at the next call.
    if (texture) registry().byPath.emplace(path, texture);
    return texture;
}

void Texture::prefetch(const std::vector<std::string>& pictures) {
    prepareDecoders();
    for (const std::string& file : pictures) {
        const std::string path = pathOf(file);
        Registry& known = registry();
        // The last test also catches a picture listed twice, or under two names that lead to one
        // path.
        if (path.empty() || known.byPath.contains(path) || known.decoding.contains(path)) continue;
        // The file is read here, on the calling thread. The entry waits until `fromFile` takes it
        // or `releaseAll` drops it.
        known.decoding.emplace(path, std::make_unique<PictureDecoding>(files::read(file)));
    }
}

Ptr<Texture> Texture::fromImage(Image image) {
    return image.isEmpty() ? nullptr
                           : fromPixels(image.pixels.data(), image.width, image.height, image.density);
}

Ptr<Texture> Texture::fromPixels(void* pixels, int width, int height, float density) {
    SDL_Texture* handle = createHandle(width, height, Format::Rgba, Use::Picture);
    if (!handle) return nullptr;
    // Works in place, so the caller's pixels change. They must come with straight alpha, because a
    // second pass would darken them.
    premultiply(pixels, width, height);
    SDL_UpdateTexture(handle, nullptr, pixels, width * kBytesPerPixel);
    return new Texture(handle, sizeOf(width, height), density);
}

Ptr<Texture> Texture::blank(int width, int height, float density, Format format) {
    SDL_Texture* handle = createHandle(width, height, format, Use::Picture);
    if (!handle) return nullptr;
    // In strips, because fresh memory for all the zeros would cost more than sending them.
    constexpr int kStripRows = 16;
    const std::string zeros(static_cast<size_t>(width) * kStripRows * kBytesPerPixel, '\0');
    // One buffer serves each strip: at a height of 40 they start at rows 0, 16 and 32.
    for (SDL_Rect strip{0, 0, width, kStripRows}; strip.y < height; strip.y += kStripRows)
        SDL_UpdateTexture(handle, &strip, zeros.data(), width * kBytesPerPixel);
    return new Texture(handle, sizeOf(width, height), density);
}

Ptr<Texture> Texture::renderTarget(Size size, float density) {
    // Rounded to whole pixels, so `getSize` may differ a little from `size`: 33.3 points at
    // density 1.5 make 50 pixels, which read back as 33.33 points.
    const auto width = static_cast<int>(std::lround(size.width * density));
    const auto height = static_cast<int>(std::lround(size.height * density));
    SDL_Texture* handle = createHandle(width, height, Format::Rgba, Use::RenderTarget);
    return handle ? new Texture(handle, sizeOf(width, height), density) : nullptr;
}

Texture::Texture(SDL_Texture* handle, Size pixelSize, float density)
    : handle_(handle), pixelSize_(pixelSize), density_(density) {
    registry().all.insert(this);
}

Texture::~Texture() {
    registry().all.erase(this);
    // Null once `releaseAll` has destroyed the handle.
    if (handle_) SDL_DestroyTexture(handle_);
}

void Texture::update(const void* pixels, int pitch) {
    if (!handle_) return;
    // Uploaded as they are: unlike `write`, this expects premultiplied pixels, in the texture's
    // own format.
    SDL_UpdateTexture(handle_, nullptr, pixels, pitch);
    refreshHalfSize();
    director().requestRedraw();
}

void Texture::write(int column, int row, Image image) {
    if (!handle_) return;
    premultiply(image.pixels.data(), image.width, image.height);
    const SDL_Rect area{column, row, image.width, image.height};
    SDL_UpdateTexture(handle_, &area, image.pixels.data(), image.pitch());
    refreshHalfSize();
}

void Texture::prepareForShrinking() {
    // A handle implies a view, since `releaseAll` nulls the handles as the view closes.
    if (handle_ && density_ > 1 && !hasHalfSize_)
        hasHalfSize_ = director().getView()->getRenderer().addHalfSize(handle_);
}

void Texture::refreshHalfSize() {
    // The flag must be cleared first, or `prepareForShrinking` would take the old copy for a good
    // one and do nothing.
    if (std::exchange(hasHalfSize_, false)) prepareForShrinking();
}

size_t Texture::totalBytes() {
    size_t total = 0;
    for (const Texture* texture : registry().all) {
        const auto pixels = static_cast<size_t>(texture->pixelSize_.width * texture->pixelSize_.height);
        // Half the width and half the height make a quarter of the pixels: 512 by 512 takes
        // 1,048,576 bytes, and 1,310,720 with the copy.
        total += (pixels + (texture->hasHalfSize_ ? pixels / 4 : 0)) * kBytesPerPixel;
    }
    return total;
}

void Texture::releaseAll() {
    registry().decoding.clear();
    // Textures that only the cache held are destroyed here and leave `all`, so the loop below
    // meets just those with other owners.
    registry().byPath.clear();
    for (Texture* texture : std::exchange(registry().all, {})) {
        // The object outlives its handle. With null in its place, later updates return early and
        // the destructor does not destroy it twice.
        SDL_DestroyTexture(std::exchange(texture->handle_, nullptr));
    }
}

}  // namespace kivra
