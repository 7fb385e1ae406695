#pragma once

#include <utility>

#include "network/INetworkLayer.h"

namespace common {

/// Keeps at most one answered request of a network layer, so that it can be sent again.
class RequestHolder {
public:
    explicit RequestHolder(INetworkLayer& network) : network_(network) {}

    /// Lets go of any other request.
    void hold(int requestId) {
        if (requestId == requestId_) return;
        release();
        network_.retainRequest(requestId);
        requestId_ = requestId;
    }

    void release() {
        if (isHolding()) network_.releaseRequest(std::exchange(requestId_, INetworkLayer::kNoRequest));
    }

    /// Whether there was a request to send. It stays held.
    bool resend() { return isHolding() && network_.send(requestId_) != INetworkLayer::kNoRequest; }

    bool isHolding() const { return requestId_ != INetworkLayer::kNoRequest; }

private:
    INetworkLayer& network_;
    int requestId_ = INetworkLayer::kNoRequest;
};

}  // namespace common
