#pragma once

#include "common/queues/AsyncQueue.h"
#include "contract/FrameworkMessages.h"
#include "contract/ICore.h"
#include "slider_lobby/Interfaces.h"
#include "sportService/client/ISportDataClient.h"

namespace slider_lobby {

/// Decides which game is on screen. It learns the offer from the host, runs a game's scene when the host or
/// the player asks for it, refuses to leave a running round, and keeps the bar's info in step with the game.
class Model final : public IModel, public sport_service::ISportDataClient {
public:
    explicit Model(core::ICore& core);

    /// Must precede every other call.
    void setPresenter(IPresenterModel& presenter) { presenter_ = &presenter; }

    void run() override;
    void activateItem(ESMItem item) override;
    void viewParamsChanged(ViewParams params) override;
    const AppScenes& getAppScenes() const override { return scenes_; }
    void pause() override { gameMessages_.clear(); }
    void resume() override;
    bool canSwitchGame() const override;

    void setSportProvider(sport_service::ISportProvider* provider) override { host_ = provider; }
    void onAppInfo(const sport_service::AppInfo& info) override;
    void onLoginInfo(const sport_service::HostLogin&) override {}
    void onScoreBoardInfo(const sport_service::SportScore& score) override;
    void onHintInfo(sport_service::HintPositionType position) override { presenter_->showHint(position); }
    void onGameVisible(bool) override {}
    void onCommandInit(int gameTypeId) override;
    void onCommandLogout(int) override {}
    void onCommandReset(int) override {}

    /// Takes the host's offer. False when it is empty or holds a game that cannot be played here.
    bool initGames(const std::vector<int>& offered);
    /// The loading scene for a game that is not on offer.
    std::string getSceneName(ESMItem item) const;

private:
    void refuseUnsupported(int gameTypeId);
    void refuseToLeaveRound(ESMItem target);
    void runScene(ESMItem item);
    void onSceneChanged(const core::ActiveSceneChanged& change);
    void onGameInfo(const GameInfoData& info);
    void onGameAppParams(const GameAppParams& params) { gameAppState_ = params.getGameAppState(); }
    bool loadLanguage();
    void update();

    core::ICore& core_;
    IPresenterModel* presenter_ = nullptr;
    sport_service::ISportProvider* host_ = nullptr;
    AppScenes scenes_;
    ESMItem currentGame_ = ESMItem::None;
    /// The back key in a web game leaves its scene without a word to the lobby.
    bool gameWasLeft_ = false;
    int scoreHeight_ = 0;
    common::AsyncQueue deferred_;
    GameInfoData info_;
    core::Subscriptions gameMessages_;
    EGameAppState gameAppState_ = EGameAppState::Started;
};

}  // namespace slider_lobby
