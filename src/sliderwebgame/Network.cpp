/*
 * Requests the configuration and passes the answer or the error to the one registered client. An
 * answer is checked while it is parsed, first by the base class and then by the current app.
 */
#include "sliderwebgame/Network.h"

#include <utility>

#include "sliderwebgame/App.h"
#include "sportService/client/Tracker.h"

namespace sliderwebgame {

bool ConfigurationResponse::deserialize(const std::string& text) {
    if (!thin_client::ConfigurationResponse::deserialize(text) || !App::getApp()) return false;
    // The base class must have parsed the text by now, since the app looks inside the answer. Its
    // complaint is stored as the answer's own error.
    if (common::ErrorState error; !App::getApp()->validateResponse(*this, error)) setError(error);
    return isValid();
}

bool Network::requestConfiguration(std::vector<std::string> keys) {
    return requestConfig<ConfigurationResponse>(
        std::move(keys), [this](const ConfigurationResponse& answer) { onConfigurationResponse(answer); },
        [this](const common::ErrorState& error) { onConfigurationError(error); });
}

bool Network::initConfigRequest(thin_client::ConfigurationRequest& request) {
    // The key is added here, so callers such as the model can pass an empty list.
    if (const auto* config = sliderConfig()) request.addKey(config->getAppConfigKey());
    return true;
}

void Network::onConfigurationResponse(const ConfigurationResponse& answer) {
    if (client_) client_->onConfiguration(answer);
}

void Network::onConfigurationError(common::ErrorState error) {
    // The general text replaces the specific one for both the tracker and the client, and so for
    // the host.
    error.setErrorDesc("Configuration error");
    sport_service::Tracker::GetInstance()->sendError(error);
    if (client_) client_->onConfigurationError(error);
}

}  // namespace sliderwebgame
