#pragma once

#include <string>

#include "core/config/CoreConfiguration.h"

namespace core {

/// All configurations merged so far. Names are found in any case, and what is found stays valid.
class ConfigManager {
public:
    /// Adds the scenes and apps that are new, and takes the main scene when one is named.
    void merge(const CoreConfiguration& configuration);

    const std::string& getMainScene() const { return merged_.mainScene; }
    const SceneConfig* getSceneConfig(const std::string& name) const { return merged_.scenes.find(name); }
    const AppCfg* getAppConfig(const std::string& name) const { return merged_.apps.find(name); }
    bool hasApps() const { return !merged_.apps.empty(); }

private:
    CoreConfiguration merged_;
};

}  // namespace core
