/*
 * Ties a slider game's life cycle to three partners: the base app, the model and the client that
 * talks to the host. Start and resume wake the host's client before the model, and pause quiets it
 * first. Requests to open a web page are listened to only while the game runs. Both the model and
 * the host's client may be absent, so each use checks for them.
 */
#include "slidergame_app/SliderGameApp.h"

#include "common/json/Json.h"
#include "common/model/OpenWebPageRequest.h"
#include "slidergame_app/SliderGameModel.h"
#include "slidergame_app/SliderGameNetwork.h"
#include "sportService/client/Tracker.h"
#include "sportService/sport/SportClient.h"

namespace slidergame_app {

SliderGameApp::SliderGameApp() = default;
SliderGameApp::~SliderGameApp() = default;

// If the base fails to start, nothing here has begun. The listeners come before executeGame(), so
// a page that the model requests while it starts is not missed.
bool SliderGameApp::start() {
    if (!GameApp::start()) return false;
    startRunning();
    initDataListeners();
    executeGame();
    return true;
}

void SliderGameApp::pause() {
    if (hostClient_) hostClient_->pause();
    uninitDataListeners();
    GameApp::pause();
    if (auto* model = getSliderGameModel()) model->pause();
}

// The base app resumes first and the model last, after the listeners are back.
void SliderGameApp::resume() {
    GameApp::resume();
    initDataListeners();
    resumeGame();
}

// The host's client and the listeners are stopped whatever the base answers; the result is the
// base's alone.
bool SliderGameApp::stop() {
    const bool stopped = GameApp::stop();
    if (hostClient_) hostClient_->stop();
    uninitDataListeners();
    return stopped;
}

// The host hears only of a plain close; for other reasons just the base acts.
void SliderGameApp::close(thin_client::CloseReason reason) {
    GameApp::close(reason);
    if (hostClient_ && reason == thin_client::CloseReason::Plain) {
        hostClient_->onCloseGame(sport_service::CloseGameReason::AppClosed);
    }
}

// All checks run, and each failure overwrites the one before, so the error names the last missing
// part: without bindings and game logic it reports kMissingGameLogic. A complete answer leaves the
// error untouched.
bool SliderGameApp::validateResponse(const thin_client::ConfigurationResponse& answer,
                                     common::ErrorState& error) const {
    const auto* settings = answer.getConfigObject(config_.getAppConfigKey());
    const auto* bindings = answer.getConfig(config_.getBindingConfigKey());
    bool complete = true;
    const auto require = [&](bool present, ConfigurationError id, const std::string& what) {
        if (present) return;
        error = {common::ErrorType::Configuration, id, "ConfigurationError: missing " + what};
        complete = false;
    };
    require(settings, kMissingAppConfig, "AppConfig");
    // Counts as present when the settings themselves are missing, so that kMissingAppConfig isn't
    // overwritten by an error that merely follows from it.
    require(!settings || common::json::find(*settings, "SkinCode"), kMissingSkinCode, "AppConfig SkineCode");
    require(bindings && bindings->IsArray(), kMissingBindings, "Bindings");
    require(answer.getConfigObject(config_.getGameLogicKey()), kMissingGameLogic, "GameLogic");
    return complete;
}

void SliderGameApp::onGameLoaded() {
    if (hostClient_) hostClient_->onLoaded();
}

void SliderGameApp::onClearGame() {
    if (auto* model = getSliderGameModel()) model->clear();
}

void SliderGameApp::onEndRound() {
    if (auto* model = getSliderGameModel()) model->onEndRound();
}

void SliderGameApp::onGameModeChanged() {
    if (auto* model = getSliderGameModel()) model->restart();
}

// A null is ignored, and the former client stays.
void SliderGameApp::setSliderGameClient(ISliderGameClient* client) {
    if (client) client_ = client;
}

// Null while there is no model, or when it isn't a SliderGameModel, so callers must check.
SliderGameModel* SliderGameApp::getSliderGameModel() const {
    return dynamic_cast<SliderGameModel*>(getModel());
}

sport_service::ISportDataClient* SliderGameApp::getSportDataClient() const {
    return getSliderGameModel();
}

// Links both ways: the client is built with the model, and the model then gets a plain pointer to
// the client, which this app owns. The model should exist by now, since without it the second link
// is left out and nothing here adds it later.
sport_service::SportClient& SliderGameApp::createHostClient() {
    sport_service::ISportDataClient* model = getSportDataClient();
    hostClient_ = std::make_unique<sport_service::SportClient>(model, getCore(), config_.getGameTypeId());
    if (model) model->setSportProvider(hostClient_.get());
    return *hostClient_;
}

std::unique_ptr<common::INetworkLayer> SliderGameApp::createNetwork() {
    return std::make_unique<SliderGameNetwork>();
}

std::unique_ptr<thin_client::GameModel> SliderGameApp::createModel() {
    return std::make_unique<SliderGameModel>(*this);
}

void SliderGameApp::executeGame() {
    if (hostClient_) {
        hostClient_->run();
        enableTrackerForRealMoney();
    }
    if (auto* model = getSliderGameModel()) model->run();
}

void SliderGameApp::resumeGame() {
    if (hostClient_) {
        hostClient_->resume();
        enableTrackerForRealMoney();
    }
    if (auto* model = getSliderGameModel()) model->resume();
}

// Runs on start and on each resume; the check for a live subscription keeps a request from being
// handled twice.
void SliderGameApp::initDataListeners() {
    if (getCore() && !pageRequests_)
        pageRequests_ = getCore()->subscribe(this, &SliderGameApp::onOpenWebPage);
}

// The host opens only external pages with an address; other requests are ignored here.
void SliderGameApp::onOpenWebPage(const common::OpenWebPageRequest& request) {
    if (hostClient_ && request.external && !request.url.empty()) hostClient_->requestOpenUrl(request.url);
}

// The tracker is a single shared instance, so the flag is set anew on each run and resume, in both
// directions: a game for play chips switches it off.
void SliderGameApp::enableTrackerForRealMoney() const {
    sport_service::Tracker::GetInstance()->setEnabled(config_.isRealMoney());
}

}  // namespace slidergame_app
