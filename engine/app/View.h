#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace kivra {

class Renderer;

struct ViewOptions {
    std::string title;
    /// In points. It stays the same when the window is resized: that only scales the picture.
    Size size{640, 976};
    /// Opens no window, and needs no display.
    bool offscreen = false;
    GLContextAttributes attributes;
};

/// What the window system asks of the program.
enum class WindowEvent { Minimized, Restored, Closed };

/// The surface that the director draws on: a window, or a picture in memory. There is one at a time.
class View {
public:
    /// The longest side, in points, that a view may have.
    static constexpr float kLargestSide = 8192;

    /// Whether a view of that size can be made: whole points, at least one and at most the largest side.
    static bool canHave(Size size);
    /// Null, with a log line, when there is no display, nothing to draw with, or the size is out of reach.
    static std::unique_ptr<View> open(const ViewOptions& options);
    ~View();

    Size getFrameSize() const { return size_; }
    Renderer& getRenderer() { return *renderer_; }
    void setTitle(const std::string& title);
    /// Typing goes nowhere until the player taps a field or a page again.
    void closeKeyboard();

    /// Dispatches the window's pending input, the mouse as the finger and Escape as the back key, and hands
    /// the rest to `handler`.
    void pollEvents(const std::function<void(WindowEvent)>& handler);

private:
    View(SDL_Window* window, std::unique_ptr<Renderer> renderer, Size size);
    void dispatchInput(const SDL_Event& event) const;
    Vec2 toPoints(int x, int y) const;

    SDL_Window* window_;
    std::unique_ptr<Renderer> renderer_;
    Size size_;
};

}  // namespace kivra
