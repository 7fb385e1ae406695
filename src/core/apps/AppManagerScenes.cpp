// The app manager's second half: switching scenes through bindings.

#include <algorithm>

#include "common/text/Utils.h"
#include "contract/Assertion.h"
#include "core/CoreImpl.h"
#include "core/apps/AppManager.h"

namespace core {
namespace {

bool isListed(const std::vector<AppLaunchData>& apps, const std::string& appName) {
    return std::ranges::any_of(apps, [&](const AppLaunchData& entry) {
        return common::Utils::compareNoCase(entry.appName, appName);
    });
}

// By the scene's own rule: the first layout of an app shows it, and a later one is left out with its
// children. A second entry would move the app's view between two layouts at each of its reports.
void collectApps(const LayoutSet& layouts, std::vector<AppLaunchData>& apps) {
    // Take a layout A with child B, a second A with child C, and a layout without an app with
    // children B and D. The result is A, B, D: C goes with the second A, and B is listed already.
    for (const LayoutConfig& layout : layouts) {
        if (layout.app.empty()) {
            collectApps(layout.children, apps);
        } else if (!isListed(apps, layout.app)) {
            apps.push_back({layout.app, layout.name, layout.properties});
            // The parent is listed before its children, so apps are created from the outside in.
            collectApps(layout.children, apps);
        }
    }
}

}  // namespace

// True says that the scene is known or already current, not that it is shown: its binding may
// still wait for apps or be cancelled.
bool AppManager::runScene(const std::string& sceneName) {
    ViewManager& views = framework_.viewManager();
    if (views.getCurrentScene() && views.getCurrentSceneName() == sceneName) return true;
    const CoreScene* scene = views.prepareScene(sceneName);
    if (!scene) return false;
    launchBinding(getAppsToLaunchForScene(*scene), sceneName);
    return true;
}

void AppManager::requestScene(const std::string& sceneName) {
    requestedScenes_.push_back(sceneName);
    // The front name stays listed while its step waits or runs, so a size of 1 means that no step
    // is under way.
    if (requestedScenes_.size() == 1) queueRequestedScene();
}

// One at a time: a new app says through the same queue that it is ready, and its scene would come up last.
void AppManager::queueRequestedScene() {
    framework_.pushToQueue([this] {
        // runScene gets a reference into the deque. A request made meanwhile leaves it valid, and
        // the name is popped only after the run, so that request sees a size above 1 and pushes no
        // second step.
        runScene(requestedScenes_.front());
        requestedScenes_.pop_front();
        if (!requestedScenes_.empty()) queueRequestedScene();
    });
}

void AppManager::runMainScene() {
    runScene(framework_.config().getMainScene());
}

void AppManager::runPreviousScene() {
    // The old binding itself is launched again; initBinding works out anew which of its apps have
    // been closed since.
    if (AppBindingPtr previous = bindings_.takePrevious()) launchBinding(std::move(previous));
}

void AppManager::onAppStateChanged(int appId, AppState state) {
    const AppNodePtr node = framework_.getAppNode(appId);
    // A report that repeats the known state ends at setState, so bindings are updated only on a
    // change.
    if (node && node->setState(state) && isReady(state)) onApplicationViewReady(*node);
}

void AppManager::onSceneOrientationChanged(const CoreScene& scene) {
    const AppBindingPtr binding = bindings_.findActiveBindingByScene(scene.getName());
    if (!binding) return;
    // With A and B running and the new layouts naming B and C, C is added and is the only app to
    // be created. A stays in the binding although no new layout names it.
    const std::size_t known = binding->apps.size();
    for (AppLaunchData& entry : getAppsToLaunchForScene(scene)) {
        if (!isListed(binding->apps, entry.appName)) binding->apps.push_back(std::move(entry));
    }
    // The same object is launched, so a current binding is pending once more; setCurrentBinding
    // later sees that it is current and files nothing in the history.
    if (binding->apps.size() > known) launchBinding(binding);
}

AppManager::Entries AppManager::getAppsToLaunchForScene(const CoreScene& scene) const {
    Entries apps;
    const SceneConfig* config = framework_.config().getSceneConfig(scene.getName());
    if (config) collectApps(config->layoutsFor(scene.getOrientation()), apps);
    return apps;
}

void AppManager::launchBinding(Entries apps, const std::string& sceneName) {
    if (bindings_.findPendingBindingByScene(sceneName)) return;
    launchBinding(std::make_shared<AppBinding>(AppBinding{.apps = std::move(apps), .sceneName = sceneName}));
}

void AppManager::launchBinding(AppBindingPtr binding) {
    // Settled before anything is created, so that a cancel closes the apps this binding brought in
    // and spares those that ran before.
    initBinding(*binding);
    bindings_.addBindingToPending(binding);
    // Its neighbours would start and stop for nothing, and a game that starts asks the host for an init,
    // which would run the same scene again.
    if (!canLaunchAll(*binding)) return cancelBinding(binding);
    for (const AppLaunchData& entry : binding->appsToLaunch) {
        if (!launchApp(entry.appName, entry.properties, binding->sceneName, entry.layoutName)) {
            // Entries not reached yet do no harm here: closeApp finds no node for them and returns
            // false.
            return cancelBinding(binding);
        }
    }
    for (const AppLaunchData& entry : binding->apps) findAndSetProperties(entry.appName, entry.properties);
    // Needed when all apps were ready beforehand, for then no state report would follow to move
    // the binding on.
    updateBinding(binding);
}

void AppManager::initBinding(AppBinding& binding) const {
    binding.appsToLaunch = binding.apps;
    std::erase_if(binding.appsToLaunch, [this](const AppLaunchData& entry) {
        return framework_.getAppNode(entry.appName) != nullptr;
    });
}

// This checks what can be known without creating anything. A creator can still fail, and a service
// passes without a look at its registration; the loop in launchBinding catches both.
bool AppManager::canLaunchAll(const AppBinding& binding) const {
    for (const AppLaunchData& entry : binding.appsToLaunch) {
        const AppCfg* app = framework_.config().getAppConfig(entry.appName);
        if (!common::verify(app)) return false;
        if (app->type == AppType::Service) continue;
        if (!framework_.appFactory().isRegistered(app->launchName) || binding.sceneName.empty()) return false;
    }
    return true;
}

// The app that is furthest behind decides: one Running and one Loading count as Loading. The
// pointer is taken by value, which keeps the binding alive while it is taken out of the lists.
void AppManager::updateBinding(AppBindingPtr binding) {
    switch (leastState(*binding)) {
        case AppState::None: return cancelBinding(binding);
        // The binding stays where it is until a later report brings it here again.
        case AppState::Downloading: return;
        case AppState::Loading: return onBindingLoading(binding);
        default:
            // When the apps got past loading before the binding was looked at, the loading step is
            // made up first.
            if (binding->status == AppBinding::Status::New) onBindingLoading(binding);
            return onBindingRunning(binding);
    }
}

void AppManager::updatePendingBindings() {
    // A copy, because an update can take bindings out of the list; isPending then skips those that
    // an earlier round removed.
    for (const AppBindingPtr& binding : std::vector(bindings_.pending())) {
        if (bindings_.isPending(binding)) updateBinding(binding);
    }
}

AppState AppManager::leastState(const AppBinding& binding) const {
    // A scene without apps keeps this start value, which updateBinding handles like running, so
    // the scene is entered at once.
    AppState least = AppState::Stopped;
    for (const AppLaunchData& entry : binding.apps) {
        const AppNodePtr node = framework_.getAppNode(entry.appName);
        least = std::min(least, node ? node->getState() : AppState::None);
    }
    return least;
}

void AppManager::onApplicationViewReady(const AppNode& node) {
    if (AppBindingPtr binding = bindings_.findActiveBindingByApp(node.name()))
        updateBinding(std::move(binding));
}

void AppManager::onBindingLoading(const AppBindingPtr& binding) {
    // Further reports arrive while other apps are still loading; the previews and the scene change
    // must happen once.
    if (binding->status == AppBinding::Status::Loading) return;
    ViewManager& views = framework_.viewManager();
    for (const AppLaunchData& entry : binding->apps) {
        const AppNodePtr node = framework_.getAppNode(entry.appName);
        const AppState state = node ? node->getState() : AppState::None;
        // The preview stands in until the last app is past loading, when onBindingRunning adds the
        // real views.
        if (state == AppState::Loading) views.addAppPreview(binding->sceneName);
        if (state == AppState::Running) views.addAppView(node, binding->sceneName, entry.layoutName);
    }
    changeScene(binding->sceneName);
    binding->status = AppBinding::Status::Loading;
    // This also takes the binding off the pending list; later reports find it as the current one.
    setCurrentBinding(binding);
}

void AppManager::onBindingRunning(const AppBindingPtr& binding) {
    ViewManager& views = framework_.viewManager();
    for (const AppLaunchData& entry : binding->apps) {
        const AppNodePtr node = framework_.getAppNode(entry.appName);
        const AppState state = node ? node->getState() : AppState::None;
        // Every later report of a ready app can lead here again, so a paused app counts too and
        // keeps its view.
        if (state == AppState::Running || state == AppState::Paused) {
            views.addAppView(node, binding->sceneName, entry.layoutName);
        }
    }
    binding->status = AppBinding::Status::Running;
    changeScene(binding->sceneName);
    views.hideLoadingScreen();
    setCurrentBinding(binding);
}

void AppManager::cancelBinding(const AppBindingPtr& binding) {
    // First, or closing its apps would update the binding and cancel it a second time.
    bindings_.removeBindingFromPending(binding);
    for (const AppLaunchData& entry : Entries(binding->appsToLaunch)) closeApp(entry.appName);
    // A switch that fails before its scene was entered leaves the present scene alone; only losing
    // the current binding leads back.
    if (binding != bindings_.current()) return;
    framework_.viewManager().hideLoadingScreen();
    runPreviousScene();
}

void AppManager::setCurrentBinding(const AppBindingPtr& binding) {
    bindings_.setCurrentBinding(binding, binding->sceneName == framework_.config().getMainScene());
}

void AppManager::changeScene(const std::string& sceneName) {
    ViewManager& views = framework_.viewManager();
    if (views.getCurrentSceneName() == sceneName) {
        views.checkCurrentSceneSupportOrientation();
    } else {
        views.runScene(sceneName);
    }
}

}  // namespace core
