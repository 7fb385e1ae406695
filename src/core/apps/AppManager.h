#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/apps/AppBinding.h"
#include "core/apps/AppFactory.h"
#include "core/apps/AppNode.h"

namespace core {

class CoreScene;

/// Creates and closes apps, and switches scenes.
///
/// A switch is a binding. It creates the apps that the scene's layouts name and waits until each has
/// reported that it is at least loading; only then is the scene entered. When an app cannot be created or
/// disappears, the binding is cancelled and closes the apps that it created.
class AppManager {
public:
    explicit AppManager(CoreImpl& framework) : framework_(framework) {}

    /// Each launch gives null on failure. An app that runs already is given the properties and returned.
    AppNodePtr launchService(const std::string& name, const common::StringMap& properties);
    /// Runs the app's default scene with the app in it.
    AppNodePtr launchApp(const std::string& name, const common::StringMap& properties);
    /// Creates the app for one layout. Empty properties stand for its configured ones.
    AppNodePtr launchApp(const std::string& name, const common::StringMap& properties,
                         const std::string& sceneName, const std::string& layoutName);
    /// Stops the app and deletes it. False when it does not run.
    bool closeApp(const std::string& name);

    /// False when there is no such scene.
    bool runScene(const std::string& sceneName);
    /// Runs the scene from the framework's queue, after those that were requested before.
    void requestScene(const std::string& sceneName);
    void runMainScene();
    void runPreviousScene();

    void onAppStateChanged(int appId, AppState state);
    void onScreenSizeChanged();
    /// Launches the apps that only the scene's new layouts name.
    void onSceneOrientationChanged(const CoreScene& scene);

private:
    using Entries = std::vector<AppLaunchData>;

    AppNodePtr findAndSetProperties(const std::string& name, const common::StringMap& properties);
    AppNodePtr createInLayout(const AppCfg& app, const std::string& name, const common::StringMap& properties,
                              const std::string& sceneName, const std::string& layoutName);
    AppNodePtr addAppInstance(AppFactory::Instance instance, const std::string& name,
                              const AppViewConfig& viewConfig, const common::StringMap& properties,
                              AppType type);
    AppViewConfig fullScreen(AppViewConfig viewConfig) const;

    Entries getAppsToLaunchForScene(const CoreScene& scene) const;
    void queueRequestedScene();
    void launchBinding(Entries apps, const std::string& sceneName);
    void launchBinding(AppBindingPtr binding);
    void initBinding(AppBinding& binding) const;
    /// Whether every app that the binding would launch is configured and can be made.
    bool canLaunchAll(const AppBinding& binding) const;
    void updateBinding(AppBindingPtr binding);
    void updatePendingBindings();
    AppState leastState(const AppBinding& binding) const;
    void onApplicationViewReady(const AppNode& node);
    void onBindingLoading(const AppBindingPtr& binding);
    void onBindingRunning(const AppBindingPtr& binding);
    void cancelBinding(const AppBindingPtr& binding);
    void setCurrentBinding(const AppBindingPtr& binding);
    void changeScene(const std::string& sceneName);

    CoreImpl& framework_;
    int nextAppId_ = 1;
    BindingList bindings_;
    std::deque<std::string> requestedScenes_;
};

}  // namespace core
