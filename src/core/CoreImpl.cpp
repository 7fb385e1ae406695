/*
 * Joins the app pool, the configuration, the views and the bus in one instance, created on first
 * use. The constructor registers the built-in apps, init launches services and runs the first
 * scene, and mergeAppConfigs can extend the set-up later. Published messages pass through a queue
 * before the bus delivers them. On destruction the views go first, then the apps, then the
 * instance itself.
 */
#include "core/CoreImpl.h"

#include <new>

#include "AssetsManager/AssetsManagerApp.h"
#include "contract/FrameworkMessages.h"
#include "core/apps/AppManagerConnector.h"
#include "core/config/CoreConfigReader.h"
#include "engine/app/Director.h"
#include "network/service/NetworkApp.h"

namespace core {
namespace {

constexpr char kNetworkApp[] = "core.Network";
constexpr char kAssetsManagerApp[] = "core.AssetsManager";
constexpr char kConnectorApp[] = "core.AppManagerConnector";

CoreImpl* theInstance = nullptr;

}  // namespace

CoreImpl& CoreImpl::instance() {
    if (!theInstance) theInstance = new CoreImpl;
    return *theInstance;
}

bool CoreImpl::isInstanceCreated() {
    return theInstance != nullptr;
}

void CoreImpl::destroy() {
    if (!theInstance) return;
    // Runs while theInstance is still set, so an app that calls instance() on its way out gets
    // this one and not a fresh one.
    theInstance->uninit();
    delete std::exchange(theInstance, nullptr);
}

CoreImpl::CoreImpl() {
    appFactory_.registerApp(kNetworkApp, "",
                            [] { return new (std::nothrow) http_communication::NetworkApp; });
    appFactory_.registerApp(kAssetsManagerApp, "",
                            [] { return new (std::nothrow) assets_manager::AssetsManagerApp; });
    appFactory_.registerApp(kConnectorApp, "",
                            [this] { return new (std::nothrow) AppManagerConnector(*this); });
}

bool CoreImpl::init() {
    if (initialized_) return true;
    appManager_.launchService(kConnectorApp, {});
    // The text is used up here. It has to be merged before hasApps and the main scene are read
    // from config_.
    mergeAppConfigs(std::exchange(startupConfig_, {}));
    if (!config_.hasApps()) appManager_.launchService(kNetworkApp, {});
    runFirstScene();
    initialized_ = true;
    return true;
}

void CoreImpl::runFirstScene() {
    appManager_.runMainScene();
    // The scene's apps report at the next frame at the earliest, and the director needs a scene now.
    if (!getScene()) viewManager_.runScene(config_.getMainScene());
}

void CoreImpl::uninit() {
    // Views go first, while the apps that they may call on leaving the stage still exist.
    appPool_.forEach([this](AppNode& node) {
        viewManager_.discardAppViews(node);
        return true;
    });
    appPool_.removeAllApps();
}

void CoreImpl::shutdown() {
    kivra::director().end();
}

bool CoreImpl::mergeAppConfigs(const std::string& text) {
    // Read into a local first, so text that cannot be read leaves config_ and the views unchanged.
    CoreConfiguration configuration;
    if (!CoreConfigReader::read(text, configuration)) return false;
    mergeAppConfigs(configuration);
    return true;
}

void CoreImpl::mergeAppConfigs(const CoreConfiguration& configuration) {
    config_.merge(configuration);
    // Walks the new configuration and not config_, so services named only by earlier ones are not
    // launched again.
    for (const AppCfg& app : configuration.apps) {
        if (app.launchType == LaunchType::Always) appManager_.launchService(app.name, app.properties);
    }
    viewManager_.mergeConfig(configuration.scenes);
}

int CoreImpl::addDataListener(const AppNode& node, IDataListener* listener) {
    // The node's id becomes the listener's owner, which the bus checks on removal and compares
    // with the sender on delivery.
    return bus_.addDataListener(node.id(), listener);
}

bool CoreImpl::removeDataListener(const AppNode& node, int listenerId) {
    return bus_.removeDataListener(node.id(), listenerId);
}

void CoreImpl::publishData(int senderId, std::shared_ptr<IData> data) {
    // The captured shared pointer keeps the message alive until the queue runs this; it must not
    // be null by then.
    pushToQueue([this, senderId, data = std::move(data)] { bus_.publishData(senderId, *data); });
}

void CoreImpl::publishAppActivityStateChanged(bool active) {
    publish<AppActivityStateChanged>(active);
}

void CoreImpl::onAppActivityStateChanged(bool active) {
    publishAppActivityStateChanged(active);
    // Frames may stop in the background, so the news cannot wait for the next one. On the way back
    // it can.
    if (!active) pumpQueue();
}

bool CoreImpl::getAppReady(const std::string& name) const {
    const AppNodePtr node = getAppNode(name);
    // An unknown name counts as not ready.
    return node && isReady(node->getState());
}

}  // namespace core
