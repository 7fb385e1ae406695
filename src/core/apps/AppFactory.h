#pragma once

#include <map>
#include <memory>
#include <string>

#include "contract/IApp.h"
#include "core/apps/AppRegInfo.h"

namespace core {

/// Makes apps by name. Unlike everywhere else in the framework, the name's case counts.
class AppFactory {
public:
    struct Instance {
        std::unique_ptr<IApp> app;
        std::string type;
    };

    /// Refuses an empty name, an empty factory and a name that is taken.
    bool registerApp(const std::string& name, const std::string& type, const AppCreator& factory);
    bool isRegistered(const std::string& name) const { return apps_.contains(name); }
    /// The app is null when the name is unknown or its factory fails.
    Instance createAppInstance(const std::string& name) const;

private:
    std::map<std::string, AppRegInfo> apps_;
};

}  // namespace core
