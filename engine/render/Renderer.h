#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Window;

namespace kivra {

/// Turns draw lists into pixels, in a window or in a texture.
class Renderer {
public:
    /// The picture is `size` points large, and is scaled to fit the window. Null when SDL cannot draw there.
    static std::unique_ptr<Renderer> open(SDL_Window* window, Size size);
    ~Renderer();

    /// Draws over black, and shows the result.
    void present(const DrawList& list);
    /// Draws over `background`.
    void drawInto(Texture& target, const DrawList& list, Color background);
    Image read(Texture& target);

    /// The window's pixels for each point.
    float getPixelsPerPoint() const;
    SDL_Renderer* getHandle() const { return handle_; }

    /// A texture that blends as premultiplied alpha and is smoothed; null when SDL refuses.
    SDL_Texture* createTexture(int width, int height, Texture::Format format, Texture::Use use);
    /// Gives the texture a half-size copy to be drawn from at small scales; false where that cannot be done.
    bool addHalfSize(SDL_Texture* texture);

private:
    explicit Renderer(SDL_Renderer* handle);
    void draw(const DrawList& list, Color background);
    void drawBatch(const DrawList::Batch& batch, Size target);

    SDL_Renderer* handle_;
    std::vector<int> indices_;
};

}  // namespace kivra
