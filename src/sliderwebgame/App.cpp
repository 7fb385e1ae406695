/*
 * Prepares a web game's app: `init` checks the game type, lets the base class initialise, then
 * joins the model to the network. The latest app is kept in a file-wide pointer, because a
 * configuration answer looks there for its validator while it is being parsed.
 */
#include "sliderwebgame/App.h"

#include <utility>

#include "common/json/Json.h"
#include "common/text/Utils.h"
#include "sliderwebgame/Model.h"
#include "sliderwebgame/Network.h"

namespace sliderwebgame {
namespace {

App* currentApp = nullptr;

}  // namespace

App::App() {
    currentApp = this;
}

App::~App() {
    // An app that has since been replaced must not clear its successor's entry.
    if (currentApp == this) currentApp = nullptr;
}

App* App::getApp() {
    return currentApp;
}

bool App::init(core::ICore* core, core::AppConfig& config) {
    const auto gameTypeId = common::Utils::leadingInteger(config.properties.getValue("gameTypeId"));
    // The range test keeps the cast below from changing the number.
    if (gameTypeId <= 0 || !std::in_range<int>(gameTypeId)) return false;
    getGameConfig().setGameTypeId(static_cast<int>(gameTypeId));
    if (!SliderGameApp::init(core, config)) return false;
    createHostClient();
    // The casts are unchecked, and hold because `createNetwork` and `createModel` make exactly
    // these types.
    static_cast<Model*>(getModel())->setNetworkProvider(static_cast<Network*>(getGameNetwork()));
    return true;
}

void App::resume() {
    // Another app may have taken the entry meanwhile, and would then judge this one's answers.
    currentApp = this;
    SliderGameApp::resume();
}

bool App::validateResponse(const thin_client::ConfigurationResponse& answer,
                           common::ErrorState& error) const {
    using namespace slidergame_app;
    const auto* settings = answer.getConfigObject(getSliderGameConfig().getAppConfigKey());
    if (settings && common::json::find(*settings, "Url")) return true;
    error = {
        common::ErrorType::Configuration, settings ? kMissingUrl : kMissingAppConfig,
        settings ? "ConfigurationError: missing AppConfig Url" : "ConfigurationError: missing AppConfig"};
    return false;
}

std::unique_ptr<common::INetworkLayer> App::createNetwork() {
    return std::make_unique<Network>();
}

std::unique_ptr<thin_client::GameModel> App::createModel() {
    return std::make_unique<Model>(*this);
}

core::IApp* createApp() {
    return new App;
}

}  // namespace sliderwebgame
