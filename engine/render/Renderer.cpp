/*
 * Draws batches of textured quads through SDL's renderer, to the window or to a texture that is
 * made the target for the time of the call. Both ways clear first, then set a clip and submit one
 * geometry call for each batch whose clip is not empty. The blend mode chosen when the renderer is
 * made is passed on to its textures. Half-size copies bypass SDL: the pixels are read back through
 * OpenGL, averaged, and uploaded as a second mipmap level of the same texture.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"

namespace kivra {
namespace {

constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};

/// Premultiplied alpha keeps smoothed edges free of dark fringes.
SDL_BlendMode premultipliedBlending() {
    // Colour and alpha alike become source + target * (1 - source alpha); the source is not
    // multiplied by its alpha again.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool usesOpenGL(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

template <class Function>
Function* openGLFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

constexpr int kBytesPerTexel = 4;

/// Rows of pixels without gaps, both ways, while it lives. SDL leaves its own row length behind.
class TightRows {
public:
    // A row length of 0 tells OpenGL to take the image's own width.
    TightRows() : pack_(get(GL_PACK_ROW_LENGTH)), unpack_(get(GL_UNPACK_ROW_LENGTH)) { set(0, 0); }
    ~TightRows() { set(pack_, unpack_); }

private:
    static GLint get(GLenum name) {
        GLint value = 0;
        openGLFunction<decltype(glGetIntegerv)>("glGetIntegerv")(name, &value);
        return value;
    }
    static void set(GLint pack, GLint unpack) {
        const auto store = openGLFunction<decltype(glPixelStorei)>("glPixelStorei");
        store(GL_PACK_ROW_LENGTH, pack);
        store(GL_UNPACK_ROW_LENGTH, unpack);
    }

    GLint pack_;
    GLint unpack_;
};

/// Each texel of the result is the mean of four, which is right for premultiplied alpha.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& pixels, int width, int height) {
    const int halfWidth = width / 2;
    std::vector<std::uint8_t> half(static_cast<size_t>(halfWidth) * (height / 2) * kBytesPerTexel);
    std::uint8_t* out = half.data();
    // An odd last row or column is left out: 5 by 5 texels give 2 by 2.
    for (int row = 0; row + 1 < height; row += 2) {
        const std::uint8_t* upper = &pixels[static_cast<size_t>(row) * width * kBytesPerTexel];
        const std::uint8_t* lower = upper + static_cast<size_t>(width) * kBytesPerTexel;
        for (int column = 0; column < halfWidth; ++column, upper += 8, lower += 8, out += kBytesPerTexel) {
            for (int channel = 0; channel < kBytesPerTexel; ++channel) {
                const int sum = upper[channel] + upper[channel + 4] + lower[channel] + lower[channel + 4];
                // Adding 2 rounds to the nearest: a sum of 7 gives 2, where plain division would
                // give 1.
                out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// Gives the bound texture the half-size copy, to be drawn from at small scales.
void setSecondLevel(const std::vector<std::uint8_t>& half, int width, int height) {
    // Both levels need the same internal format, or OpenGL counts the texture as incomplete, so
    // the first level is asked for its own.
    GLint format = GL_RGBA8;
    openGLFunction<decltype(glGetTexLevelParameteriv)>("glGetTexLevelParameteriv")(
        GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    openGLFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, 1, format, width, height, 0,
                                                           GL_RGBA, GL_UNSIGNED_BYTE, half.data());
    // The bias holds the copy back until it has a texel for every pixel, so that it never blurs.
    constexpr float kSharpnessBias = -0.55f;
    // The copy is picked once the level of detail passes 0.5. At half scale the value is 1, less
    // 0.55 is 0.45, so the full picture is still used; the copy takes over just below, at about
    // 0.48.
    const auto setParameter = openGLFunction<decltype(glTexParameterf)>("glTexParameterf");
    // With no third level, the chain has to be declared to end at 1 for mipmapping to work.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpnessBias);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// Turns a rectangle measured upwards from the bottom into SDL's, measured down from the top. Edges
// are rounded rather than sizes, so that neighbours meet without a gap. In a target 100 high, y
// from 10 to 30 becomes top 70, height 20.
SDL_Rect fromTopLeft(const Rect& rect, Size target) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.minX());
    const int top = nearest(target.height - rect.maxY());
    return {left, top, nearest(rect.maxX()) - left, nearest(target.height - rect.minY()) - top};
}

}  // namespace

std::unique_ptr<Renderer> Renderer::open(SDL_Window* window, Size size) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* handle = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!handle) return nullptr;
    SDL_RenderSetLogicalSize(handle, static_cast<int>(size.width), static_cast<int>(size.height));
    return std::unique_ptr<Renderer>(new Renderer(handle));
}

Renderer::Renderer(SDL_Renderer* handle) : handle_(handle) {
    if (SDL_SetRenderDrawBlendMode(handle_, premultipliedBlending()) == 0) return;
    logWarning("render", "There is no OpenGL: drawing is slow, and what is translucent comes out dark");
    SDL_SetRenderDrawBlendMode(handle_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    SDL_DestroyRenderer(handle_);
}

void Renderer::present(const DrawList& list) {
    draw(list, kBlack);
    SDL_RenderPresent(handle_);
}

void Renderer::drawInto(Texture& target, const DrawList& list, Color background) {
    SDL_SetRenderTarget(handle_, target.getHandle());
    // Set after the target, because SDL swaps the scale along with the target and brings the
    // window's back at the end.
    SDL_RenderSetScale(handle_, target.getDensity(), target.getDensity());
    draw(list, background);
    SDL_SetRenderTarget(handle_, nullptr);
}

Image Renderer::read(Texture& target) {
    const Size size = target.getPixelSize();
    Image image = Image::filled(static_cast<int>(size.width), static_cast<int>(size.height), kBlack);
    SDL_SetRenderTarget(handle_, target.getHandle());
    SDL_RenderReadPixels(handle_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch());
    SDL_SetRenderTarget(handle_, nullptr);
    return image;
}

void Renderer::draw(const DrawList& list, Color background) {
    SDL_SetRenderDrawColor(handle_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(handle_);
    for (const DrawList::Batch& batch : list.getBatches()) drawBatch(batch, list.getSize());
    // Otherwise the last batch's clip would stay set after the drawing.
    SDL_RenderSetClipRect(handle_, nullptr);
}

void Renderer::drawBatch(const DrawList::Batch& batch, Size target) {
    const SDL_Rect clip = fromTopLeft(batch.clip, target);
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(handle_, batch.clip == Rect{{}, target} ? nullptr : &clip);

    // The indices follow the same pattern in every batch, so the list just grows to the largest
    // one seen. Quad 1 adds 4, 5, 6, 4, 6, 7.
    const int quads = static_cast<int>(batch.quads.size());
    for (int quad = static_cast<int>(indices_.size() / kQuadTriangles.size()); quad < quads; ++quad) {
        for (const int corner : kQuadTriangles) indices_.push_back(quad * 4 + corner);
    }
    // The vertices are handed to SDL in place, so their fields must lie as in SDL_Vertex.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(handle_, batch.texture ? batch.texture->getHandle() : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(batch.quads.data()), quads * 4, indices_.data(),
                       quads * static_cast<int>(kQuadTriangles.size()));
}

float Renderer::getPixelsPerPoint() const {
    float scale = 1;
    SDL_RenderGetScale(handle_, &scale, nullptr);
    return scale;
}

SDL_Texture* Renderer::createTexture(int width, int height, Texture::Format format, Texture::Use use) {
    SDL_Texture* texture = SDL_CreateTexture(
        handle_, format == Texture::Format::Rgba ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGRA32,
        use == Texture::Use::Picture ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        logError("render", "No texture of {}x{} pixels: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // Follows the renderer's own mode, so that textures share its fallback when premultiplied
    // blending is refused.
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(handle_, &blending);
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Made here rather than by the driver, which in software compiles shaders to make it: a third of a table's
// start-up.
bool Renderer::addHalfSize(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    if (!usesOpenGL(handle_) || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
        return false;
    // The bind aims the calls below at this texture. Below 2 pixels a side, halving would leave
    // nothing.
    if (width < 2 || height < 2 || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    // Without it, glGetTexImage could space the rows out and write past the end of `pixels`.
    const TightRows tight;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * kBytesPerTexel);
    openGLFunction<decltype(glGetTexImage)>("glGetTexImage")(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                                                             pixels.data());
    setSecondLevel(halved(pixels, width, height), width / 2, height / 2);
    SDL_GL_UnbindTexture(texture);
    return true;
}

}  // namespace kivra
