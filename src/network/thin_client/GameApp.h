#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/analytics/AppsFlyer.h"
#include "contract/IApp.h"
#include "contract/ICore.h"
#include "network/thin_client/GameAppConfig.h"
#include "network/thin_client/GameModel.h"

namespace common {
class DataPreserver;
class INetworkLayer;
class IResourceLoader;
}  // namespace common

namespace thin_client {

class AssetsManagerClient;
class IProviderData;

/// A game has started to run, or has been resumed.
struct GameStateChanged : core::IData {
    GameStateChanged(std::string logo, GameMode mode) : gameLogoIconPath(std::move(logo)), gameMode(mode) {}

    std::string gameLogoIconPath;
    GameMode gameMode;
};

/// The base of every game's app. It builds and owns the game's configuration, network and model, and
/// reports the app's state on the bus. A game overrides the `init...` and `create...` steps that it needs.
class GameApp : public core::IApp {
public:
    GameApp();
    ~GameApp() override;

    /// Every step is taken, even after one has failed.
    bool init(core::ICore* core, core::AppConfig& config) override;
    bool start() override;
    void pause() override { setAppState(core::AppState::Paused); }
    void resume() override;
    bool stop() override;
    using IApp::getView;
    kivra::Node* getView() override { return nullptr; }
    void updateViewConfig(core::AppViewConfig&) override {}

    virtual void startLoading() { setAppState(core::AppState::Loading); }
    virtual void startRunning();
    virtual void close(CloseReason reason) { model_->close(reason); }
    virtual void onRegulationStatus(common::AppRegulationStatus) {}

    // The balance that the player sees; see BalanceManager.
    virtual void startSession() { model_->getBalanceManager().startSession(); }
    virtual void endSession() { model_->getBalanceManager().endSession(); }
    virtual void addBet(std::int64_t amount) { model_->getBalanceManager().addBet(amount); }
    virtual void removeBet(std::int64_t amount) { model_->getBalanceManager().removeBet(amount); }
    virtual void updateBalanceImmediately() { model_->getBalanceManager().updateImmediately(); }

    virtual GameAppConfig& getGameConfig() { return config_; }
    GameMode getGameMode() const { return model_->getGameMode(); }
    core::ICore* getCore() const { return core_; }
    /// Empty, with an assertion line, before `init`.
    const core::AppConfig& getAppConfig() const;
    /// Null before `init`, and when the network is of another kind.
    GameNetwork* getGameNetwork() const;
    /// Over the app's own folders; null before `init`.
    common::IResourceLoader* getResourceLoader() const { return resourceLoader_.get(); }
    bool getSoundState() const;

    void setGameLogoIconPath(std::string path);
    void setTextProvider(const ITextProvider* provider) { model_->setTextProvider(provider); }
    void openDepositPage();
    void requestDialog(std::function<void()> step) { model_->requestDialog(std::move(step)); }
    /// Lets the player choose between real money and play chips, and switches to that mode.
    void askUserGameMode(std::function<void(GameMode)> callback);
    /// A store in the app's writable folder; null for an empty name.
    std::shared_ptr<common::DataPreserver> createDataPreserver(const std::string& name) const;

protected:
    virtual void onSoundStateChanged(bool /*on*/) {}

    // The steps of `init`, in order. Each `create` is called once.
    virtual bool initGameConfig() { return getGameConfig().Init(core_); }
    virtual bool initProviderData();
    virtual std::unique_ptr<common::INetworkLayer> createNetwork();
    virtual std::unique_ptr<GameModel> createModel();
    virtual bool initAssetsManager();

    GameModel* getModel() const { return model_.get(); }
    AssetsManagerClient* getAssetsManagerClient() const { return assetsClient_.get(); }
    const common::AppsFlyer& getAnalytics() const { return analytics_; }
    void setAppState(core::AppState state);

private:
    bool initNetwork();
    bool initGameModel();
    bool initListeners();
    bool initResourceLoader();
    void onGameStateChanged();

    core::ICore* core_ = nullptr;
    std::unique_ptr<common::IResourceLoader> resourceLoader_;
    std::unique_ptr<AssetsManagerClient> assetsClient_;
    common::AppsFlyer analytics_;
    // The network points to the three members before it, and so is the first to go.
    std::unique_ptr<GameModel> model_;
    std::unique_ptr<IProviderData> providerData_;
    GameAppConfig config_;
    std::unique_ptr<common::INetworkLayer> network_;
    core::Subscription settingsChanges_;
    core::AppState state_ = core::AppState::None;
    std::string gameLogoIconPath_;
    GameMode shownGameMode_ = GameMode::RealMoney;
};

}  // namespace thin_client
