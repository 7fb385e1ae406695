#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/apps/AppNode.h"

namespace core {

/// The apps that are alive, found by id or by name in any case.
class AppPool {
public:
    /// Returns false to end the walk.
    using Visitor = std::function<bool(AppNode&)>;

    /// Refuses a node whose id or name is taken.
    bool addApp(AppNodePtr node);
    AppNodePtr findApp(int id) const;
    AppNodePtr findApp(const std::string& name) const;
    bool removeApp(int id);
    bool removeApp(const std::string& name);
    /// Newest first, so that the services outlive the apps that use them.
    void removeAllApps();

    /// In creation order.
    void forEach(const Visitor& visit) const;
    void forEachOverlay(const Visitor& visit) const;

private:
    static std::string ConvertAppName(const std::string& name);

    std::map<int, AppNodePtr> byId_;
    std::map<std::string, int> idByName_;
};

}  // namespace core
