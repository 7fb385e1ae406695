/*
 * Carries the pair bets through a round. On a deal the stakes are copied from the model into what
 * is sent. The results that come back with a hand are kept here, and from them the model gets its
 * stakes and payouts and the view is told to settle each pair. A flag makes sure the dealer's pair
 * is settled once per round, and it is cleared on a deal, a new stake and a reset.
 */
#include "perfect_blackjack_app/GameControllerImpl.h"

#include "bj_app/AppModelImpl.h"
#include "common/text/Utils.h"
#include "slidergame_app/SliderGameAppConfig.h"

namespace perfect_blackjack_app {
namespace {

using Base = bj_app::GameControllerImpl;
using EState = bj_app::GameState::EState;
using slidergame_app::toWireAmount;

/// The brand whose tables must say how many decks they use.
constexpr char kBrandThatTellsDecks[] = "ZAVODK";

}  // namespace

void GameControllerImpl::onConfiguration() {
    const int decks = model().getGameLogic().getDecksCount();
    if (decks > 1 && common::Utils::compareNoCase(model().config().getBrand(), kBrandThatTellsDecks)) {
        view().SetDecksCount(decks);
    }
}

void GameControllerImpl::Reset() {
    forgetSideStakes();
    Base::Reset();
}

bool GameControllerImpl::OnDeal() {
    dealersPairSettled_ = false;
    bj_app::SideStakes& sent = dealStake().getSideStakes();
    // The pair stakes have to be in the deal stake before the base class handles the deal.
    sent.dealersPair = toWireAmount(model().getDealersPairStake());
    sent.playersPair = toWireAmount(model().getPlayersPairStake());
    return Base::OnDeal();
}

bool GameControllerImpl::On2xbet() {
    // Doubled in the model before the base class acts, so pair stakes of 5 and 10 are already 10
    // and 20 by then.
    model().setDealersPairStake(model().getDealersPairStake() * 2);
    model().setPlayersPairStake(model().getPlayersPairStake() * 2);
    return Base::On2xbet();
}

void GameControllerImpl::OnNewStake() {
    forgetSideStakes();
    Base::OnNewStake();
}

void GameControllerImpl::forgetSideStakes() {
    model().setDealersPairStake(0);
    model().setPlayersPairStake(0);
    sideStakes_ = {};
    dealersPairSettled_ = false;
}

void GameControllerImpl::updateSideStakes(const bj_app::HandState& hand) {
    sideStakes_ = hand.sideStakes;
    // A negative amount is stored in the model as 0.
    model().setDealersPairStake(std::max(sideStakes_.dealersResult.amount, 0));
    model().setPlayersPairStake(std::max(sideStakes_.playersResult.amount, 0));
}

void GameControllerImpl::updateModel() {
    // These come from the results last kept by `updateSideStakes`, and are set before the base
    // class updates its part.
    model().setDealersPairPayout(sideStakes_.dealersResult.payout);
    model().setPlayersPairPayout(sideStakes_.playersResult.payout);
    model().setSideStakesPayout(model().getDealersPairPayout() + model().getPlayersPairPayout());
    Base::updateModel();
}

void GameControllerImpl::updatePlayerHandValue() {
    // The plate keeps the name of a pair that has won.
    if (model().getPlayersPairPayout() <= 0) Base::updatePlayerHandValue();
}

void GameControllerImpl::handleSideStakes(const bj_app::GameState& state) {
    const bool isLaidOut = state.state == EState::Dealt || state.isRestored();
    // With more than one hand the player's pair is not moved again, as it was settled before the
    // split.
    if (isLaidOut && state.hands().size() == 1 && sideStakes_.playersResult.finished) {
        view().MovePlayersSideStake(sideStakes_.playersResult);
    }
    // A round that is over with its deal has no turn, so its dealer's pair waits for the finish.
    const bool isDue = state.state == EState::Turned ? sideStakes_.dealersResult.finished
                                                     : state.state == EState::RoundFinished;
    // In the Turned state the result must be marked finished; in RoundFinished it is due
    // regardless, and in other states it is not.
    if (isDue) settleDealersPair();
}

void GameControllerImpl::settleDealersPair() {
    // The order matters: without a bet the flag is not touched. With one, the first call reads
    // false, sets the flag and goes on; a second call reads true and stops.
    if (sideStakes_.dealersResult.amount < 1 || std::exchange(dealersPairSettled_, true)) return;
    view().MoveDealersSideStake(sideStakes_.dealersResult);
}

}  // namespace perfect_blackjack_app
