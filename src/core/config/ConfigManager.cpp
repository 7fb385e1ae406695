#include "core/config/ConfigManager.h"

namespace core {

void ConfigManager::merge(const CoreConfiguration& configuration) {
    if (!configuration.mainScene.empty()) merged_.mainScene = configuration.mainScene;
    for (const SceneConfig& scene : configuration.scenes) merged_.scenes.add(scene);
    for (const AppCfg& app : configuration.apps) merged_.apps.add(app);
}

}  // namespace core
