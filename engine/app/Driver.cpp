#include "engine/app/Driver.h"

#include <unistd.h>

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
        logError(kLogTag, "There are no resources to read in '{}'; the engine does not start",
                 launch.resourceFolder);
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

void Driver::input(std::function<void()> event) {
    if (!admits("input")) return;
    if (isBusy()) return deferred_.push_back(std::move(event));
    inside(event);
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

void Driver::hostCall(const std::function<void()>& body) {
    if (isMainThread()) return inside(body);
    body();
}

void Driver::inside(const std::function<void()>& body) {
    ++depth_;
    body();
    --depth_;
    if (!isBusy()) settle();
}

/// Carries out, in order, what the host asked for from inside the call that has just returned.
void Driver::settle() {
    while (!stopAsked_ && runtime_ && !deferred_.empty()) {
        const std::function<void()> next = std::move(deferred_.front());
        deferred_.erase(deferred_.begin());
        ++depth_;
        next();
        --depth_;
    }
    deferred_.clear();
    if (std::exchange(stopAsked_, false)) tearDown();
}

void Driver::tearDown() {
    ++depth_;  // what the program says as it ends may not start anything new
    runtime_.reset();
    --depth_;
    deferred_.clear();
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
