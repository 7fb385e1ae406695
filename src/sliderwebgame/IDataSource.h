// What a web game's model and its network know of each other.

#pragma once

#include <string>
#include <vector>

#include "common/protocol/ErrorState.h"

namespace sliderwebgame {

class ConfigurationResponse;

class IDataSourceClient {
public:
    virtual ~IDataSourceClient() = default;

    virtual void onConfiguration(const ConfigurationResponse& answer) = 0;
    virtual void onConfigurationError(const common::ErrorState& error) = 0;
};

class IDataSourceProvider {
public:
    virtual ~IDataSourceProvider() = default;

    /// There is one client, which is not owned.
    virtual void registerClient(IDataSourceClient* client) = 0;
    virtual void unregisterClient() = 0;
    /// The answers that are awaited will not be heard.
    virtual void disconnect() = 0;
    /// Asks for the keys and the game's own settings. Returns whether the request was sent.
    virtual bool requestConfiguration(std::vector<std::string> keys) = 0;
};

}  // namespace sliderwebgame
