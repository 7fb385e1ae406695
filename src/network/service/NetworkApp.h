#pragma once

#include <memory>

#include "contract/IApp.h"
#include "contract/ICore.h"
#include "network/service/INetworkClient.h"

namespace http_communication {

class NetworkProvider;

/// The system app "core.Network", where every game-server transfer starts. It hands the requests on the
/// bus to its provider, and publishes what comes of them.
class NetworkApp : public core::ServiceApp, public INetworkClient {
public:
    NetworkApp();
    ~NetworkApp() override;

    bool init(core::ICore* core, core::AppConfig& config) override;

    void onResponse(std::shared_ptr<HttpNetworkResponse> response) override;
    void onReconnect(std::shared_ptr<NetworkReconnectNotification> notification) override;
    void onNetworkStatus(std::shared_ptr<NetworkConnectionStatusNotification> notification) override;

private:
    void onRequest(const HttpNetworkRequest& request);

    core::ICore* core_ = nullptr;
    std::unique_ptr<NetworkProvider> provider_;
    core::Subscriptions subscriptions_;
};

}  // namespace http_communication
