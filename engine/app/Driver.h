#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/Runtime.h"

namespace kivra {

/// What a host gives to start the engine.
struct Launch {
    std::string resourceFolder;
    std::string writableFolder;
    ViewOptions view;
};

/// How a host drives the engine, from a start to its stop.
///
/// The thread that starts the engine is its main thread until the stop, and every call but a message must
/// come from there: one from another thread is refused with a logged error and has no effect.
///
/// The engine calls out to the host (a message), and the host may call back in from there. That is safe: a
/// frame asked for inside a call is refused, and a stop waits until the outermost call has returned.
class Driver {
public:
    using ApplicationFactory = std::unique_ptr<Application> (*)();

    /// Creates the program and launches it. False, and nothing changes, when an engine runs already, the
    /// folder holds nothing to read, the view cannot have that size, or the program will not launch.
    bool start(const Launch& launch, ApplicationFactory createApplication);
    void stop();
    /// Runs frames by the wall clock until the window is closed or the program ends the engine.
    void run();
    /// One frame of game time.
    void step(float seconds);
    void setForeground(bool foreground);
    /// Runs a touch or a key.
    void input(const std::function<void()>& event);

    /// Whether the calling thread may look at the running engine. A thread other than the main thread
    /// hears no, and the refusal of `entry` is logged.
    bool admits(const char* entry) const;

private:
    /// Whether a call of the host's is running on the main thread.
    bool isBusy() const { return depth_ > 0; }
    bool mayStart(const Launch& launch) const;
    void inside(const std::function<void()>& body);
    void tearDown();
    void refuseInside(const char* entry);

    std::unique_ptr<Runtime> runtime_;
    std::atomic<std::thread::id> mainThread_;
    int depth_ = 0;
    bool stopAsked_ = false;
    bool refusalLogged_ = false;
};

/// The process's driver. It always exists.
Driver& driver();

}  // namespace kivra
