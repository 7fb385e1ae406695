// The two faces of the presenter.
#pragma once

#include "roulette_app/protocol/GameLogic.h"
#include "roulette_app/protocol/GameState.h"
#include "slidergame_app/table/GameLimits.h"
#include "sportService/SportTypes.h"

namespace roulette_app {

/// What the model calls.
class IPresenterModel {
public:
    virtual ~IPresenterModel() = default;

    virtual void setGameLimits(const slidergame_app::GameLimits& limits) = 0;
    virtual void setSectorsCount(int count) = 0;
    virtual void setBetsConfigBets(const BetLayout& layout) = 0;
    virtual void setSpecificBetsConfigBets(const NumberColours& colours) = 0;
    /// Deals the bets onto the table.
    virtual void setBets(const Bets& bets) = 0;
    virtual void setTotalBet(Money total) = 0;
    virtual void setScoreboardHeight(int height) = 0;
    virtual void showHint(sport_service::HintPositionType position) = 0;

    virtual void onStartSpin(const SpinResult& result) = 0;
    virtual void onFinishSpin() = 0;
    virtual void onJoin(bool restored) = 0;

    /// Each of these drops whatever still waits to be shown.
    virtual void clearGame() = 0;
    virtual void uninitialize() = 0;
    virtual void reset() = 0;
    /// Shows the model's state as it is, without playing the way there.
    virtual void update() = 0;

    virtual void onLanguageChanged() = 0;
    virtual void onMinLimitRestriction() = 0;
    virtual void onMaxLimitRestriction() = 0;
    /// Starts a new game unless the player can act already.
    virtual void provideNewGame() = 0;
    virtual bool isUserActionsAvailable() const = 0;
    virtual void enableUI(bool enabled) = 0;
    virtual void enableGameSessionInfo(bool enabled) = 0;
    virtual void onHideGameAction() = 0;
    virtual void showHistory(const std::vector<int>& numbers) = 0;
    virtual void updateHistory() = 0;
};

/// What the view calls.
class IPresenterView {
public:
    virtual ~IPresenterView() = default;

    /// Nothing further is shown until every animation that started has finished.
    virtual void onAnimationStarted() = 0;
    virtual void onAnimationFinished() = 0;

    /// Those that return a bool say whether a spin follows.
    virtual bool onSpin(const Bets& bets) = 0;
    virtual void onUpdateTotalBet(const Bets& bets) = 0;
    virtual bool onDoubleRebet() = 0;
    virtual bool onRebet() = 0;
    virtual void onNewGame() = 0;
    virtual void onDeposit() = 0;
    virtual void onRetry() = 0;
    virtual void onRelogin() = 0;
    virtual void onCloseGame() = 0;
    /// The finger is on this bet.
    virtual void onSelectTableItem(const std::string& betName) = 0;
    virtual void onHelp() = 0;
    virtual void onResponsibleGaming() = 0;
    virtual void onHint() = 0;
    virtual Money getTotalBet() const = 0;
    virtual void updateBetIndex(int index) = 0;
};

}  // namespace roulette_app
