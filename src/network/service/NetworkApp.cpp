/*
 * Links the bus to the provider: requests from the bus are marked with their sender and handed
 * down, and the provider's responses, reconnect notices and status changes are published; init
 * must run first, as it sets up both ends.
 */
#include "network/service/NetworkApp.h"

#include "network/service/NetworkProvider.h"

namespace http_communication {

NetworkApp::NetworkApp() = default;
NetworkApp::~NetworkApp() = default;

bool NetworkApp::init(core::ICore* core, core::AppConfig&) {
    if (!core) return false;
    core_ = core;
    // A repeated init keeps the provider and with it the requests in flight. The subscriptions are
    // renewed, not added to.
    if (!provider_) provider_ = std::make_unique<NetworkProvider>();
    provider_->registerClient(this);

    subscriptions_.clear();
    subscriptions_.add(*core, this, &NetworkApp::onRequest);
    subscriptions_.add(*core, provider_.get(), &NetworkProvider::onNetworkConnectionStatus);
    return true;
}

void NetworkApp::onResponse(std::shared_ptr<HttpNetworkResponse> response) {
    core_->publishData(std::move(response));
}

void NetworkApp::onReconnect(std::shared_ptr<NetworkReconnectNotification> notification) {
    core_->publishData(std::move(notification));
}

void NetworkApp::onNetworkStatus(std::shared_ptr<NetworkConnectionStatusNotification> notification) {
    core_->publishData(std::move(notification));
}

void NetworkApp::onRequest(const HttpNetworkRequest& request) {
    if (request.userData) {
        // The response carries this id back, and NetworkLayer recognises its own answers by it.
        request.userData->appId = request.senderId;
        request.userData->appName = request.senderName;
    }
    provider_->sendRequest(request);
}

}  // namespace http_communication
