/*
 * Launches the program in a freshly opened view, drives its frames, and closes the services it
 * used when it goes. A Runtime is handed out only if both the view and the launch succeed. The
 * loop then polls, steps and draws until the director has ended, and minimizing or restoring the
 * window reaches the program as a change of foreground.
 */
#include "engine/app/Runtime.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/events/EventDispatcher.h"
#include "engine/web/Browser.h"

namespace kivra {

std::unique_ptr<Runtime> Runtime::start(std::unique_ptr<Application> application, ViewOptions view) {
    view.attributes = application->getGLContextAttributes();
    director().setView(View::open(view));
    if (!director().getView()) return nullptr;
    std::unique_ptr<Runtime> runtime(new Runtime(std::move(application)));
    // Kept in the object because the destructor tells only a launched program that it terminates;
    // after a failed launch the rest is still shut down.
    runtime->launched_ = runtime->application_->applicationDidFinishLaunching();
    return runtime->launched_ ? std::move(runtime) : nullptr;
}

Runtime::~Runtime() {
    if (launched_) application_->applicationWillTerminate();
    // The program goes first, while sound, director and browser are still up for its destructor to
    // use.
    application_.reset();
    audio::shutDown();
    director().reset();
    web::browser().shutDown();
}

void Runtime::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    for (Clock::time_point last = Clock::now(); !director().hasEnded();) {
        director().getView()->pollEvents([this](WindowEvent event) { onWindowEvent(event); });
        const Clock::time_point now = Clock::now();
        // The exchange yields the previous time and stores the new one: from 10.000 to 10.016 the
        // step is 0.016 seconds, sleep included.
        director().step(Seconds(now - std::exchange(last, now)).count());
        director().drawIfChanged();
        // Only the rest of the interval is slept: 5 ms of work in a 16 ms interval leaves 11 ms,
        // and a negative rest returns at once.
        std::this_thread::sleep_for(Seconds(director().getAnimationInterval()) - (Clock::now() - now));
    }
}

void Runtime::setForeground(bool foreground) {
    // The flag changes before the program is told, so a repeated event, or the same request made
    // from its callback, stops here.
    if (std::exchange(foreground_, foreground) == foreground) return;
    if (foreground) return application_->applicationWillEnterForeground();
    events().cancelTouch();
    application_->applicationDidEnterBackground();
}

void Runtime::onWindowEvent(WindowEvent event) {
    switch (event) {
        case WindowEvent::Minimized: return setForeground(false);
        case WindowEvent::Restored: return setForeground(true);
        case WindowEvent::Closed: return director().end();
    }
}

}  // namespace kivra
