// The course of a round: cards and chips, from the deal to the cleared table.

#include "bj_app/AppModelImpl.h"
#include "bj_app/ui/ViewControllerImpl.h"
#include "bj_app/ui/table/BGLayer.h"
#include "bj_app/ui/table/CardsAnimationNode.h"
#include "bj_app/ui/widgets/DealWidget.h"

namespace bj_app {

ViewControllerImpl::Hands ViewControllerImpl::shownHands() const {
    Hands hands = model_.getHands();
    if (hands.size() > kMostHands) hands.resize(kMostHands);
    return hands;
}

void ViewControllerImpl::forEachHand(std::function<void(int, const GameHand&)> visit) {
    // The hands are copied when the step is queued, not when it runs, so the visitor sees the
    // model as it was at the call. All hands are visited in the same step, so their animations can
    // run side by side.
    PushToQueue([hands = shownHands(), visit = std::move(visit)] {
        for (int index = 0; index < std::ssize(hands); ++index) visit(index, hands[index]);
    });
}

// Rows are added and dropped inside steps, so a step should look its row up when it runs and not
// carry a pointer from the time it was queued.
CardsAnimationNode* ViewControllerImpl::findRow(int hand) const {
    return hand >= 0 && hand < std::ssize(playerRows_) ? playerRows_[hand] : nullptr;
}

void ViewControllerImpl::HandleGameState(GameState::EState state) {
    // Passes through the queue so that the controller hears of the state after the steps queued
    // before it have had their turn.
    PushToQueue([this, state] { controller_->OnGameStateHandled(state); });
}

// The deal

void ViewControllerImpl::StartGame(const StartGameData& data) {
    // Keeps the stake that was just bet on the first hand. It also lowers both flags, so they can
    // be raised only after it.
    ClearGame(false, !data.restored);
    userActionsAvailable_ = true;
    const Hands hands = shownHands();
    if (!common::verify(!hands.empty())) return;
    // From here on moveFinalChips and moveInsuranceChips act; without a shown round they do
    // nothing.
    roundShown_ = true;
    dealWidget_->hideWitAnimation();
    PushToQueue([this] {
        background_->showGameBG();
        chipLayer_->showGameBG();
    });

    // A dealer who peeks has taken the insurance already, unless it has won.
    const DealerHand dealer = model_.getDealerHand();
    const bool showsInsurance =
        !model_.getGameLogic().getPeeksBJ() || dealer.value.type == HandValueType::Blackjack;
    forEachHand([=, this, isSplit = hands.size() > 1](int index, const GameHand& hand) {
        chips(index).setPosition(chipsPosition(index, isSplit));
        setStartChips(index, hand, data);
        if (showsInsurance) chips(index).placeChips(hand.insurance, ChipPos::Beside);
    });

    hands.size() == 1 ? dealSingleHand(hands[0], dealer.cards) : dealSplitHands(hands, dealer.cards);
    // A hand that is already bust loses its stake here, as HitPlayerCard does for one that goes
    // bust during play.
    forEachHand([this](int index, const GameHand& hand) {
        if (hand.value.isBust()) chips(index).takeChips(ChipAction::Dealer, ChipPos::Stake);
    });
}

void ViewControllerImpl::setStartChips(int index, const GameHand& hand, const StartGameData& data) {
    // Must be read before placeChips puts the stake there. Chips that the player has already laid
    // stay where they are; others fly in, except in a restored game, where they simply appear.
    const bool wasOnTable = chips(index).isChipsVisible(ChipPos::Stake);
    chips(index).placeChips(hand.stake, ChipPos::Stake);
    if (!data.restored && !wasOnTable)
        chips(index).moveChips(ChipAction::Betting, Direction::Arrive, ChipPos::Stake);
}

// Deals in turn, player first, and shows each total right after that hand's last card. With three
// cards against two the order is player, dealer, player, dealer, dealer's total, player, player's
// total.
void ViewControllerImpl::dealSingleHand(const GameHand& hand, const std::vector<Card>& dealerCards) {
    for (std::size_t index = 0; index < std::max(hand.cards.size(), dealerCards.size()); ++index) {
        if (index < hand.cards.size())
            PushToQueue([this, card = hand.cards[index]] { playerRow(0).addCard(card); });
        // Written as a sum because the sizes are unsigned: for an empty hand, size minus one would
        // wrap around.
        if (index + 1 == hand.cards.size()) showPlayerHandValue(hand.value);
        if (index < dealerCards.size())
            PushToQueue([this, card = dealerCards[index]] { dealerRow_->addCard(card); });
        if (index + 1 == dealerCards.size()) showDealerHandValue();
    }
}

void ViewControllerImpl::dealSplitHands(const Hands& hands, const std::vector<Card>& dealerCards) {
    // All cards go down in a single step. ClearGame, queued earlier by StartGame, has left one
    // row, so the added one makes two, matching the two hands that get here.
    PushToQueue([=, this] {
        playerRow(0).setPosition(getLeftPlayerPos());
        addPlayerRow(kivra::create<CardsAnimationNode>(*this), getRightPlayerPos());
        for (std::size_t index = 0; index < playerRows_.size(); ++index) {
            for (const Card& card : hands[index].cards) playerRows_[index]->addCard(card);
        }
        for (const Card& card : dealerCards) dealerRow_->addCard(card);
    });
    UpdateHandValue();
    showDealerHandValue();
}

// The player's hands

void ViewControllerImpl::showPlayerHandValue(const HandValue& value) {
    PushToQueue([this, value] { playerRow(0).showHandValue(value, false); });
}

void ViewControllerImpl::UpdateHandValue() {
    forEachHand([this](int index, const GameHand& hand) {
        if (auto* row = findRow(index)) row->showHandValue(hand.value, false);
    });
}

void ViewControllerImpl::HitPlayerCard(int hand, const Card& card, const HandValue& value) {
    // There are chip stacks for two hands only, so a higher index must not reach chips().
    if (hand >= kMostHands) return;
    PushToQueue([=, this] {
        if (auto* row = findRow(hand)) row->addCard(card);
    });
    // A step of its own, so that the total, and the loss of the stake on a bust, wait until the
    // card has landed.
    PushToQueue([=, this] {
        if (auto* row = findRow(hand)) row->showHandValue(value, false);
        if (value.isBust()) chips(hand).takeChips(ChipAction::Dealer, ChipPos::Stake);
    });
}

void ViewControllerImpl::UpdateHandStake(int hand, Money stake) {
    if (hand >= kMostHands) return;
    PushToQueue([=, this] {
        // Compared inside the step, so chips added by earlier steps count. A stack of 50 and a
        // stake of 100 add 50; repeating the same update adds nothing.
        const Money raise = stake - chips(hand).getChips(ChipPos::Stake);
        if (raise > 0) chips(hand).addChips(raise, ChipAction::Player, ChipPos::Stake);
    });
}

void ViewControllerImpl::SetHandInsurance(int hand, Money amount) {
    if (hand >= kMostHands || amount < 1) return;
    PushToQueue([=, this] {
        chips(hand).placeChips(amount, ChipPos::Beside);
        chips(hand).moveChips(ChipAction::Betting, Direction::Arrive, ChipPos::Beside);
    });
}

// The order matters: the pair parts in the old row, the chips follow, two rows replace the old
// one, and only then are the missing cards dealt and the totals shown.
void ViewControllerImpl::Split(const Hands& hands) {
    PushToQueue([this] {
        chips(0).stack(ChipPos::Stake).setLabelActive(true);
        if (playerRows_.size() == 1) playerRow(0).splitCards();
    });
    const int count = std::min(static_cast<int>(hands.size()), kMostHands);
    for (int index = 0; index < count; ++index) {
        PushToQueue([this, index, hand = hands[index]] { SplitChips(index, hand); });
    }
    PushToQueue([this] { replaceRowByTwo(); });
    for (int index = 0; index < count; ++index) {
        for (int place = 0; place < std::ssize(hands[index].cards); ++place) {
            PushToQueue([this, index, place, card = hands[index].cards[place]] {
                auto* row = findRow(index);
                // Skips cards that the row already holds. After a pair was split, place 0 is
                // filled and dealing starts at place 1; a row that began empty gets them all.
                if (row && row->getNumOfCards() <= place) row->addCard(card);
            });
        }
    }
    UpdateHandValue();
}

void ViewControllerImpl::SplitChips(int index, const GameHand& hand) {
    ChipsAnimationNode& stacks = chips(index);
    stacks.setPosition(chipsPosition(index, true));
    // The second hand starts from a copy of the first hand's stack and is then set to its own
    // stake.
    stacks.stack(ChipPos::Stake).copyChips(chips(0).stack(ChipPos::Stake));
    stacks.setChips(hand.stake, ChipPos::Stake);
    stacks.moveChips(index == 0 ? ChipAction::Right : ChipAction::Betting, Direction::Arrive, ChipPos::Stake);
    // With a dealer who peeks, the insurance is already settled by now, so it is not moved along.
    if (stacks.isChipsVisible(ChipPos::Beside) && !model_.getGameLogic().getPeeksBJ()) {
        stacks.moveChips(ChipAction::Right, Direction::Arrive, ChipPos::Beside);
    }
}

// Each new row takes one card of the pair. Whatever else was there is dealt anew.
void ViewControllerImpl::replaceRowByTwo() {
    // Fetched before keepPlayerRows(0) drops the row, as playerRow(0) has nothing to refer to
    // after that.
    const auto pair = playerRow(0).getArmatures();
    const bool isPair = playerRows_.size() == 1 && pair.size() == 2;
    keepPlayerRows(0);
    for (int index = 0; index < kMostHands; ++index) {
        auto* row = isPair ? CardsAnimationNode::createWithArmature(*this, pair[index])
                           : kivra::create<CardsAnimationNode>(*this);
        addPlayerRow(row, index == 0 ? getLeftPlayerPos() : getRightPlayerPos());
    }
}

void ViewControllerImpl::SwitchHand(int hand) {
    PushToQueue([this, hand] {
        // Set inside the step, so a decision panel queued later is placed for the hand the scene
        // has really turned to. A hand that is not shown counts as none and centres the scene.
        facedHand_ = hand < kMostHands ? hand : kAllHands;
        if (facedHand_ == kAllHands) return background_->moveSceneCenter();
        facedHand_ == 0 ? background_->moveSceneRight() : background_->moveSceneLeft();
    });
}

// The dealer's hand

void ViewControllerImpl::TiltDealerCard() {
    PushToQueue([this] { dealerRow_->tiltDealerCard(); });
}

void ViewControllerImpl::ShowDealerCard(const Card& card, int value, bool afterPeek) {
    PushToQueue([=, this] { dealerRow_->showCardFace(card, afterPeek); });
    // The argument only decides whether a total appears; the total itself comes from the model's
    // dealer hand.
    if (value > 0) showDealerHandValue();
}

void ViewControllerImpl::HitDealerCards(const std::vector<Card>& cards) {
    // One step for each card, so they arrive one after another.
    for (const Card& card : cards) PushToQueue([this, card] { dealerRow_->addCard(card); });
    showDealerHandValue();
}

void ViewControllerImpl::showDealerHandValue() {
    // The value is read at the call, so cards the dealer gets later do not show in this total.
    PushToQueue([this, value = model_.getDealerHand().value] { dealerRow_->showHandValue(value, true); });
}

// The settlement

void ViewControllerImpl::ShowGameResult() {
    // Winnings must be added before moveInsuranceChips clears the places beside the stakes. The
    // stakes themselves stay until ClearGame calls moveFinalChips.
    UpdateHandValue();
    forEachHand([this](int index, const GameHand& hand) { payOut(index, hand); });
    payOutBesideStake();
    moveInsuranceChips();
}

void ViewControllerImpl::payOut(int index, const GameHand& hand) {
    const bool hasWon = IsWinChips(hand.status);
    if (!hasWon && hand.insurance == 0) return;
    // The payout includes what was put in, so only the surplus is added. A win with 50 staked and
    // 100 paid adds 50; a lost hand with 25 of insurance and 75 paid adds 50 beside the stake;
    // with nothing paid the result is negative and no chips come.
    const Money winnings = hand.payout - (hasWon ? chips(index).getChips(ChipPos::Stake) : hand.insurance);
    if (winnings > 0)
        chips(index).addChips(winnings, ChipAction::Dealer, hasWon ? ChipPos::Stake : ChipPos::Beside);
}

// What hands that have not won are paid all the same, as after a surrender.
void ViewControllerImpl::payOutBesideStake() {
    Money refund = 0;
    bool wasInsured = false;
    for (const GameHand& hand : model_.getHands()) {
        wasInsured = wasInsured || hand.insurance > 0;
        // Insured hands are left out because payOut has dealt with their payout. An uninsured hand
        // that has not won but is paid 50 adds 50 here.
        if (!IsWinChips(hand.status) && hand.insurance == 0) refund += hand.payout;
    }
    if (refund == 0) return;
    PushToQueue([this, refund] { chips(0).addChips(refund, ChipAction::Dealer, ChipPos::Beside); });
    if (!wasInsured) PushToQueue([this] { chips(0).takeChips(ChipAction::Player, ChipPos::Beside); });
}

void ViewControllerImpl::moveInsuranceChips() {
    // The controller can ask for this too, through moveInsuranceBet, so it needs its own check for
    // a shown round.
    if (!roundShown_) return;
    forEachHand([this](int index, const GameHand& hand) {
        // A lost hand that is still paid something got it from the insurance, so those chips go to
        // the player.
        const bool hasPaid = hand.status == HandStatusType::Lost && hand.payout > 0;
        if (hand.insurance > 0)
            chips(index).takeChips(hasPaid ? ChipAction::Player : ChipAction::Dealer, ChipPos::Beside);
    });
}

void ViewControllerImpl::moveFinalChips() {
    if (!roundShown_) return;
    // Copies the results at the call, so ClearGame has to be called while the model still holds
    // the round to be settled.
    forEachHand([this](int index, const GameHand& hand) {
        chips(index).takeChips(IsWinChips(hand.status) ? ChipAction::Player : ChipAction::Dealer,
                               ChipPos::Stake);
    });
}

void ViewControllerImpl::ClearGame(bool clearStake, bool animated) {
    userActionsAvailable_ = false;
    setGameResultControlsVisible(false);
    HideActions();
    moveFinalChips();
    // Lowered only after moveFinalChips, which checks it. A second ClearGame before the next round
    // then settles nothing twice.
    roundShown_ = false;
    PushToQueue([=, this] {
        // StartGame passes false, because the stake lying there belongs to the round about to
        // begin.
        if (clearStake) chips(0).setChips(0, ChipPos::Stake);
        chips(0).setChips(0, ChipPos::Beside);
        chips(0).resetChipsPos(ChipPos::Stake);
        chips(0).setPosition(chipsPosition(0, false));
        chips(1).reset();
        dealerRow_->resetCards(animated);
    });
    PushToQueue([=, this] {
        for (CardsAnimationNode* row : playerRows_) row->resetCards(animated);
    });
    // A separate step, so that the second row of a split is dropped only after its cards have
    // left.
    PushToQueue([this] {
        keepPlayerRows(1);
        playerRow(0).setPosition(getCenterPlayerPos());
    });
    // Queued last, so the scene turns back to the middle once the table is cleared.
    SwitchHand(kAllHands);
}

}  // namespace bj_app
