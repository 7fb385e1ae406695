/*
 * Turns messages on the bus into calls on the app manager and the framework, and publishes a
 * response to launch, close and ready requests. init has to come first: it stores the core through
 * which the responses go out and sets it in CoreContainer, where it stays until it is replaced or
 * the destructor clears it. Launch and close responses repeat the request's tag and name, so that
 * the asker can match them.
 */
#include "core/apps/AppManagerConnector.h"

#include "core/CoreImpl.h"

namespace core {

AppManagerConnector::~AppManagerConnector() {
    // Another core may have been set since; that one is left in place.
    if (CoreContainer::getCore() == core_) CoreContainer::setCore(nullptr);
}

bool AppManagerConnector::init(ICore* core, AppConfig&) {
    core_ = core;
    CoreContainer::setCore(core);
    subscriptions_.add(*core, this, &AppManagerConnector::onLaunchApplicationRequest);
    subscriptions_.add(*core, this, &AppManagerConnector::onCloseApplicationRequest);
    subscriptions_.add(*core, this, &AppManagerConnector::onAppStateChanged);
    subscriptions_.add(*core, this, &AppManagerConnector::onShutdownRequest);
    subscriptions_.add(*core, this, &AppManagerConnector::onAppReadyRequest);
    subscriptions_.add(*core, this, &AppManagerConnector::onScreenSizeChanged);
    return true;
}

void AppManagerConnector::onLaunchApplicationRequest(const LaunchApplicationRequest& request) {
    LaunchApplicationResponse response;
    const AppNodePtr node = framework_.appManager().launchApp(request.appName, request.properties);
    // A failed launch is answered too, with the descriptor left at its default.
    if (node) response.app = node->getDescriptor();
    response.tag = request.tag;
    response.appName = request.appName;
    response.properties = request.properties;
    core_->publish(std::move(response));
}

void AppManagerConnector::onCloseApplicationRequest(const CloseApplicationRequest& request) {
    // The node is held to the end, which keeps this object alive when it is asked to close itself.
    const AppNodePtr node = framework_.getAppNode(request.appName);
    CloseApplicationResponse response;
    // When closeApp succeeds, node is not null, as both look up the same name in the same pool.
    if (framework_.appManager().closeApp(request.appName)) response.app = node->getDescriptor();
    response.appName = request.appName;
    response.tag = request.tag;
    core_->publish(std::move(response));
}

void AppManagerConnector::onAppStateChanged(const AppStateChanged& report) {
    // AppNode::publishData stamps the sender's id, so a report counts for the app that sent it.
    framework_.appManager().onAppStateChanged(report.senderId, report.state);
}

void AppManagerConnector::onShutdownRequest(const ShutdownRequest&) {
    framework_.shutdown();
}

void AppManagerConnector::onAppReadyRequest(const AppReadyRequest& request) {
    core_->publish<AppReadyResponse>(request.appName, framework_.getAppReady(request.appName));
}

void AppManagerConnector::onScreenSizeChanged(const ScreenSizeChanged&) {
    framework_.appManager().onScreenSizeChanged();
}

}  // namespace core
