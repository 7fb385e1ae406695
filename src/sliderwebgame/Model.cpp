/*
 * Turns the host's commands into page loads, and what the page does into calls on the host. An
 * init command requests the configuration; `onConfig` stores its Url in the game's settings, and
 * `onConfiguration` publishes the stored Url as a load request. The load's outcome and the
 * intercepted URLs come back as bus messages, which are heard only while the listeners are in
 * place.
 */
#include "sliderwebgame/Model.h"

#include "common/json/Json.h"
#include "common/model/SharedNames.h"
#include "common/url/Regex.h"
#include "common/url/UrlProcessor.h"
#include "slidergame_app/SliderGameApp.h"
#include "sliderwebgame/SettingsProvider.h"
#include "sportService/client/ISportProvider.h"
#include "sportService/client/Tracker.h"

namespace sliderwebgame {
namespace {

using slider_lobby::LobbyInfoData;
using sport_service::HostActionType;
using sport_service::kNoGameType;
using sport_service::SportErrorType;

constexpr char kDepositRedirect[] = "DEPOSIT_REDIRECT";
constexpr char kOpenResponsibleGaming[] = "OPEN_RESPONSIBLE_GAMING";
constexpr char kBackToLobby[] = "BACK_TO_LOBBY";

constexpr float kWaitSeconds = 0.5f;
constexpr char kWaitTimerKey[] = "urlWaitTimeOut";
constexpr int kSessionExpiredId = 2;

}  // namespace

// The app's core is dereferenced here, so the app must have one before it creates its model.
Model::Model(slidergame_app::SliderGameApp& app) : SliderGameModel(app), core_(*app.getCore()) {}

void Model::setNetworkProvider(IDataSourceProvider* server) {
    server_ = server;
    server_->registerClient(this);
}

// The game's life

bool Model::run() {
    setInterceptedUrls();
    addGenericDataListeners();
    return SliderGameModel::run();
}

bool Model::resume() {
    addGenericDataListeners();
    return SliderGameModel::resume();
}

void Model::pause() {
    removeGenericDataListeners();
    // Answers still awaited are dropped, so that none opens a page for a paused game.
    leave();
    SliderGameModel::pause();
}

bool Model::restart() {
    addGenericDataListeners();
    return SliderGameModel::restart();
}

void Model::setInterceptedUrls() {
    auto& urls = *common::UrlProcessor::GetInstance();
    for (const InterceptedBinding& each : SettingsProvider::GetInstance()->getInterceptors()) {
        urls.setInterceptedUrl(each.key, each.url, each.regexPattern, each.allowLoad);
    }
    urls.updateAll();
}

void Model::addGenericDataListeners() {
    // `run`, `resume` and `restart` all come here. Without this test, a restart with no pause
    // before it would subscribe twice, and each page event would be handled twice.
    if (!listeners_.empty()) return;
    listeners_.add(core_, this, &Model::onUrlCatched);
    listeners_.add<web_view::LoadUrlResponse>(
        core_, [this](const auto& load) { load.succeeded ? onLoadUrlSucceded() : onLoadUrlFailed(); });
    listeners_.add<LobbyInfoData>(core_, [this](const LobbyInfoData& info) {
        if (info.code == LobbyInfoData::Code::HintTapped) HideGame();
    });
}

// The host

void Model::onCommandInit(int gameTypeId) {
    SliderGameModel::onCommandInit(gameTypeId);
    requestConfiguration();
}

void Model::onCommandLogout(int) {
    // Disconnecting comes first, so that a late configuration answer can't open a page once the
    // host has been told of the logout.
    leave();
    host_->onLoggedOut();
}

void Model::onCommandReset(int) {
    leave();
    host_->onReset();
}

void Model::HideGame() {
    host_->onCloseGame(sport_service::CloseGameReason::GameAction);
}

// The server

void Model::onConfig(const thin_client::ConfigurationResponse& answer) {
    auto& config = getSliderGameConfig();
    const auto* settings = answer.getConfigObject(config.getAppConfigKey());
    // An answer without a Url leaves the earlier one in place.
    if (std::string url; settings && common::json::read(*settings, "Url", url)) config.setWebGameUrl(url);
}

void Model::onConfiguration(const ConfigurationResponse&) {
    if (const std::string& url = getSliderGameConfig().getWebGameUrl(); !url.empty()) openUrl(url);
}

void Model::onConfigurationError(const common::ErrorState& error) {
    host_->onInitError(SportErrorType::ConfigurationFailed, error.getErrorDesc(), kNoGameType);
}

// The page

void Model::onLoadUrlSucceded() {
    if (host_->onInitialized()) sport_service::Tracker::GetInstance()->sendEvent("JoinGame");
}

void Model::onLoadUrlFailed() {
    host_->onInitError(SportErrorType::NoMessage, "Load url failed", kNoGameType);
}

void Model::onUrlCatched(const web_view::UrlCatched& caught) {
    const std::string& name = caught.name;
    // Drops repeats of the last name until the timer clears it. A dropped repeat doesn't extend
    // the wait: of the same name caught at 0, 0.3 and 0.6 seconds, the first and third act. Only
    // one name is kept, so A, B, A in quick succession all act.
    if (name == pendingName_) return;
    runWaitingTimeOut(name);
    if (name == common::web_events::kLoginError) onLoginError();
    if (name == kDepositRedirect) host_->requestHostAction(HostActionType::OpenCashier);
    if (name == kOpenResponsibleGaming) host_->requestHostAction(HostActionType::OpenResponsibleGaming);
    // The answer leads to `onConfiguration`, which loads the game's own page again.
    if (name == kBackToLobby) requestConfiguration();
}

void Model::onLoginError() {
    using common::ErrorType;
    // The host's return value decides: true means it took this as a failed init, and false leads
    // to the report of an expired session.
    if (host_->onInitError(SportErrorType::InitError, "Portal login error", kNoGameType)) return;
    host_->onSessionExpired(ErrorType::Platform,
                            {ErrorType::Platform, kSessionExpiredId, "Portal session expired"});
}

void Model::runWaitingTimeOut(const std::string& name) {
    pendingName_ = name;
    waitTimer_.start([this](float) { waitTimeout(); }, kWaitSeconds, false, kWaitTimerKey);
}

void Model::stopWaitingTimeOut() {
    pendingName_.clear();
    waitTimer_.stop();
}

bool Model::testRegex(const std::string& text, const std::string& pattern) {
    // `matchWhole` takes the pattern first, the reverse of this method's order. With the pattern
    // "lob.*", "lobby" matches and "my lobby" does not.
    return common::matchWhole(pattern, text).has_value();
}

}  // namespace sliderwebgame
