#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/apps/AppNode.h"
#include "core/ui/SceneManager.h"

namespace core {

/// Turns the configured scenes into engine scenes, fits them to the screen, and knows which app's view sits
/// in which layout. It asks the dialog service for the loading screen and the rotation dialog.
class ViewManager {
public:
    explicit ViewManager(CoreImpl& framework);

    /// Builds the scenes that are new.
    void mergeConfig(const CacheMap<SceneConfig>& scenes);
    /// The scene, fitted to the screen; null when there is none.
    CoreScene* prepareScene(const std::string& name);
    /// False when the scene is unknown, or current already.
    bool runScene(const std::string& name);

    SceneManager& scenes() { return scenes_; }
    CoreScene* getScene(const std::string& name) const { return scenes_.getScene(name); }
    bool isSceneExist(const std::string& name) const { return getScene(name) != nullptr; }
    CoreScene* getCurrentScene() const { return scenes_.getCurrentScene(); }
    std::string getCurrentSceneName() const;

    /// Moves the app's view into the layout that the scene gives it (`CoreScene::getLayoutForApp`), pausing
    /// the app that it displaces. An app that has no view to
    /// give falls to the state None.
    bool addAppView(const AppNodePtr& app, const std::string& sceneName, const std::string& layoutName);
    /// The loading screen stands for every app's preview.
    void addAppPreview(const std::string& sceneName);
    /// Notes where a newly launched app will be shown.
    void setAppLayout(const AppNode& app, AppLayout& layout) { setAppView(app.id(), layout, nullptr); }
    /// Records the app's view in that layout. The layout knows its scene.
    void setAppView(int appId, AppLayout& layout, kivra::Node* view) { placements_[appId] = {&layout, view}; }
    /// Takes the views of an app that is ending off the stage, and ends their actions and timers.
    void discardAppViews(const AppNode& app);
    void addNodeToAppOverlay(kivra::Node* node, const std::string& appName);
    void removeNodeFromAppOverlay(kivra::Node* node, const std::string& appName);

    // Each sends its request to the dialog service only when the mark changes.

    void showLoadingScreen();
    void hideLoadingScreen();
    void showRotationDialog();
    void hideRotationDialog();
    /// Shows the rotation dialog when the current scene cannot be shown as the device is held.
    void checkCurrentSceneSupportOrientation();
    /// This build has no window for its log.
    void showLogsWindow() {}
    void closeLogsWindow() {}

    void onScreenSizeChanged();
    static kivra::Size getVisibleScreenSize();
    Orientation getCurrentOrientation() const { return orientation_; }
    /// False when the device is held as before.
    bool setCurrentOrientation(Orientation orientation) {
        return std::exchange(orientation_, orientation) != orientation;
    }

private:
    struct Placement {
        kivra_ptr<AppLayout> layout;
        kivra_ptr<kivra::Node> view;  ///< Null until the app is ready.
    };

    static Orientation determineCurrentOrientation();
    void initScene(const SceneConfig& config);
    void updateSceneSize(CoreScene& scene);
    void rebuildLayouts(CoreScene& scene);
    bool checkSceneSupportOrientation(const CoreScene& scene) const;
    void setShowRotationDialog(bool show);
    void requestDialog(const char* type, bool& shown, bool show);

    Placement findAppView(int appId) const;
    AppLayout* findAppLayout(const std::string& appName) const;
    bool hostAppView(AppNode& app, CoreScene& scene, AppLayout& layout);
    void removeAppView(const AppNode& app);
    void removeAppView(const AppLayout& layout);
    void setAppNone(AppNode& app);

    CoreImpl& framework_;
    SceneManager scenes_;
    std::map<int, Placement> placements_;
    bool loadingScreenShown_ = false;
    bool rotationDialogShown_ = false;
    Orientation orientation_ = determineCurrentOrientation();
};

}  // namespace core
