#pragma once

#include <memory>

namespace http_communication {
struct NetworkConnectionStatusNotification;
}

namespace common {

class INetworkConnectionListener {
public:
    virtual ~INetworkConnectionListener() = default;
    virtual void onNetworkStatusNotification(
        std::shared_ptr<http_communication::NetworkConnectionStatusNotification> notification) = 0;
};

/// Tells listeners when the device goes on or off line. The host reports that from a thread of its
/// own; everything here runs on the main thread.
namespace NetworkConnectivity {

/// The listener is not owned: remove it before it is destroyed.
void addListener(INetworkConnectionListener* listener);
void removeListener(INetworkConnectionListener* listener);

/// Asks the host.
bool isConnected();
/// Tells the listeners in the order in which they were added.
void notifyNetworkStatus(bool connected);

}  // namespace NetworkConnectivity
}  // namespace common
