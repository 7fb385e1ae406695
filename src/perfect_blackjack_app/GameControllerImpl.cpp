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
    sent.dealersPair = toWireAmount(model().round().dealersPairStake);
    sent.playersPair = toWireAmount(model().round().playersPairStake);
    return Base::OnDeal();
}

bool GameControllerImpl::On2xbet() {
    model().round().dealersPairStake *= 2;
    model().round().playersPairStake *= 2;
    return Base::On2xbet();
}

void GameControllerImpl::OnNewStake() {
    forgetSideStakes();
    Base::OnNewStake();
}

void GameControllerImpl::forgetSideStakes() {
    model().round().dealersPairStake = model().round().playersPairStake = 0;
    sideStakes_ = {};
    dealersPairSettled_ = false;
}

void GameControllerImpl::updateSideStakes(const bj_app::HandState& hand) {
    sideStakes_ = hand.sideStakes;
    model().round().dealersPairStake = std::max(sideStakes_.dealersResult.amount, 0);
    model().round().playersPairStake = std::max(sideStakes_.playersResult.amount, 0);
}

void GameControllerImpl::updateModel() {
    bj_app::RoundRecord& round = model().round();
    round.dealersPairPayout = sideStakes_.dealersResult.payout;
    round.playersPairPayout = sideStakes_.playersResult.payout;
    round.sideStakesPayout = round.dealersPairPayout + round.playersPairPayout;
    Base::updateModel();
}

void GameControllerImpl::updatePlayerHandValue() {
    // The plate keeps the name of a pair that has won.
    if (model().round().playersPairPayout <= 0) Base::updatePlayerHandValue();
}

void GameControllerImpl::handleSideStakes(const bj_app::GameState& state) {
    const bool isLaidOut = state.state == EState::Dealt || state.isRestored();
    if (isLaidOut && state.hands().size() == 1 && sideStakes_.playersResult.finished) {
        view().MovePlayersSideStake(sideStakes_.playersResult);
    }
    // A round that is over with its deal has no turn, so its dealer's pair waits for the finish.
    const bool isDue = state.state == EState::Turned ? sideStakes_.dealersResult.finished
                                                     : state.state == EState::RoundFinished;
    if (isDue) settleDealersPair();
}

void GameControllerImpl::settleDealersPair() {
    if (sideStakes_.dealersResult.amount < 1 || std::exchange(dealersPairSettled_, true)) return;
    view().MoveDealersSideStake(sideStakes_.dealersResult);
}

}  // namespace perfect_blackjack_app
