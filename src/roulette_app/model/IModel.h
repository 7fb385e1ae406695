#pragma once

#include <string>
#include <vector>

#include "roulette_app/protocol/GameState.h"
#include "slidergame_app/table/GameLimits.h"

namespace roulette_app {

using slidergame_app::GameLimits;
using RoundState = GameState::EStateType;

/// The table session as the presenter sees it: what there is to show, and what the player can ask for.
class IModel {
public:
    virtual ~IModel() = default;

    virtual void run() = 0;
    /// Leaves the table.
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;

    virtual const std::string& getUserName() const = 0;
    virtual const std::string& getGameId() const = 0;
    virtual const std::string& getPartnerSessionId() const = 0;
    virtual const std::string& getParticipationId() const = 0;
    virtual Money getTotalBet() const = 0;
    /// Appends the cells that light up for a bet, and returns how many `cells` then holds.
    virtual int getHiglightItems(const std::string& betName, std::vector<std::string>& cells) const = 0;
    virtual const GameLimits& getGameLimits() const = 0;
    virtual RoundState getGameStateState() const = 0;
    virtual Bets getCurrentBets() const = 0;
    virtual const SpinResult& getSpinResult() const = 0;
    /// The last winning numbers, oldest first.
    virtual const std::vector<int>& getHistory() const = 0;

    /// The chips on the table have changed.
    virtual void onUpdateTotalBet(const Bets& bets) = 0;
    /// Each says whether the spin was asked for, or waits for the join. Without bets it is a watch spin.
    virtual bool onSpinAction(const Bets& bets) = 0;
    virtual bool onRebetSpinAction() = 0;
    virtual bool onDoubleRebetSpinAction() = 0;
    virtual void onNewGameAction() = 0;

    virtual void onDepositAction() = 0;
    virtual void onRetryAction() = 0;
    virtual void onReloginAction() = 0;
    virtual void onCloseGameAction() = 0;
    virtual void onOpenHelpAction() = 0;
    virtual void onOpenResponsibleGamingAction() = 0;
    virtual void onHideGameAction() = 0;

    /// The player has now seen this state.
    virtual void onGameStateHandled(RoundState state) = 0;
    /// Remembers the chosen chip.
    virtual void updateBetIndex(int index) = 0;
};

}  // namespace roulette_app
