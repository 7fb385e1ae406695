/*
 * Opens the SDL window that the renderer draws on and turns SDL's events into the engine's
 * touches, keys and window events. Opening runs in stages, video, window, renderer, and a failure
 * undoes the stages already passed; the destructor undoes them for a view that was opened. Polling
 * empties SDL's queue, giving window events to the caller's handler and input to the event
 * dispatcher, with positions converted to points that count upwards.
 */
#include "engine/app/View.h"

#include <SDL.h>

#include <cmath>
#include <optional>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace kivra {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

bool startVideo(bool offscreen) {
    // The signals belong to the host's virtual machine.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that gives the window focus also arrives as a click, so it counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screen saver off by default while video runs.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself SDL would fall back to a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? kOffscreenDriver : "x11,wayland",
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // SDL counts these starts, so each success needs one SDL_QuitSubSystem: from the failure path
    // of open, or from the destructor.
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The attributes must be set before SDL_CreateWindow, which reads them to choose the window's
// pixel format. The casts lose nothing, since open has let only whole sizes through. Null when SDL
// fails.
SDL_Window* createWindow(const ViewOptions& options) {
    const GLContextAttributes& bits = options.attributes;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencilBits);
    return SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(options.size.width), static_cast<int>(options.size.height),
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::optional<WindowEvent> windowEventOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowEvent::Closed;
    if (event.type != SDL_WINDOWEVENT) return {};
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return WindowEvent::Minimized;
    // A minimized window may come back maximized, so both mean that it is visible again. If it was
    // never minimized, Runtime::setForeground ignores the event.
    if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        return WindowEvent::Restored;
    }
    return {};
}

// Escape acts on release and so gives one Back however long it is held. Backspace and Enter act on
// the press, which SDL repeats while the key is down. Typed characters come separately, as
// SDL_TEXTINPUT.
void dispatchKeyboard(const SDL_KeyboardEvent& key) {
    const bool pressed = key.state == SDL_PRESSED;
    if (key.keysym.sym == SDLK_ESCAPE && !pressed) events().dispatchKey(KeyCode::Back);
    if (key.keysym.sym == SDLK_BACKSPACE && pressed) events().dispatchKey(KeyCode::Backspace);
    if (key.keysym.sym == SDLK_RETURN && pressed) events().dispatchKey(KeyCode::Enter);
}

}  // namespace

// 640 and 8192 pass; 0, 640.5 and 8193 do not. NaN fails the first comparison, so it is refused
// too.
bool View::canHave(Size size) {
    const auto fits = [](float side) {
        return side >= 1 && side <= kLargestSide && side == std::floor(side);
    };
    return fits(size.width) && fits(size.height);
}

std::unique_ptr<View> View::open(const ViewOptions& options) {
    if (!canHave(options.size)) {
        logError("view", "A view cannot be {} by {} points", options.size.width, options.size.height);
        return nullptr;
    }
    if (!startVideo(options.offscreen)) {
        logError("view", "There is no display: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = createWindow(options);
    // The renderer is null when either the window or the renderer failed, so both cases share the
    // cleanup below. On success the view takes over the window and the started video subsystem.
    if (auto renderer = window ? Renderer::open(window, options.size) : nullptr) {
        return std::unique_ptr<View>(new View(window, std::move(renderer), options.size));
    }
    logError("view", "The view cannot be opened: {}", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

View::View(SDL_Window* window, std::unique_ptr<Renderer> renderer, Size size)
    : window_(window), renderer_(std::move(renderer)), size_(size) {}

// Glyphs and textures go before the renderer, and the renderer before the window it was opened on.
// The explicit reset is needed: left to member destruction, the renderer would outlive the window.
View::~View() {
    glyphAtlas().clear();
    Texture::releaseAll();
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void View::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void View::closeKeyboard() {
    if (ui::Widget* typedInto = ui::Widget::getFocusedWidget()) typedInto->setFocused(false);
}

void View::pollEvents(const std::function<void(WindowEvent)>& handler) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Frames are drawn only if something changed, and a window that was resized or uncovered
        // needs its picture again though the scene is the same.
        if (event.type == SDL_WINDOWEVENT) director().requestRedraw();
        if (const auto windowEvent = windowEventOf(event)) handler(*windowEvent);
        dispatchInput(event);
    }
}

// The left button stands in for a single finger: press, drag and release become Began, Moved and
// Ended. Other buttons, and motion without the left button held, produce no touch.
void View::dispatchInput(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return events().dispatchTouch(
                event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                toPoints(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return events().dispatchTouch(TouchPhase::Moved, toPoints(event.motion.x, event.motion.y));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return dispatchKeyboard(event.key);
        case SDL_TEXTINPUT: return events().dispatchKey(KeyCode::Text, event.text.text);
        default: return;
    }
}

/// SDL has undone the window's scale already.
Vec2 View::toPoints(int x, int y) const {
    // SDL counts y down from the top edge, the engine up from the bottom: in a view 976 points
    // high, y = 76 becomes 900.
    return {static_cast<float>(x), size_.height - static_cast<float>(y)};
}

}  // namespace kivra
