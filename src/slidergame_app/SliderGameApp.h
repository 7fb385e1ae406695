#pragma once

#include <memory>

#include "network/thin_client/GameApp.h"
#include "slidergame_app/SliderGameAppConfig.h"

namespace common {
struct OpenWebPageRequest;
}

namespace sport_service {
class ISportDataClient;
class SportClient;
}  // namespace sport_service

namespace slidergame_app {

class ISliderGameClient;
class SliderGameModel;

/// The ids of the errors of type Configuration.
enum ConfigurationError : int {
    kMissingAppConfig = 1,
    kMissingSkinCode = 2,
    kMissingBindings = 3,
    kMissingGameLogic = 4,
    kMissingUrl = 5
};

/// The base of every game that the lobby slides in. It keeps the host client, the tracker and the model
/// in step with the app's life.
///
/// A game's `init` calls this one's, then `setSliderGameClient` and `createHostClient`.
class SliderGameApp : public thin_client::GameApp {
public:
    SliderGameApp();
    ~SliderGameApp() override;

    bool start() override;
    void pause() override;
    void resume() override;
    bool stop() override;
    /// A plain close also asks the host to hide the game.
    void close(thin_client::CloseReason reason) override;

    /// Whether the answer holds all that the game needs. If not, `error` names the last thing missing.
    virtual bool validateResponse(const thin_client::ConfigurationResponse& answer,
                                  common::ErrorState& error) const;

    /// Tells the host that its init has reached the game.
    void onGameLoaded();
    /// The game has cleared its table, so any popup goes too.
    void onClearGame();
    void onEndRound();
    void onGameModeChanged();

    /// Not owned. Null is ignored.
    void setSliderGameClient(ISliderGameClient* client);
    ISliderGameClient* getSliderGameClient() const { return client_; }

    SliderGameAppConfig& getGameConfig() override { return config_; }
    SliderGameAppConfig& getSliderGameConfig() { return config_; }
    const SliderGameAppConfig& getSliderGameConfig() const { return config_; }
    /// Both are the model; null before `init`.
    SliderGameModel* getSliderGameModel() const;
    sport_service::ISportDataClient* getSportDataClient() const;

protected:
    /// Makes the game's line to the host, for the configuration's game type, and gives it to the model.
    sport_service::SportClient& createHostClient();

    std::unique_ptr<common::INetworkLayer> createNetwork() override;
    std::unique_ptr<thin_client::GameModel> createModel() override;
    virtual void executeGame();
    virtual void resumeGame();

private:
    void initDataListeners();
    void uninitDataListeners() { pageRequests_.cancel(); }
    void onOpenWebPage(const common::OpenWebPageRequest& request);
    void enableTrackerForRealMoney() const;

    std::unique_ptr<sport_service::SportClient> hostClient_;
    SliderGameAppConfig config_;
    ISliderGameClient* client_ = nullptr;
    core::Subscription pageRequests_;
};

}  // namespace slidergame_app
