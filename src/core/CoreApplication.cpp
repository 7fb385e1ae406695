/*
 * Starts the framework when the engine has launched, and passes background and foreground changes
 * on to it.
 */
#include "core/CoreApplication.h"

#include "core/Core.h"
#include "core/CoreImpl.h"
#include "engine/app/Director.h"

namespace core {

kivra::ViewOptions CoreApplication::getViewOptions() const {
    kivra::ViewOptions options{.title = "Core Framework", .attributes = getGLContextAttributes()};
    if (screenSize_ != kivra::Size{}) options.size = screenSize_;
    return options;
}

bool CoreApplication::applicationDidFinishLaunching() {
    kivra::Director& director = kivra::director();
    if (!director.getView()) director.setView(kivra::View::open(getViewOptions()));
    if (!director.getView()) return false;
    director.setAnimationInterval(kivra::kFrameSeconds);

    CoreImpl& framework = CoreImpl::instance();
    framework.init();
    if (onLaunched_) onLaunched_();
    // Without a main scene the launch still succeeds, and no scene is run here.
    if (CoreScene* scene = framework.getScene()) director.runScene(scene);
    return true;
}

void CoreApplication::applicationDidEnterBackground() {
    // No frame follows once the animation stops, so the framework pumps its own queue to tell the
    // apps.
    kivra::director().stopAnimation();
    core::applicationDidEnterBackground();
}

void CoreApplication::applicationWillEnterForeground() {
    kivra::director().startAnimation();
    core::applicationWillEnterForeground();
}

}  // namespace core
