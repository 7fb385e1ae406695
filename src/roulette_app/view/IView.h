#pragma once

#include "roulette_app/Bets.h"
#include "roulette_app/protocol/GameLogic.h"
#include "roulette_app/view/EViewState.h"
#include "sportService/SportTypes.h"

namespace roulette_app {

/// What the presenter can have shown. Whatever is animated reports its start and its end to the presenter.
class IView {
public:
    virtual ~IView() = default;

    virtual void showHint(sport_service::HintPositionType position) = 0;
    virtual void setScoreboardHeight(int height) = 0;
    virtual void changeState(EViewState state, bool animated) = 0;
    virtual void spinWheel(int sector) = 0;
    virtual void showResults(Money win, bool animated) = 0;
    virtual void setBets(const Bets& bets, bool animated) = 0;
    /// `winning` has every bet of the round, with 0 for one that lost.
    virtual void showWinningBets(const Bets& winning, const Bets& staked) = 0;
    virtual void highlightWinningSector(int sector) = 0;
    virtual void highlightWinningBets(const Bets& winning) = 0;
    /// Takes the winnings off the table.
    virtual void retainChips() = 0;

    virtual void setStakesValues(const std::vector<int>& values) = 0;
    virtual void setStakeIndex(int index) = 0;
    virtual void setLimits(Money min, Money max) = 0;
    virtual void setSectorsCount(int count) = 0;
    virtual void setBetsConfigBets(const BetLayout& layout) = 0;
    virtual void setSpecificBetsConfigBets(const NumberColours& colours) = 0;

    virtual void showHistory(int sector) = 0;
    virtual void showHistory(const std::vector<int>& sectors) = 0;
    /// Lays the ball in its pocket without a spin.
    virtual void showBallWinning(int sector) = 0;
    virtual void setHighlightItems(const std::vector<std::string>& cells) = 0;
    /// The round is settled, so the player may go on.
    virtual void finishSpin() = 0;

    /// Builds the scene if need be, listens to the widgets and shows the default view.
    virtual bool initialize() = 0;
    /// Takes the scene down.
    virtual void uninitialize() = 0;
    /// Clears, and hears no event until it is initialised again.
    virtual void reset() = 0;
    /// Stops every animation and shows the default view.
    virtual void clear() = 0;
    virtual void update() = 0;

    virtual void highlightMinLimit() = 0;
    virtual void highlightMaxLimit() = 0;
    virtual void onMaxLimitRestriction() = 0;
    virtual bool isUserActionsAvailable() const = 0;
    virtual void enableUI(bool enabled) = 0;
    virtual void enableGameSessionInfo(bool enabled) = 0;
    virtual void onHideGameAction() = 0;
};

}  // namespace roulette_app
