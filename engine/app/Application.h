// The program's side of the engine's life cycle.
#pragma once

#include <memory>

namespace kivra {

/// The least number of bits that the view's buffers must have.
struct GLContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

/// The program subclasses this once. Every call arrives on the main thread.
class Application {
public:
    virtual ~Application() = default;

    /// Asked first, before a view is opened.
    virtual GLContextAttributes getGLContextAttributes() const { return {}; }
    /// Called once; false means that the program cannot run.
    virtual bool applicationDidFinishLaunching() = 0;
    /// These two alternate.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The last call, when the host stops the engine after a successful launch. The view is still there.
    virtual void applicationWillTerminate() {}
};

/// The start hook. The program defines it, and the platform's entry point calls it.
std::unique_ptr<Application> createApplication();

}  // namespace kivra
