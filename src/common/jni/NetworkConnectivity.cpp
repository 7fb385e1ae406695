#include "common/jni/NetworkConnectivity.h"

#include <jni.h>

#include <algorithm>
#include <vector>

#include "common/device/DeviceInfo.h"
#include "contract/HttpMessages.h"
#include "engine/base/Scheduler.h"

namespace common::NetworkConnectivity {
namespace {

std::vector<INetworkConnectionListener*>& listeners() {
    // Never destroyed, so that a listener can still remove itself while the process exits.
    static auto& list = *new std::vector<INetworkConnectionListener*>;
    return list;
}

}  // namespace

void addListener(INetworkConnectionListener* listener) {
    if (listener) listeners().push_back(listener);
}

void removeListener(INetworkConnectionListener* listener) {
    std::erase(listeners(), listener);
}

bool isConnected() {
    return core::DeviceInfo::isNetworkConnected();
}

void notifyNetworkStatus(bool connected) {
    const auto notification =
        std::make_shared<http_communication::NetworkConnectionStatusNotification>(connected);
    // A listener may add or remove others while it is told.
    for (INetworkConnectionListener* listener : std::vector(listeners())) {
        if (std::ranges::count(listeners(), listener) > 0)
            listener->onNetworkStatusNotification(notification);
    }
}

}  // namespace common::NetworkConnectivity

extern "C" JNIEXPORT void JNICALL
Java_com_morlenso_slidergamelib_NetworkReceiver_onNetworkConnectionStateChanged(JNIEnv*, jclass,
                                                                                jboolean connected) {
    kivra::scheduler().runOnMainThread(
        [connected] { common::NetworkConnectivity::notifyNetworkStatus(connected != JNI_FALSE); });
}
