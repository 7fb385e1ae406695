// The view manager's first half: scenes, the screen and the system dialogs. Apps' views are placed in
// ViewManagerApps.cpp.

#include "core/ui/ViewManager.h"

#include <utility>
#include <vector>

#include "contract/Assertion.h"
#include "contract/DialogMessages.h"
#include "contract/DialogNames.h"
#include "core/CoreImpl.h"
#include "engine/app/Director.h"

namespace core {
namespace {

// Serves both the create and the close request, which share the dialogType field.
template <class Request>
Request dialogRequest(const char* type) {
    Request request;
    request.dialogType = type;
    return request;
}

}  // namespace

ViewManager::ViewManager(CoreImpl& framework) : framework_(framework), scenes_(framework) {}

void ViewManager::mergeConfig(const CacheMap<SceneConfig>& scenes) {
    for (const SceneConfig& scene : scenes) initScene(scene);
}

void ViewManager::initScene(const SceneConfig& config) {
    // createScene gives null for a taken name, so a scene that is merged again keeps its entrance
    // and layouts.
    CoreScene* scene = config.name.empty() ? nullptr : scenes_.createScene(config.name);
    if (!scene) return;
    scene->setEntrance({config.transitionName, config.transitionDuration});

    // A scene that cannot be shown as the device is held is built for the screen turned.
    const bool turned = !checkSceneSupportOrientation(*scene);
    // On a 600 by 1000 screen held upright, a scene for landscape only gets the opposite
    // orientation and a size of 1000 by 600 while its layouts are built.
    const kivra::Size screen = getVisibleScreenSize();
    scene->setOrientation(turned ? oppositeOrientation(orientation_) : orientation_);
    scene->setContentSize(turned ? kivra::Size{screen.height, screen.width} : screen);
    scene->initLayouts(config);
    // The size ends as that of the real screen, so updateSceneSize sees no resize until the screen
    // itself changes.
    scene->setContentSize(screen);
}

CoreScene* ViewManager::prepareScene(const std::string& name) {
    CoreScene* scene = getScene(name);
    if (scene) updateSceneSize(*scene);
    return scene;
}

bool ViewManager::runScene(const std::string& name) {
    if (!scenes_.runScene(name)) return false;
    // This follows the switch, because updateSceneSize sets the rotation dialog only for the scene
    // that is current.
    updateSceneSize(*getCurrentScene());
    return true;
}

std::string ViewManager::getCurrentSceneName() const {
    return getCurrentScene() ? getCurrentScene()->getName() : std::string();
}

void ViewManager::onScreenSizeChanged() {
    // The orientation comes first, since updateSceneSize checks the scene against orientation_.
    // Scenes that are not current are fitted later, by prepareScene or runScene.
    setCurrentOrientation(determineCurrentOrientation());
    if (CoreScene* scene = getCurrentScene()) updateSceneSize(*scene);
}

kivra::Size ViewManager::getVisibleScreenSize() {
    return kivra::director().getVisibleSize();
}

Orientation ViewManager::determineCurrentOrientation() {
    const kivra::Size screen = getVisibleScreenSize();
    // A square screen counts as portrait, and a wide one is LandscapeLeft whichever way the device
    // was turned.
    return screen.width > screen.height ? Orientation::LandscapeLeft : Orientation::Portrait;
}

// Fits the scene to the screen and then tells those who depend on it. In an orientation that the
// scene does not support, the size still follows the screen, but the orientation and layouts stay
// as they were and the rotation dialog is asked for if the scene is current.
void ViewManager::updateSceneSize(CoreScene& scene) {
    const bool resized = scene.getContentSize() != getVisibleScreenSize();
    if (resized) scene.setContentSize(getVisibleScreenSize());

    const bool supported = checkSceneSupportOrientation(scene);
    bool turned = false;
    if (resized && supported) {
        turned = scene.setOrientation(orientation_);
        if (scene.isLayoutsUpdateNeeded()) rebuildLayouts(scene);
    }
    if (&scene == getCurrentScene()) setShowRotationDialog(!supported);
    // Apps hear of the turn only after the layouts are rebuilt and their views are back in place.
    if (turned) framework_.appManager().onSceneOrientationChanged(scene);
    if (resized) {
        scenes_.onSceneSizeChanged(scene);
        // This must come after the rebuild, because the dialog is put on the main or first layout
        // that the scene has by then.
        framework_.dialogManager().onSceneSizeChanged(scene);
    }
}

// Replaces the scene's layouts and puts the apps back by layout name. It works in three passes, as
// the old layouts have to be read and emptied before initLayouts.
void ViewManager::rebuildLayouts(CoreScene& scene) {
    const SceneConfig* config = framework_.config().getSceneConfig(scene.getName());
    if (!common::verify(config)) return;

    std::vector<std::pair<AppNodePtr, std::string>> hosted;
    for (const AppLayout* layout : scene.getLayouts()) {
        const auto& view = layout->getAppView();
        // The name is copied, because the layout it comes from is about to be replaced.
        if (view) hosted.emplace_back(framework_.getAppNode(view->appId), layout->getName());
    }
    // This also erases each app's placement, so addAppView below does not take the app for one
    // that is still hosted.
    for (const auto& [app, layoutName] : hosted) removeAppView(*app);
    scene.initLayouts(*config);
    for (const auto& [app, layoutName] : hosted) {
        // An app that finds no place in the new layouts is paused.
        addAppView(app, scene.getName(), layoutName) ? app->resume() : app->pause();
    }
}

// The scene's own setting and that of each app in it must allow the orientation, so a single app
// can rule it out. A scene without a config sets no limit, and neither does an app without one.
bool ViewManager::checkSceneSupportOrientation(const CoreScene& scene) const {
    const ConfigManager& config = framework_.config();
    const SceneConfig* sceneConfig = config.getSceneConfig(scene.getName());
    bool supported = !sceneConfig || isSupportOrientation(sceneConfig->supportedOrientation, orientation_);
    scene.forEachApp(framework_.appPool(), [&](const AppNode& node) {
        const AppCfg* app = config.getAppConfig(node.name());
        if (common::verify(app) && !isSupportOrientation(app->supportedOrientation, orientation_)) {
            supported = false;
        }
    });
    return supported;
}

void ViewManager::checkCurrentSceneSupportOrientation() {
    if (const CoreScene* scene = getCurrentScene())
        setShowRotationDialog(!checkSceneSupportOrientation(*scene));
}

void ViewManager::showLoadingScreen() {
    requestDialog(ui_factory_app::dialog_type::kLoading, loadingScreenShown_, true);
}

void ViewManager::hideLoadingScreen() {
    requestDialog(ui_factory_app::dialog_type::kLoading, loadingScreenShown_, false);
}

void ViewManager::showRotationDialog() {
    requestDialog(ui_factory_app::dialog_type::kRotation, rotationDialogShown_, true);
}

void ViewManager::hideRotationDialog() {
    requestDialog(ui_factory_app::dialog_type::kRotation, rotationDialogShown_, false);
}

void ViewManager::setShowRotationDialog(bool show) {
    show ? showRotationDialog() : hideRotationDialog();
}

// Both dialogs go through here, each with its own mark. The mark records what was last asked for,
// not whether the dialog is on screen.
void ViewManager::requestDialog(const char* type, bool& shown, bool show) {
    using ui_factory_app::CloseDialogRequest;
    using ui_factory_app::CreateDialogRequest;
    // The new value is stored and compared with the old one in one step: two calls to show in a
    // row send one request, and a single hide then closes the dialog.
    if (std::exchange(shown, show) == show) return;
    if (show) {
        framework_.publish<CreateDialogRequest>(dialogRequest<CreateDialogRequest>(type));
    } else {
        framework_.publish<CloseDialogRequest>(dialogRequest<CloseDialogRequest>(type));
    }
}

}  // namespace core
