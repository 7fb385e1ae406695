#include <SDL2/SDL.h>

#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class Window : public testing::Test {
protected:
    void post(SDL_Event event) {
        SDL_PushEvent(&event);
        director().getView()->pollEvents([this](WindowEvent heard) { windowEvents.push_back(heard); });
    }
    void postButton(Uint8 state, int x, int y) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        post({.button{
            .type = type, .windowID = id, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
    }
    void postWindowEvent(Uint8 event) {
        post({.window{.type = SDL_WINDOWEVENT, .windowID = id, .event = event}});
    }

    test::Stage stage{{200, 100}};
    SDL_Window* window = SDL_RenderGetWindow(director().getView()->getRenderer().getHandle());
    Uint32 id = SDL_GetWindowID(window);
    std::vector<WindowEvent> windowEvents;
};

TEST_F(Window, TheMouseIsTheFingerInPointsHoweverTheWindowIsResized) {
    std::vector<Vec2> path;
    const auto note = [&](const Touch& touch) {
        path.push_back(touch.location);
        return TouchClaim::Swallow;
    };
    const Connection listener = events().onTouch(1, {note, note, note});

    postButton(SDL_PRESSED, 20, 10);
    post({.motion{.type = SDL_MOUSEMOTION, .windowID = id, .state = SDL_BUTTON_LMASK, .x = 30, .y = 10}});
    SDL_SetWindowSize(window, 400, 300);
    postButton(SDL_RELEASED, 60, 90);

    EXPECT_THAT(path, ElementsAre(Vec2{20, 90}, Vec2{30, 90}, Vec2{30, 80}));
    EXPECT_EQ(director().getVisibleSize(), (Size{200, 100}));
    EXPECT_EQ(director().capture().width, 200);
}

TEST_F(Window, EscapeIsTheBackKeyWhenItIsReleased) {
    std::vector<KeyCode> keys;
    const Connection listener = events().onKey(1, [&](KeyEvent& key) { keys.push_back(key.code); });
    post({.key{.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym{.sym = SDLK_ESCAPE}}});
    EXPECT_THAT(keys, ElementsAre());
    post({.key{.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym{.sym = SDLK_ESCAPE}}});
    EXPECT_THAT(keys, ElementsAre(KeyCode::Back));
}

TEST_F(Window, MinimisingIsReportedAndAnUncoveredWindowIsRedrawn) {
    postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    postWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(windowEvents, ElementsAre(WindowEvent::Minimized, WindowEvent::Restored));

    director().drawIfChanged();
    postWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(director().drawIfChanged());
}

TEST_F(Window, NothingRunsOrIsDrawnInTheBackground) {
    bool ran = false;
    scheduler().runOnMainThread([&] { ran = true; });
    director().stopAnimation();
    stage.runFrames();
    EXPECT_FALSE(ran || director().drawIfChanged());

    director().startAnimation();
    stage.runFrames();
    EXPECT_TRUE(ran && director().drawIfChanged());
}

}  // namespace
}  // namespace kivra
