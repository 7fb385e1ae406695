/*
 * Stands between one app and the framework. Going out, the node stamps the app's data with its id
 * and name and puts scene changes on the framework's queue, so that they do not run inside the
 * app's own call. Coming in, a pause, a resume, a view config or properties reach the app only
 * when they differ from what the node holds.
 */
#include "core/apps/AppNode.h"

#include <algorithm>
#include <utility>

#include "core/Core.h"
#include "core/CoreImpl.h"

namespace core {

AppNode::AppNode(CoreImpl& framework, std::unique_ptr<IApp> app, AppDescriptor descriptor, AppConfig config,
                 AppType type)
    : framework_(framework),
      app_(std::move(app)),
      descriptor_(std::move(descriptor)),
      config_(std::move(config)),
      type_(type) {}

AppNode::~AppNode() {
    // The app goes first, while the node's other members still exist, since its destructor may
    // call the node. Listeners that it left behind are then removed by id.
    app_.reset();
    framework_.bus().removeAppAllDataListeners(id());
}

int AppNode::addDataListener(IDataListener* listener) {
    return framework_.addDataListener(*this, listener);
}

bool AppNode::removeDataListener(int listenerId) {
    return framework_.removeDataListener(*this, listenerId);
}

void AppNode::publishData(std::shared_ptr<IData> data) {
    if (!data) return;
    data->senderId = id();
    data->senderName = name();
    framework_.publishData(id(), std::move(data));
}

bool AppNode::runScene(const std::string& sceneName) {
    // Checked now, because the queued run has no way to report a failure to the app.
    if (!framework_.viewManager().isSceneExist(sceneName)) return false;
    framework_.appManager().requestScene(sceneName);
    return true;
}

void AppNode::runPreviousScene() {
    // The step captures the app manager and not this node, which may be gone when the step runs.
    framework_.pushToQueue([&apps = framework_.appManager()] { apps.runPreviousScene(); });
}

void AppNode::runMainScene() {
    framework_.pushToQueue([&apps = framework_.appManager()] { apps.runMainScene(); });
}

ICommandController* AppNode::getController(int commandId) {
    ICommandReactor* reactor = framework_.getReactor(commandId);
    return reactor ? reactor->getController() : nullptr;
}

bool AppNode::registerCommandReceiver(int commandId, ICommandReceiver* receiver) {
    // Qualified, as the bare name would mean this method.
    if (!core::registerCommandReceiver(commandId, receiver)) return false;
    receivers_.push_back(receiver);
    // A receiver added during a pause starts disabled, and resume enables it with the rest.
    paused_ ? receiver->disable() : receiver->enable();
    return true;
}

bool AppNode::unregisterCommandReceiver(ICommandReceiver* receiver) {
    const auto found = std::ranges::find(receivers_, receiver);
    if (found == receivers_.end()) return false;
    receivers_.erase(found);
    return true;
}

const AppViewConfig* AppNode::getAppConfig(const AppDescriptor& other) const {
    const AppNodePtr node = framework_.getAppNode(other.id);
    // The pointer leads into the other node and must not outlive it.
    return node ? &node->config_.viewConfig : nullptr;
}

bool AppNode::init() {
    return app_->init(this, config_);
}

void AppNode::stop() {
    // Set first, so code that runs from the app's stop already finds the state Stopped.
    setState(AppState::Stopped);
    app_->stop();
}

void AppNode::pause() {
    if (std::exchange(paused_, true)) return;
    // Receivers are switched before the app is told, here and in resume.
    enableCommandReceivers(false);
    app_->pause();
}

void AppNode::resume() {
    if (!std::exchange(paused_, false)) return;
    enableCommandReceivers(true);
    app_->resume();
}

void AppNode::updateViewConfig(AppViewConfig viewConfig) {
    if (isEqual(viewConfig, config_.viewConfig)) return;
    config_.viewConfig = viewConfig;
    app_->updateViewConfig(viewConfig);
}

void AppNode::setProperties(const common::StringMap& properties) {
    if (properties == config_.properties) return;
    config_.properties = properties;
    app_->setProperties(config_.properties);
}

bool AppNode::setState(AppState state) {
    return std::exchange(state_, state) != state;
}

void AppNode::enableCommandReceivers(bool enable) {
    for (ICommandReceiver* receiver : receivers_) enable ? receiver->enable() : receiver->disable();
}

}  // namespace core
