// The two faces of the game controller.
#pragma once

#include <string>

#include "bj_app/protocol/GameState.h"
#include "common/protocol/ErrorState.h"
#include "slidergame_app/table/LimitsState.h"
#include "slidergame_app/table/Money.h"

namespace thin_client {
class LoginData;
}

namespace bj_app {

/// What the model tells the controller.
class IGameControllerModel {
public:
    virtual ~IGameControllerModel() = default;

    virtual void onConfiguration() {}
    virtual void onLoggedIn(const thin_client::LoginData& /*login*/) {}
    virtual void onJoin() {}
    virtual void onGameStateChanged(const std::string& providerGameId, const GameState& state) = 0;
    virtual void onLimitStakeChanged(const slidergame_app::LimitsState& limits) = 0;
    virtual void onBalanceChanged(slidergame_app::Money /*balance*/) {}
    virtual void onError(common::ErrorType type, const common::ErrorState& error) = 0;
    virtual void onFinishRound() = 0;
    virtual void Reset() = 0;
    virtual void enableGameSessionInfo(bool enable) = 0;
    virtual void onLanguageChanged() = 0;
};

/// What the view tells the controller. An operation that gives a bool says whether a request is on its way.
class IGameControllerView {
public:
    virtual ~IGameControllerView() = default;

    virtual bool OnAction(ActionType action) = 0;
    virtual bool OnDeal() = 0;
    virtual bool On2xbet() = 0;
    virtual bool OnRebet() = 0;
    virtual void OnNewStake() = 0;
    virtual void onDeposit() = 0;
    /// The state has been shown, to the end of its last animation.
    virtual void OnGameStateHandled(GameState::EState state) = 0;
    virtual void OnRelogin() = 0;
    virtual void OnRetry() = 0;
    virtual void OnCloseGame() = 0;
    virtual void OnHelp() = 0;
    virtual void OnResponsibleGaming() = 0;
    virtual void onHint() = 0;
};

}  // namespace bj_app
