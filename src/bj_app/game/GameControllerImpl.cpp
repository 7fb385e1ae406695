/*
 * Each state is written into the model first, because the view commands that follow read their
 * hands and totals from there. Only then is it played against lastState_, which is replaced once
 * the comparing is done. A round in play ends with an offer of actions and a finished one with its
 * result. When the view reports the state as shown, a finished round is closed with a request
 * through the model. A rebet or a new stake clears the round but keeps or resets the stake, and
 * the emptied lastState_ makes the next state count as a new round.
 */
#include "bj_app/game/GameControllerImpl.h"

#include <algorithm>

#include "bj_app/AppModelImpl.h"
#include "slidergame_app/table/ErrorTexts.h"

namespace bj_app {
namespace {

using EState = GameState::EState;

constexpr int kAllHands = IViewControllerGame::kAllHands;
/// The dealer's total that, besides an ace, may hide a blackjack.
constexpr int kTenUp = 10;

// A negative index means that no hand is current, so showRound takes such a state for a finished
// round.
bool isCurrentHandInProgress(const GameState& state) {
    const int index = getCurrentHandIndex(state);
    return index >= 0 && state.hands()[index].handStatus == HandStatusType::InProgress;
}

/// What is new in a hand. An amount that has not changed is 0.
struct HandDiff {
    std::vector<CardDiff> cards;
    int stake = 0;
    int insurance = 0;
};

/// Whether `after` holds every card of `before` where it stood, a hole card that has turned over aside.
bool extends(const CardCodes& before, const CardCodes& after) {
    if (after.size() < before.size()) return false;
    for (std::size_t index = 0; index < before.size(); ++index) {
        // Only a hidden card may change its code: king and hidden may become king and seven, but
        // king and seven may not become king and nine.
        const bool wasHidden = Card::createFromStr(before[index].getValue()).rank == Card::kHidden;
        if (!wasHidden && before[index].getValue() != after[index].getValue()) return false;
    }
    return true;
}

/// Whether a state takes back cards that the last one showed, or puts others in their place, as no round
/// does: played on, the table would show cards that were never dealt. A split, which moves a card into a
/// new hand, is not such a state.
bool contradicts(const GameState& before, const GameState& after) {
    const auto handsBefore = before.hands();
    const auto handsAfter = after.hands();
    // Tested before any cards are compared, since a split shortens the first hand and would
    // otherwise look like a contradiction.
    if (handsAfter.size() > handsBefore.size()) return false;
    if (handsAfter.size() < handsBefore.size() || !extends(before.dealer.handCards, after.dealer.handCards))
        return true;
    for (std::size_t index = 0; index < handsAfter.size(); ++index) {
        if (!extends(handsBefore[index].handCards, handsAfter[index].handCards)) return true;
    }
    return false;
}

HandDiff handsDiff(const HandState& before, const HandState& after) {
    if (before.handId != after.handId) return {};
    // A changed amount is given in full, not as the increase: a stake that goes from 10 to 20
    // yields 20.
    return {.cards = getCardsDiff(before.handCards, after.handCards),
            .stake = after.handStake == before.handStake ? 0 : after.handStake,
            .insurance = after.handInsurance == before.handInsurance ? 0 : after.handInsurance};
}

}  // namespace

GameControllerImpl::GameControllerImpl(AppModelImpl& model) : model_(model) {
    dealStake_.slotId = 1;
    dealStake_.handId = 1;
}

// From the model

void GameControllerImpl::onGameStateChanged(const std::string& providerGameId, const GameState& state) {
    model_.setGameId(providerGameId);
    if (state.state == EState::Turned) view_->HideActions();
    if (!state.slots.empty()) dealStake_.slotId = state.slots.front().slotId;

    if (!state.hands().empty()) {
        showRound(state);
    } else if (!model_.isInGame()) {
        // With no round on the table, an empty state asks for bets at once, without animation.
        handleNoGameState(false);
    }
    handleSideStakes(state);
    // Everything above compares with the previous state, so this must not move up.
    lastState_ = state;
    // Sent after the round's other commands, so that the view's answer, OnGameStateHandled, comes
    // when they have been played.
    view_->HandleGameState(state.state);
    model_.publishInfoData();
}

void GameControllerImpl::showRound(const GameState& state) {
    const bool isFinished = !isCurrentHandInProgress(state);
    // A state that does not follow from the last one is laid out afresh, as the server has it.
    const bool isNewRound = state.isRestored() || lastState_.hands().empty() ||
                            lastState_.dealer.handCards.empty() || contradicts(lastState_, state);
    const int handInPlay = isFinished ? kAllHands : getCurrentHandIndex(state);
    // Must come before the view commands: updateCurrentHand and isPeekDealerCard read the hands
    // that this puts into the model.
    recordRound(state, isFinished);

    isNewRound ? startNewGame(state) : showPlayersCards(state, handInPlay);
    if (state.hands().size() > 1 && (isFinished || handInPlay != getCurrentHandIndex(lastState_))) {
        view_->SwitchHand(handInPlay);
    }
    updatePlayerHandValue();
    // A new round has its dealer's cards laid out by startNewGame, and a difference from an older
    // round would mean nothing.
    if (!isNewRound) updateDealerHand(state);
    isFinished ? gameResult(state.hands()) : offerActions(state);
}

// Needs a state with at least one hand, which onGameStateChanged has checked. The hands go in
// before updateModel, which sums them up.
void GameControllerImpl::recordRound(const GameState& state, bool isFinished) {
    model_.setInGame(true);
    model_.setGameFinished(isFinished);
    // Lets OnGameStateHandled ask for the finish again, once for this state.
    finishRequested_ = false;
    updateSideStakes(state.hands().front());
    model_.setDealerHand(makeDealerHandForModel(state.dealer));
    model_.setHands(makeHandsForModel(state, isFinished));
    updateModel();
}

void GameControllerImpl::updateModel() {
    Money totalPayout = 0;
    Money totalWinAmount = 0;
    const std::vector<GameHand>& hands = model_.getHands();
    for (const GameHand& hand : hands) {
        totalPayout += hand.payout;
        // The net result, without side bets: a stake of 10 with insurance of 5 and a payout of 20
        // gives 5.
        totalWinAmount += hand.payout - hand.stake - hand.insurance;
    }
    model_.setTotalStake(totalStakeOf(hands));
    model_.setTotalPayout(totalPayout);
    model_.setTotalWinAmount(totalWinAmount);
    // After Reset no deal stake is known, so a round that comes back supplies it. The smallest
    // hand is taken because a double raises only its own: 20 and 10 after a split give 10.
    if (dealStake_.amount == 0) {
        const auto smallest = std::ranges::min_element(hands, {}, &GameHand::stake);
        dealStake_.amount = slidergame_app::toWireAmount(smallest->stake);
    }
    model_.setDealStake(dealStake_.amount);
}

void GameControllerImpl::showPlayersCards(const GameState& state, int handInPlay) {
    const auto before = lastState_.hands();
    const auto after = state.hands();
    // A split moves cards between hands, so comparing them by index would report false changes.
    if (after.size() > before.size()) return startSplit(handInPlay);
    if (state.slots.front().slotId != lastState_.slots.front().slotId) return;
    // Both lists are equally long here: more hands went to startSplit, and fewer made showRound
    // start afresh.
    for (int index = 0; index < std::ssize(after); ++index)
        updateCurrentHand(index, before[index], after[index]);
}

void GameControllerImpl::startSplit(int handInPlay) {
    view_->Split(model_.getHands());
    // If hand 0 is in play both before and after the split, showRound sees no change of hand and
    // sends no switch, so it is done here.
    if (handInPlay != kAllHands) view_->SwitchHand(handInPlay);
}

void GameControllerImpl::updateCurrentHand(int index, const HandState& before, const HandState& after) {
    const HandDiff diff = handsDiff(before, after);
    if (diff.stake > 0) view_->UpdateHandStake(index, diff.stake);
    if (diff.insurance > 0) {
        view_->SetHandInsurance(index, diff.insurance);
        // Remembered until the dealer's peek is shown in offerActions, or the round is cleared.
        insuranceTaken_ = true;
    }
    const GameHand& hand = model_.getHands()[index];
    // With several new cards, each is sent with the hand's final value.
    for (const CardDiff& card : diff.cards) view_->HitPlayerCard(index, hand.cards[card.index], hand.value);
}

void GameControllerImpl::updateDealerHand(const GameState& state) {
    std::vector<Card> revealed;
    std::vector<Card> drawn;
    // A replaced card is the hole card turning over; the others were drawn after it. The hole card
    // gets the dealer's total only if nothing was drawn, since the total already counts the drawn
    // cards.
    for (const CardDiff& diff : getCardsDiff(lastState_.dealer.handCards, state.dealer.handCards)) {
        (diff.replaced ? revealed : drawn).push_back(Card::createFromStr(diff.code));
    }
    if (!revealed.empty()) {
        const int value = drawn.empty() ? state.dealer.cardsSum : IViewControllerGame::kNoValue;
        // insuranceTaken_ is still set here only if no peek has been shown for it, as when the
        // hole card turns over in the very state that brings the insurance.
        const bool afterPeek = lastAction_ == ActionType::NoInsurance || (insuranceTaken_ && dealerPeeks());
        view_->ShowDealerCard(revealed.front(), value, afterPeek);
    }
    if (!drawn.empty()) view_->HitDealerCards(drawn);
}

void GameControllerImpl::offerActions(const GameState& state) {
    if (isPeekDealerCard(state)) {
        view_->TiltDealerCard();
        if (insuranceTaken_) view_->moveInsuranceBet();
        // Cleared so that the next state does not tilt the card and move the bet again.
        insuranceTaken_ = false;
    }
    view_->ShowActions(state.currentActions);
}

bool GameControllerImpl::isPeekDealerCard(const GameState& state) const {
    const std::vector<Card>& cards = model_.getDealerHand().cards;
    const bool hasHoleCard = cards.size() == 2 && std::ranges::count(cards, Card::kHidden, &Card::rank) == 1;
    // A ten is peeked under right after the deal. With any other total the peek waits until
    // insurance has been taken or declined.
    const bool isTenDealt = state.state == EState::Dealt && state.dealer.cardsSum == kTenUp;
    return dealerPeeks() && hasHoleCard &&
           (insuranceTaken_ || isTenDealt || lastAction_ == ActionType::NoInsurance);
}

bool GameControllerImpl::dealerPeeks() const {
    return model_.getGameLogic().getPeeksBJ();
}

void GameControllerImpl::onLimitStakeChanged(const slidergame_app::LimitsState& limits) {
    GameLimits gameLimits = model_.getLimits();
    // Without a side bet minimum, the main bet's minimum also serves as the lowest one.
    gameLimits.update(limits, limits.getMinSideBet() > 0 ? limits.getMinSideBet() : limits.getMinBet());
    model_.setLimits(gameLimits);
    view_->SetLimits(gameLimits);
}

void GameControllerImpl::onError(common::ErrorType type, const common::ErrorState& error) {
    view_->OnError(type, error);
    // Only a plain refusal brings the actions back, because then lastState_ still describes the
    // round. After an error that leaves the round unknown, they might no longer apply.
    const bool wasRefused = (type == common::ErrorType::Platform || type == common::ErrorType::Game) &&
                            !slidergame_app::leavesRoundUnknown(error);
    if (wasRefused && isCurrentHandInProgress(lastState_) && !lastState_.currentActions.empty()) {
        view_->ShowActions(lastState_.currentActions);
    }
}

void GameControllerImpl::Reset() {
    // FinishHand keeps the stakes, so they are cleared here. The zero also makes updateModel take
    // the stake from the next round's hands.
    dealStake_.amount = 0;
    model_.setDealStake(0);
    model_.forgetBalance();
    FinishHand();
    view_->Reset();
}

void GameControllerImpl::enableGameSessionInfo(bool enable) {
    enable ? view_->ShowGameSessionsToolTip() : view_->HideGameSessionsToolTip();
}

void GameControllerImpl::onLanguageChanged() {
    model_.publishInfoData();
    view_->onLanguageChanged();
}

// From the view

bool GameControllerImpl::OnAction(ActionType action) {
    // Kept for the state that answers it: after NoInsurance, that state may show a peek.
    lastAction_ = action;
    return model_.Turn(action);
}

bool GameControllerImpl::OnDeal() {
    // Read from the model anew for each deal, as the stake there may have changed since the last
    // one.
    dealStake_.amount = slidergame_app::toWireAmount(model_.getDealStake());
    return model_.Deal(dealStake_);
}

bool GameControllerImpl::On2xbet() {
    // Doubled before OnRebet, which reads it back. A stake of 0 stays 0 and leads to betting
    // instead of a deal.
    model_.setDealStake(model_.getDealStake() * 2);
    return OnRebet();
}

bool GameControllerImpl::OnRebet() {
    FinishHand();
    if (model_.getDealStake() > 0) return OnDeal();
    // With nothing to bet again, the table opens for bets, and false tells the view that no
    // request was sent.
    handleNoGameState(true);
    return false;
}

void GameControllerImpl::OnNewStake() {
    model_.setDealStake(0);
    FinishHand();
    handleNoGameState(true);
}

void GameControllerImpl::OnGameStateHandled(EState state) {
    // Both tests are needed, because a cleared table also counts as finished. If FinishRound
    // returns false, the flag stays down and the next handled state tries again.
    if (!finishRequested_ && model_.isInGame() && model_.isGameFinished())
        finishRequested_ = model_.FinishRound();
    model_.OnGameStateHandled(state);
}

void GameControllerImpl::onDeposit() {
    model_.OpenCashier();
}

void GameControllerImpl::OnRelogin() {
    model_.onReloginAction();
}

void GameControllerImpl::OnRetry() {
    model_.onRetryAction();
}

void GameControllerImpl::OnCloseGame() {
    model_.onCloseGameAction();
}

void GameControllerImpl::OnHelp() {
    model_.OpenHelp();
}

void GameControllerImpl::OnResponsibleGaming() {
    model_.OpenResponsibleGaming();
}

void GameControllerImpl::onHint() {
    model_.HideGame();
}

void GameControllerImpl::handleNoGameState(bool animated) {
    view_->StartDeal(model_.getLimits().getMinStake(), model_.getLimits().getMaxStake(), animated);
}

void GameControllerImpl::FinishHand() {
    // The stakes stay, for a rebet.
    model_.setInGame(false);
    model_.setGameFinished(true);
    model_.setTotalStake(0);
    model_.setTotalPayout(0);
    model_.setPlayersPairPayout(0);
    model_.setDealersPairPayout(0);
    model_.setSideStakesPayout(0);
    model_.setTotalWinAmount(0);
    model_.setHands({});
    model_.setDealerHand({});
    model_.forgetRoundIds();
    // An empty last state makes showRound lay out the next round as new, instead of comparing it
    // with this one.
    lastState_ = {};
    lastAction_ = ActionType::None;
    insuranceTaken_ = false;
}

}  // namespace bj_app
