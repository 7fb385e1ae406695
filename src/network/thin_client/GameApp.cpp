/*
 * Puts a game together and then moves it through its states. The order of building matters: the
 * configuration is filled first, the provider data and the network are given it, and the model
 * comes after the network because its constructor asks the app for it. Once built, the app passes
 * balance and dialog work on to the model and announces its own changes through the core.
 */
#include "network/thin_client/GameApp.h"

#include <algorithm>

#include "common/files/DataPreserver.h"
#include "common/files/FileHelper.h"
#include "common/files/ResourceLoader.h"
#include "common/model/SharedNames.h"
#include "contract/Assertion.h"
#include "contract/DialogNames.h"
#include "contract/FrameworkMessages.h"
#include "network/thin_client/AssetsManagerClient.h"
#include "network/thin_client/GameNetwork.h"

namespace thin_client {

using core::AppState;

// Defined here because the header only declares some of the types held by the unique_ptr members,
// and deleting those objects needs the full types.
GameApp::GameApp() = default;
GameApp::~GameApp() = default;

// Building the game

bool GameApp::init(core::ICore* core, core::AppConfig&) {
    if (!core) return false;
    core_ = core;
    // A braced list is evaluated from left to right, so the steps run in the order written. The
    // analytics start only if all of them returned true.
    const bool steps[] = {initGameConfig(),    initProviderData(), initNetwork(),       initGameModel(),
                          initAssetsManager(), initListeners(),    initResourceLoader()};
    return std::ranges::all_of(steps, std::identity()) && analytics_.init(core);
}

bool GameApp::initProviderData() {
    if (!providerData_) providerData_ = std::make_unique<ZAVOProviderData>(&getGameConfig());
    return true;
}

std::unique_ptr<common::INetworkLayer> GameApp::createNetwork() {
    return std::make_unique<GameNetwork>();
}

bool GameApp::initNetwork() {
    if (network_) return true;
    network_ = createNetwork();
    // An override of createNetwork() may return null: this step still succeeds, and the model then
    // runs without a GameNetwork.
    if (network_ && !network_->init(core_)) return false;
    if (GameNetwork* network = getGameNetwork()) {
        network->setGameDataSource(&getGameConfig());
        network->setGameProviderData(providerData_.get());
        network->refreshBindings();
    }
    return true;
}

std::unique_ptr<GameModel> GameApp::createModel() {
    return std::make_unique<GameModel>(*this);
}

bool GameApp::initGameModel() {
    if (!model_) model_ = createModel();
    if (GameNetwork* network = getGameNetwork()) network->setGameNetworkClient(model_.get());
    return model_ != nullptr;
}

bool GameApp::initAssetsManager() {
    assetsClient_ = AssetsManagerClient::create(core_);
    return assetsClient_ != nullptr;
}

bool GameApp::initListeners() {
    settingsChanges_ =
        core_->subscribe<common::CommonDataEvent>([this](const common::CommonDataEvent& event) {
            // Any change to the user settings gets here, so an override can be told the same sound
            // state more than once.
            if (event.id == common::kUserSettingsInfo) onSoundStateChanged(getSoundState());
        });
    return true;
}

bool GameApp::initResourceLoader() {
    if (!resourceLoader_) resourceLoader_ = common::FileHelper::createResourceLoader(core_, true);
    return resourceLoader_ != nullptr;
}

// Its life

bool GameApp::start() {
    if (state_ == AppState::None) setAppState(AppState::Downloading);
    return true;
}

void GameApp::startRunning() {
    if (assetsClient_) assetsClient_->onStartLoading();
    // The qualified call passes over a game's override of resume(), so that override does not run
    // on the first start.
    GameApp::resume();
}

void GameApp::resume() {
    setAppState(AppState::Running);
    onGameStateChanged();
}

bool GameApp::stop() {
    if (model_) {
        model_->closeOwnDialog();
        // Inside the check because endSession() reaches the balance through the model, which does
        // not exist before init().
        endSession();
    }
    setAppState(AppState::Stopped);
    return true;
}

void GameApp::setAppState(AppState state) {
    // Resuming while already Running therefore sends no AppStateChanged, although resume() still
    // sends GameStateChanged.
    if (!core_ || state == state_) return;
    state_ = state;
    core_->publish<core::AppStateChanged>(state);
}

void GameApp::onGameStateChanged() {
    if (core_) core_->publish<GameStateChanged>(gameLogoIconPath_, shownGameMode_);
}

// Services for the game

const core::AppConfig& GameApp::getAppConfig() const {
    // Static, so that the reference returned stays valid after the call.
    static const core::AppConfig none;
    return common::verify(core_) ? core_->getAppConfig() : none;
}

GameNetwork* GameApp::getGameNetwork() const {
    return dynamic_cast<GameNetwork*>(network_.get());
}

bool GameApp::getSoundState() const {
    return common::CommonModel::read<common::UserSettingsInfo>().soundState != 0;
}

void GameApp::setGameLogoIconPath(std::string path) {
    gameLogoIconPath_ = std::move(path);
    onGameStateChanged();
}

void GameApp::openDepositPage() {
    core_->publish<core::LaunchApplicationRequest>(common::app_names::kBalancePage);
}

void GameApp::askUserGameMode(std::function<void(GameMode)> callback) {
    using namespace ui_factory_app;
    core_->runScene("SelectGameModeScreen");
    model_->openSystemDialog(core::DialogType::Local, dialog_type::kGameMode, {},
                             [this, callback](const common::StringMap& result) {
                                 // Any result other than real mode counts as play chips.
                                 const bool isReal =
                                     result.getValue(dialog_key::kGameMode) == dialog_key::kRealMode;
                                 shownGameMode_ = isReal ? GameMode::RealMoney : GameMode::PlayChips;
                                 // The model switches before the callback runs, so the callback
                                 // already finds the new mode in getGameMode().
                                 model_->setGameMode(shownGameMode_);
                                 if (callback) callback(shownGameMode_);
                             });
}

std::shared_ptr<common::DataPreserver> GameApp::createDataPreserver(const std::string& name) const {
    if (name.empty()) return nullptr;
    return std::make_shared<common::DataPreserver>(getAppConfig().writablePath, name);
}

}  // namespace thin_client
