#include "engine/app/Driver.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace kivra {
namespace {

constexpr char kLogTag[] = "engine";

/// A folder that the engine can list and read.
bool isReadableFolder(const std::string& folder) {
    if (folder.empty() || folder.find('\0') != std::string::npos) return false;
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), R_OK | X_OK) == 0;
}

}  // namespace

bool Driver::start(const Launch& launch, ApplicationFactory createApplication) {
    std::thread::id owner;
    if (!mainThread_.compare_exchange_strong(owner, std::this_thread::get_id())) {
        // A second start on the main thread changes nothing.
        if (owner != std::this_thread::get_id())
            logError(kLogTag, "The engine runs on another thread; start refused");
        return false;
    }
    if (!mayStart(launch)) {
        mainThread_ = std::thread::id{};
        return false;
    }
    files::setResourceFolder(launch.resourceFolder);
    files::setWritableFolder(launch.writableFolder);
    inside([&] { runtime_ = Runtime::start(createApplication(), launch.view); });
    if (!runtime_) mainThread_ = std::thread::id{};
    return runtime_ != nullptr;
}

bool Driver::mayStart(const Launch& launch) const {
    if (!isReadableFolder(launch.resourceFolder)) {
        std::string shown = launch.resourceFolder;
        std::ranges::replace(shown, '\0', '?');
        logError(kLogTag, "There are no resources to read in '{}'; the engine does not start", shown);
        return false;
    }
    if (!View::canHave(launch.view.size)) {
        logError(kLogTag, "A view cannot be {} by {} points; the engine does not start",
                 launch.view.size.width, launch.view.size.height);
        return false;
    }
    return true;
}

void Driver::stop() {
    if (!admits("stop")) return;
    if (!isBusy()) return tearDown();
    // The call that is running still needs the engine: it ends once that call returns.
    stopAsked_ = true;
    director().end();
}

void Driver::run() {
    if (!admits("run")) return;
    if (isBusy()) return refuseInside("run");
    inside([this] { runtime_->run(); });
}

void Driver::step(float seconds) {
    if (!admits("step")) return;
    if (isBusy()) return refuseInside("step");
    inside([seconds] { director().step(seconds); });
}

void Driver::setForeground(bool foreground) {
    input([this, foreground] {
        if (!director().hasEnded()) runtime_->setForeground(foreground);
    });
}

void Driver::input(const std::function<void()>& event) {
    if (admits("input")) inside(event);
}

bool Driver::admits(const char* entry) const {
    const std::thread::id main = mainThread_.load();
    if (main == std::this_thread::get_id()) return runtime_ != nullptr;
    if (main != std::thread::id{}) {
        logError(kLogTag,
                 "Engine.{} was called on a thread other than the one that started the engine, and ignored",
                 entry);
    }
    return false;
}

void Driver::inside(const std::function<void()>& body) {
    ++depth_;
    body();
    --depth_;
    // The stop that the host asked for inside the call.
    if (!isBusy() && std::exchange(stopAsked_, false)) tearDown();
}

void Driver::tearDown() {
    ++depth_;  // what the program says as it ends may not start anything new
    runtime_.reset();
    --depth_;
    stopAsked_ = refusalLogged_ = false;
    mainThread_ = std::thread::id{};
}

void Driver::refuseInside(const char* entry) {
    if (std::exchange(refusalLogged_, true)) return;
    logError(kLogTag,
             "Engine.{} was called from inside a call of the engine's, and refused: frames never nest",
             entry);
}

Driver& driver() {
    // Never destroyed: the process may end on another thread while a frame runs.
    static auto& instance = *new Driver;
    return instance;
}

}  // namespace kivra
