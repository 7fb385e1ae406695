#pragma once

#include "slidergame_app/SliderGameNetwork.h"
#include "sliderwebgame/IDataSource.h"

namespace sliderwebgame {

/// An answer that is valid only when it has what the current web game needs.
class ConfigurationResponse : public thin_client::ConfigurationResponse {
public:
    bool deserialize(const std::string& text) override;
};

/// A web game asks the game server for its configuration, and for nothing else.
class Network : public slidergame_app::SliderGameNetwork, public IDataSourceProvider {
public:
    using SliderGameNetwork::registerClient;
    using SliderGameNetwork::unregisterClient;

    void registerClient(IDataSourceClient* client) override { client_ = client; }
    void unregisterClient() override { client_ = nullptr; }
    void disconnect() override { SliderGameNetwork::disconnect(); }
    bool requestConfiguration(std::vector<std::string> keys) override;

private:
    bool initConfigRequest(thin_client::ConfigurationRequest& request) override;
    void onConfigurationResponse(const ConfigurationResponse& answer);
    void onConfigurationError(common::ErrorState error);

    IDataSourceClient* client_ = nullptr;
};

}  // namespace sliderwebgame
