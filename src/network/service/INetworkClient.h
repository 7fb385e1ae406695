#pragma once

#include <memory>

#include "contract/HttpMessages.h"

namespace http_communication {

/// Takes what the network provider has to report.
class INetworkClient {
public:
    virtual ~INetworkClient() = default;

    virtual void onResponse(std::shared_ptr<HttpNetworkResponse> response) = 0;
    virtual void onReconnect(std::shared_ptr<NetworkReconnectNotification> notification) = 0;
    virtual void onNetworkStatus(std::shared_ptr<NetworkConnectionStatusNotification> notification) = 0;
};

}  // namespace http_communication
