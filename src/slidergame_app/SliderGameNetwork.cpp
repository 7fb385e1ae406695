/*
 * Brings a slider game's network from a bare base URL to its set of bindings, and limits the wait
 * for an answer. Initialization adds a configuration binding and puts its location into the
 * session data. The configuration request then carries the game's own keys, and the bindings are
 * rebuilt once the model has stored those it received.
 */
#include "slidergame_app/SliderGameNetwork.h"

#include "common/model/BindingsInfo.h"
#include "common/text/Utils.h"
#include "slidergame_app/SliderGameAppConfig.h"

namespace slidergame_app {
namespace {

namespace binding = thin_client::binding;

constexpr float kWaitSeconds = 2;
constexpr char kWaitTimerKey[] = "WaitForResponse";

/// Only what locates the endpoint. The URL is made anew, so it is a template again.
common::Binding locationOf(const common::Binding& own) {
    common::Binding global;
    global.key = own.key;
    global.host = own.host;
    global.operationType = own.operationType;
    global.method = own.method;
    global.updateUrl();
    return global;
}

}  // namespace

bool SliderGameNetwork::init(core::ICore* core) {
    return NetworkLayer::init(core) && sessionData_.init(core);
}

bool SliderGameNetwork::init(const std::string& baseUrl) {
    // The configuration binding must be added first, because resetGlobalBindings copies what
    // ownBindings holds at that moment. An empty URL skips both steps but still reaches the base
    // class, whose result is returned.
    if (!getInitialized() && !baseUrl.empty() && !getBinding(binding::kConfiguration)) {
        addConfigurationBinding(baseUrl);
        resetGlobalBindings();
    }
    return GameNetwork::init(baseUrl);
}

bool SliderGameNetwork::initNetwork() {
    return getInitialized() || (dataSource() && init(dataSource()->getGameBaseUrl()));
}

void SliderGameNetwork::refreshBindings() {
    clearBindings();
    for (const char* name : binding::kTableNames) addGlobalBinding(name);
}

void SliderGameNetwork::resetGlobalBindings() {
    common::BindingsInfo global;
    for (const auto& [name, own] : ownBindings()) global.bindings.addBinding(locationOf(own));
    sessionData_.setBindingsInfo(global);
}

const SliderGameAppConfig* SliderGameNetwork::sliderConfig() const {
    return dynamic_cast<const SliderGameAppConfig*>(dataSource());
}

bool SliderGameNetwork::initConfigRequest(thin_client::ConfigurationRequest& request) {
    if (!GameNetwork::initConfigRequest(request)) return false;
    if (const SliderGameAppConfig* config = sliderConfig()) {
        // SliderGameModel::onConfig looks the answer up with these same two calls.
        request.addKey(config->getBindingConfigKey());
        request.addKey(config->getAppConfigKey());
    }
    return true;
}

void SliderGameNetwork::startWaitForResponse(const std::string& bindingName) {
    GameNetwork::startWaitForResponse(bindingName);
    // When the time is up, responseTimeout calls stopWaitForResponse, so a late answer ends the
    // wait on the same path as one in time.
    waitTimer_.start([this](float elapsed) { responseTimeout(elapsed); }, kWaitSeconds, false, kWaitTimerKey);
}

void SliderGameNetwork::stopWaitForResponse() {
    GameNetwork::stopWaitForResponse();
    waitTimer_.stop();
}

void SliderGameNetwork::addConfigurationBinding(const std::string& baseUrl) {
    const std::string host = common::Utils::toLower(baseUrl);
    // A base URL that ends in "/Configurations" is lowered and matches, so nothing is appended;
    // one that ends in "/api" gets "configurations" as its operation.
    const bool namesTheService = host.find("/configurations") != std::string::npos;
    addBinding(binding::kConfiguration, host, namesTheService ? "" : "configurations",
               http_communication::HttpRequestType::POST);
}

}  // namespace slidergame_app
