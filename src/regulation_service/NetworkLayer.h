#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/commands/Controllers.h"

namespace common {
class NetworkLayer;
}  // namespace common

namespace regulation_service {

struct CheckFeatureStatusResponse;
struct FeatureStatusResponse;

/// The service's two calls to the game server, made for the game and the player of the current regulation.
/// A failure of any kind reaches the callback as an invalid response.
class NetworkLayer {
public:
    struct FeatureStatus {
        int featureId;
        int actionId;
    };

    template <class Response>
    using Callback = std::function<void(const Response&)>;

    bool init(core::ICore* core);

    /// Also refreshes the URL variables and the two bindings.
    void setAppData(const common::RegulationAppData& app);
    /// Drops the calls in flight and forgets the player.
    void reset();

    /// False when nothing was sent, as without a binding; the callback is then never called.
    bool requestFeatureStatus(Callback<CheckFeatureStatusResponse> callback);
    /// The same. An empty list is not sent.
    bool sendFeatureStatus(const std::vector<FeatureStatus>& choices,
                           Callback<FeatureStatusResponse> callback);

private:
    void updateBindings();
    void updateBinding(const std::string& name);

    std::shared_ptr<common::NetworkLayer> network_;
    common::RegulationAppData app_;
};

}  // namespace regulation_service
