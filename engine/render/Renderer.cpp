#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/base/Log.h"

namespace kivra {
namespace {

constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};

/// Premultiplied alpha keeps smoothed edges free of dark fringes.
SDL_BlendMode premultipliedBlending() {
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
    SDL_RenderSetClipRect(handle_, nullptr);
}

void Renderer::drawBatch(const DrawList::Batch& batch, Size target) {
    const SDL_Rect clip = fromTopLeft(batch.clip, target);
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(handle_, batch.clip == Rect{{}, target} ? nullptr : &clip);

    const int quads = static_cast<int>(batch.quads.size());
    for (int quad = static_cast<int>(indices_.size() / kQuadTriangles.size()); quad < quads; ++quad) {
        for (const int corner : kQuadTriangles) indices_.push_back(quad * 4 + corner);
    }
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
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(handle_, &blending);
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

bool Renderer::addHalfSize(SDL_Texture* texture) {
    if (!usesOpenGL(handle_) || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return false;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    // The bias holds the copy back until it has a texel for every pixel, so that it never blurs.
    constexpr float kSharpnessBias = -0.55f;
    const auto setParameter = openGLFunction<decltype(glTexParameterf)>("glTexParameterf");
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpnessBias);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    openGLFunction<void(GLenum)>("glGenerateMipmap")(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
    return true;
}

}  // namespace kivra
