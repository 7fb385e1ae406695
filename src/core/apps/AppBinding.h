#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "contract/StringMap.h"

namespace core {

/// An app and the layout in which a scene shows it.
struct AppLaunchData {
    std::string appName;
    std::string layoutName;
    common::StringMap properties;
};

/// A switch to a scene: the apps that the scene shows, and how far they have come.
struct AppBinding {
    enum class Status { New = 0, Loading = 1, Running = 2 };

    /// By the exact name.
    const AppLaunchData* findApp(const std::string& appName) const;

    std::vector<AppLaunchData> apps;
    /// Those of the apps that the binding has to create, and closes again when it is cancelled.
    std::vector<AppLaunchData> appsToLaunch;
    std::string sceneName;
    Status status = Status::New;
    bool keepInHistory = true;
};

using AppBindingPtr = std::shared_ptr<AppBinding>;

/// Where each binding stands: waiting for its apps, current, or left and kept for going back.
class BindingList {
public:
    static constexpr std::size_t kHistoryLength = 5;

    /// A scene has at most one pending binding; a second is ignored.
    void addBindingToPending(const AppBindingPtr& binding);
    void removeBindingFromPending(const AppBindingPtr& binding);
    bool isPending(const AppBindingPtr& binding) const;
    const std::vector<AppBindingPtr>& pending() const { return pending_; }

    /// The binding that was current goes into the history; entering the main scene empties that instead.
    void setCurrentBinding(const AppBindingPtr& binding, bool isMainScene);
    const AppBindingPtr& current() const { return current_; }
    /// Takes the newest binding out of the history, and keeps the current one from entering it. Null when
    /// the history is empty.
    AppBindingPtr takePrevious();

    AppBindingPtr findPendingBindingByApp(const std::string& appName) const;
    AppBindingPtr findPendingBindingByScene(const std::string& sceneName) const;
    /// A pending binding, or else the current one.
    AppBindingPtr findActiveBindingByApp(const std::string& appName) const;
    AppBindingPtr findActiveBindingByScene(const std::string& sceneName) const;

private:
    void addBindingToHistory(const AppBindingPtr& binding);

    std::vector<AppBindingPtr> pending_;
    std::deque<AppBindingPtr> history_;
    AppBindingPtr current_;
};

}  // namespace core
