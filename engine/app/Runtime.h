#pragma once

#include <memory>

#include "engine/app/Application.h"
#include "engine/app/View.h"

namespace kivra {

/// The program running in a view, from its launch to the engine's end. There is one at a time, and the
/// thread that starts it is the main thread.
class Runtime {
public:
    /// Opens the view and launches the program. Null when either fails.
    static std::unique_ptr<Runtime> start(std::unique_ptr<Application> application, ViewOptions view);
    ~Runtime();

    /// Runs frames by the wall clock until the window is closed or the program ends the director.
    void run();
    /// Tells the program, unless it is there already.
    void setForeground(bool foreground);

private:
    explicit Runtime(std::unique_ptr<Application> application) : application_(std::move(application)) {}
    void onWindowEvent(WindowEvent event);

    std::unique_ptr<Application> application_;
    bool foreground_ = true;
    bool launched_ = false;
};

}  // namespace kivra
