// The framework's own application object, for a program that brings none: it opens the view, starts the
// framework and shows its main scene. The library's host brings its own (startup::AppDelegate), so in this
// build only `initCore` with a screen size makes one.
#pragma once

#include <functional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/View.h"

namespace core {

/// The buffers that the framework's scenes draw with.
inline constexpr kivra::GLContextAttributes kGLContextAttributes{
    .redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};

class CoreApplication final : public kivra::Application {
public:
    /// A zero `screenSize` leaves the view its usual size. `onLaunched` runs once the framework is up, before
    /// its scene goes on stage; it may be empty.
    CoreApplication(kivra::Size screenSize, std::function<void()> onLaunched)
        : screenSize_(screenSize), onLaunched_(std::move(onLaunched)) {}

    /// The view that the framework asks for: "Core Framework", of the given size.
    kivra::ViewOptions getViewOptions() const;

    kivra::GLContextAttributes getGLContextAttributes() const override { return kGLContextAttributes; }
    /// Opens the view when the director has none. False when that fails.
    bool applicationDidFinishLaunching() override;
    /// These leave the sound alone.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    kivra::Size screenSize_;
    std::function<void()> onLaunched_;
};

}  // namespace core
