#pragma once

#include <string>
#include <vector>

#include "common/model/SessionDataHelper.h"
#include "common/queues/CasinoTimer.h"
#include "network/thin_client/GameNetwork.h"

namespace slidergame_app {

class SliderGameAppConfig;

/// A slider game's network. It starts from one endpoint, the configuration service under the host's base
/// URL, and learns the others from that. It waits two seconds at most before it allows the next game message.
class SliderGameNetwork : public thin_client::GameNetwork {
public:
    bool init(core::ICore* core) override;
    /// Makes the configuration binding, unless an earlier game has left one.
    bool init(const std::string& baseUrl) override;
    /// `init` with the base URL that the host has given by now.
    bool initNetwork();

    /// Slider games have no bonus games.
    void refreshBindings() override;
    /// Replaces the global bindings with this network's own.
    void resetGlobalBindings();

    /// Asks for the keys, the bindings and the app configuration, after `initNetwork`.
    template <class T = thin_client::ConfigurationResponse>
    bool requestConfig(std::vector<std::string> keys, OnResponse<T> onResponse, OnError onError) {
        initNetwork();
        return GameNetwork::requestConfig<T>(std::move(keys), std::move(onResponse), std::move(onError));
    }

protected:
    /// Null when the data source is not a slider game's.
    const SliderGameAppConfig* sliderConfig() const;

    bool initConfigRequest(thin_client::ConfigurationRequest& request) override;
    void startWaitForResponse(const std::string& bindingName) override;
    void stopWaitForResponse() override;

private:
    void addConfigurationBinding(const std::string& baseUrl);
    void responseTimeout(float /*elapsed*/) { stopWaitForResponse(); }

    common::SessionDataHelper sessionData_;
    common::CasinoTimer waitTimer_;
};

}  // namespace slidergame_app
