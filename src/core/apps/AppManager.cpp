// The app manager's first half: creating and closing apps. Scene switches are in AppManagerScenes.cpp.

#include "core/apps/AppManager.h"

#include "common/files/FileHelper.h"
#include "common/files/SystemFileManager.h"
#include "common/text/Utils.h"
#include "contract/Assertion.h"
#include "contract/FrameworkMessages.h"
#include "core/CoreImpl.h"

namespace core {
namespace {

using common::verify;

// The folder is appended to each of the three roots. addAppInstance passes the app's registered
// type as the folder, so apps of one type get the same three paths.
AppConfig makeAppConfig(const AppViewConfig& viewConfig, const std::string& folder,
                        const common::StringMap& properties) {
    using common::FileHelper::combinePaths;
    const auto& roots = *common::ISystemFileManager::instance();
    return {
        .viewConfig = viewConfig,
        .brandedPath = combinePaths(roots.getRootBrandedPath(), folder),
        .commonPath = combinePaths(roots.getRootCommonPath(), folder),
        .writablePath = combinePaths(roots.getRootWritablePath(), folder),
        .properties = properties,
    };
}

}  // namespace

// A service needs no entry in the configuration: without one, its name is looked up in the factory
// as it stands.
AppNodePtr AppManager::launchService(const std::string& name, const common::StringMap& properties) {
    if (AppNodePtr running = findAndSetProperties(name, properties)) return running;

    const AppCfg* app = framework_.config().getAppConfig(name);
    const std::string& launchName = app ? app->launchName : name;
    AppFactory::Instance instance = framework_.appFactory().createAppInstance(launchName);
    if (!instance.app) return nullptr;
    // Queued before the app's init and start, so listeners learn of the app ahead of anything that
    // it publishes there.
    framework_.publish<AppInstanceCreated>(name, launchName);

    const AppViewConfig viewConfig{.orientation = framework_.viewManager().getCurrentOrientation()};
    AppNodePtr node = addAppInstance(std::move(instance), name, viewConfig, properties, AppType::Service);
    if (!node) return nullptr;
    if (app && app->viewType == ViewType::Overlay) node->setViewType(ViewType::Overlay);
    node->start();
    return node;
}

// The app is not created here directly. It becomes the first entry of a binding for its default
// scene, and launchBinding creates it through the four-argument overload. If that scene already
// has a pending binding, the new one is dropped, and the result is whatever node runs under the
// name, or null.
AppNodePtr AppManager::launchApp(const std::string& name, const common::StringMap& properties) {
    const AppCfg* app = framework_.config().getAppConfig(name);
    if (!app) return nullptr;
    if (app->type == AppType::Service) return launchService(name, properties);

    const CoreScene* scene = framework_.viewManager().prepareScene(app->defaultScene);
    if (!scene) return nullptr;
    const AppLayout* layout = scene->getAppLayout(name);
    // An app without a layout of its own in the scene goes into the scene's main one.
    if (!layout) layout = scene->getMainLayout();
    if (!layout) return nullptr;

    // Were the scene's own entry for this app kept, its properties would replace the requested ones.
    Entries apps = getAppsToLaunchForScene(*scene);
    std::erase_if(
        apps, [&](const AppLaunchData& entry) { return common::Utils::compareNoCase(entry.appName, name); });
    apps.insert(apps.begin(), {name, layout->getName(), properties});
    launchBinding(std::move(apps), app->defaultScene);
    return framework_.getAppNode(name);
}

AppNodePtr AppManager::launchApp(const std::string& name, const common::StringMap& properties,
                                 const std::string& sceneName, const std::string& layoutName) {
    const AppCfg* app = framework_.config().getAppConfig(name);
    if (!verify(app)) return nullptr;
    if (app->type == AppType::Service) return launchService(name, properties);
    if (!framework_.appFactory().isRegistered(app->launchName) || sceneName.empty()) return nullptr;

    // Chosen before the check for a running app, so empty properties put a running app back to its
    // configured ones. launchService, in contrast, would hand the empty set on.
    const common::StringMap& chosen = properties.empty() ? app->properties : properties;
    if (AppNodePtr running = findAndSetProperties(name, chosen)) return running;
    return createInLayout(*app, name, chosen, sceneName, layoutName);
}

bool AppManager::closeApp(const std::string& name) {
    const AppNodePtr node = framework_.getAppNode(name);
    if (!node) return false;
    // The pool lets go of the app last, so stopping it and discarding its views still happen while
    // it can be found by name.
    node->stop();
    framework_.viewManager().discardAppViews(*node);
    framework_.appPool().removeApp(name);
    // A pending binding that shows this app now finds it missing: leastState gives None, and the
    // binding is cancelled, which closes the apps it created through this same method.
    updatePendingBindings();
    return true;
}

void AppManager::onScreenSizeChanged() {
    ViewManager& views = framework_.viewManager();
    views.onScreenSizeChanged();
    framework_.appPool().forEachOverlay([&](AppNode& overlay) {
        AppViewConfig viewConfig = fullScreen(overlay.getAppConfig().viewConfig);
        // Read only after the view manager has handled the new size.
        viewConfig.orientation = views.getCurrentOrientation();
        overlay.updateViewConfig(viewConfig);
        return true;
    });
}

// The properties replace the running app's whole set and are not merged into it.
AppNodePtr AppManager::findAndSetProperties(const std::string& name, const common::StringMap& properties) {
    AppNodePtr node = framework_.getAppNode(name);
    if (node) node->setProperties(properties);
    return node;
}

AppNodePtr AppManager::createInLayout(const AppCfg& app, const std::string& name,
                                      const common::StringMap& properties, const std::string& sceneName,
                                      const std::string& layoutName) {
    CoreScene* scene = framework_.viewManager().getScene(sceneName);
    AppLayout* layout = scene ? scene->getLayoutForApp(name, layoutName) : nullptr;
    // The layout is settled before the app is made, so a wrong scene or layout name costs no
    // creation and no clean-up.
    if (!layout) return nullptr;

    AppNodePtr node = addAppInstance(framework_.appFactory().createAppInstance(app.launchName), name,
                                     scene->getAppViewConfig(*layout), properties, app.type);
    if (!node) return nullptr;
    framework_.publish<AppInstanceCreated>(name, app.launchName);
    // Set before start, so the app starts with its place in the scene already assigned.
    framework_.viewManager().setAppLayout(*node, *layout);
    node->start();
    return node;
}

AppNodePtr AppManager::addAppInstance(AppFactory::Instance instance, const std::string& name,
                                      const AppViewConfig& viewConfig, const common::StringMap& properties,
                                      AppType type) {
    if (!instance.app) return nullptr;
    // One missing side is enough to replace both: an area of 0 by 300 becomes the whole visible
    // screen, not the screen's width by 300.
    const bool hasArea = viewConfig.width > 0 && viewConfig.height > 0;
    AppConfig config =
        makeAppConfig(hasArea ? viewConfig : fullScreen(viewConfig), instance.type, properties);
    // The id is used up even when init fails, so a later node never gets the id of a failed one.
    auto node = std::make_shared<AppNode>(framework_, std::move(instance.app),
                                          AppDescriptor{nextAppId_++, name}, std::move(config), type);
    // During init the pool does not hold the node yet, so a lookup by its new id finds nothing. On
    // failure the local pointer goes, and the node and its app with it.
    if (!verify(node->init())) return nullptr;
    if (!verify(framework_.appPool().addApp(node))) return nullptr;
    // Only the app was moved out of the instance; its type is still intact.
    node->setWebView(common::Utils::toLower(instance.type) == "webview");
    return node;
}

AppViewConfig AppManager::fullScreen(AppViewConfig viewConfig) const {
    const kivra::Size screen = ViewManager::getVisibleScreenSize();
    viewConfig.width = static_cast<int>(screen.width);
    viewConfig.height = static_cast<int>(screen.height);
    return viewConfig;
}

}  // namespace core
