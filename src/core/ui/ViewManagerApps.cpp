// The view manager's second half: which app's view sits in which layout.

#include "contract/Assertion.h"
#include "core/CoreImpl.h"
#include "core/ui/ViewManager.h"

namespace core {

using common::verify;

// Checks everything before anything is moved, so a failed check leaves the app where it was. After
// that the app leaves its old layout, takes on the new view config and is hosted; if hosting fails
// it loses its placement too.
bool ViewManager::addAppView(const AppNodePtr& app, const std::string& sceneName,
                             const std::string& layoutName) {
    if (!verify(app)) return false;
    if (!verify(isReady(app->getState()))) return false;
    CoreScene* scene = getScene(sceneName);
    if (!verify(scene)) return false;
    AppLayout* layout = scene->getLayoutForApp(app->name(), layoutName);
    if (!verify(layout)) return false;

    // A placement without a view is only a reservation made by setAppLayout and needs no removal.
    // The copy keeps the layout at hand while removeAppView erases the entry.
    if (const Placement old = findAppView(app->id()); old.view) {
        if (old.layout == layout) return true;
        // hostAppView refuses a view that still has a parent, so the old layout has to give it up
        // first.
        removeAppView(*old.layout);
    }
    app->updateViewConfig(scene->getAppViewConfig(*layout));
    if (!hostAppView(*app, *scene, *layout)) {
        setAppNone(*app);
        return false;
    }
    // No scene switch follows that would resume an app which was paused for the move.
    if (scene->isActive()) app->resume();
    return true;
}

bool ViewManager::hostAppView(AppNode& app, CoreScene& scene, AppLayout& layout) {
    const kivra_ptr<kivra::Node> view = app.requestView(scene.getName());
    if (!view || !verify(!view->getParent())) return false;
    // The layout's present app is displaced only once the new view is known to be usable; an app
    // without a view leaves it undisturbed.
    removeAppView(layout);
    if (!verify(scene.addAppView({view, app.id(), app.name()}, layout))) return false;
    // The placement is recorded last, so placements_ never names a view that the scene refused.
    setAppView(app.id(), layout, view);
    return true;
}

void ViewManager::addAppPreview(const std::string& sceneName) {
    if (isSceneExist(sceneName)) showLoadingScreen();
}

void ViewManager::discardAppViews(const AppNode& app) {
    // The view must be cleaned up before removeAppView, which erases the placement it is found
    // through.
    if (kivra::Node* view = findAppView(app.id()).view) view->cleanup();
    removeAppView(app);
    if (CoreScene* scene = getCurrentScene()) scene->discardOverlay(app.name());
}

void ViewManager::addNodeToAppOverlay(kivra::Node* node, const std::string& appName) {
    AppLayout* layout = findAppLayout(appName);
    if (node && layout) layout->addOverlayNode(node);
}

void ViewManager::removeNodeFromAppOverlay(kivra::Node* node, const std::string& appName) {
    AppLayout* layout = findAppLayout(appName);
    if (node && layout) layout->removeOverlayNode(node);
}

// Returns a copy, empty for an unknown app, so callers can go on using it after the entry is
// erased.
ViewManager::Placement ViewManager::findAppView(int appId) const {
    const auto found = placements_.find(appId);
    return found == placements_.end() ? Placement{} : found->second;
}

AppLayout* ViewManager::findAppLayout(const std::string& appName) const {
    const AppNodePtr app = framework_.getAppNode(appName);
    // An app that has a reserved layout but no view yet is found as well, so overlay nodes can be
    // added before it is ready.
    return app ? findAppView(app->id()).layout.get() : nullptr;
}

// Does not pause the app; rebuildLayouts relies on that and decides itself whether to resume or
// pause.
void ViewManager::removeAppView(const AppNode& app) {
    const Placement placement = findAppView(app.id());
    placements_.erase(app.id());
    if (placement.view) placement.layout->removeAppView(placement.view);
}

// Clears the layout for another view. Unlike the overload for an app, it pauses the app that is
// sent away.
void ViewManager::removeAppView(const AppLayout& layout) {
    if (!layout.getAppView()) return;
    const AppNodePtr app = framework_.getAppNode(layout.getAppView()->appId);
    app->pause();
    removeAppView(*app);
}

void ViewManager::setAppNone(AppNode& app) {
    app.setState(AppState::None);
    removeAppView(app);
}

}  // namespace core
