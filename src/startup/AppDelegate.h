#pragma once

#include <utility>

#include "core/CoreApplication.h"
#include "core/apps/AppRegInfo.h"
#include "engine/app/Application.h"

namespace startup {

/// The library's application object: it starts the framework, and holds it while the host is in the
/// background.
class AppDelegate final : public kivra::Application {
public:
    explicit AppDelegate(core::AppRegistry registry) : registry_(std::move(registry)) {}

    kivra::GLContextAttributes getGLContextAttributes() const override { return core::kGLContextAttributes; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// Ends the framework and every app in it, so that the next start begins afresh.
    void applicationWillTerminate() override;

private:
    core::AppRegistry registry_;
};

}  // namespace startup
