/*
 * Shows the two pair bets from betting to settlement. While betting, a chip is checked against the
 * side limit and then placed on its stack. When a round starts, the stacks are placed with the
 * first hand, and a split shifts them. Settling a pair queues its steps one after another: name
 * the pair on the hand's plate, add the winnings, wait, then show the hand's value again. Values
 * needed by a queued step are copied into it, as it may run after the caller's data has gone.
 */
#include "perfect_blackjack_app/ViewControllerImpl.h"

#include "bj_app/AppModelImpl.h"
#include "bj_app/ui/table/CardsAnimationNode.h"
#include "engine/actions/Actions.h"
#include "perfect_blackjack_app/DealWidget.h"

namespace perfect_blackjack_app {
namespace {

using Base = bj_app::ViewControllerImpl;
using bj_app::ChipAction;
using bj_app::ChipPos;
using bj_app::Direction;
using bj_app::GameHand;
using bj_app::HandValue;
using bj_app::HandValueType;
using bj_app::Money;
using bj_app::SideStake;
using kivra::Vec2;

constexpr float kLingerSeconds = 0.5f;
/// After a split the player's pair, which was staked on both cards, stands between the two hands and
/// above their stakes, where its amount covers nothing.
constexpr Vec2 kPlayersSplitOffset{-392, -135};

// The payout includes the stake: 5 staked and 130 paid out is a win of 125.
Money winningsOf(const SideStake& result) {
    return Money{result.payout} - result.amount;
}

}  // namespace

HandValueType ViewControllerImpl::getHandValueType(const SideStake& result) {
    // Whole-number odds: a payout of 65 on 5 gives 60 / 5 = 12, a coloured pair. A lost bet gives
    // -1 and so is plain, and an amount of 0 is kept out of the division.
    switch (result.amount > 0 ? winningsOf(result) / result.amount : 0) {
        case 25: return HandValueType::PerfectPair;
        case 12: return HandValueType::ColouredPair;
        case 6: return HandValueType::RedBlackPair;
        default: return HandValueType::Plain;
    }
}

// Betting

bool ViewControllerImpl::createChips() {
    if (!Base::createChips()) return false;
    sideChips().setChips(0, ChipPos::PlayersPair);
    sideChips().setChips(0, ChipPos::DealersPair);
    return true;
}

bj_app::DealWidget* ViewControllerImpl::createDealWidget() {
    return kivra::create<DealWidget>(*this);
}

bool ViewControllerImpl::Deal_AddPlayersSideChip(int value, ChipButton chip) {
    // The limit applies to the stake with the new chip: at a limit of 100 and a stake of 90, a
    // chip of 10 fits and one of 25 is refused before anything is placed.
    if (!isWithinSideLimit(model().getPlayersPairStake() + value)) return false;
    placeChip(value, chip, ChipPos::PlayersPair);
    return true;
}

bool ViewControllerImpl::Deal_AddDealersSideChip(int value, ChipButton chip) {
    if (!isWithinSideLimit(model().getDealersPairStake() + value)) return false;
    placeChip(value, chip, ChipPos::DealersPair);
    return true;
}

void ViewControllerImpl::Deal_RemoveChip(ChipButton chip, ChipType type) {
    switch (type) {
        case ChipType::Main: return takeBackChip(chip, ChipPos::Stake);
        case ChipType::PlayersPair: return takeBackChip(chip, ChipPos::PlayersPair);
        case ChipType::DealersPair: return takeBackChip(chip, ChipPos::DealersPair);
    }
}

void ViewControllerImpl::Deal_ClearChips(ChipButton chip) {
    takeBackStakes(chip, {ChipPos::Stake, ChipPos::DealersPair, ChipPos::PlayersPair});
}

bool ViewControllerImpl::CanRebet() const {
    return Base::CanRebet() && areSideStakesWithinLimit(1);
}

bool ViewControllerImpl::Can2xBet() const {
    // Factor 2 tests the stakes as they would be after doubling; a plain rebet uses 1.
    return Base::Can2xBet() && areSideStakesWithinLimit(2);
}

bool ViewControllerImpl::areSideStakesWithinLimit(int factor) const {
    // The limit holds for each pair bet by itself, so testing the larger is enough: 30 and 60
    // doubled give 120, too much for a limit of 100.
    return isWithinSideLimit(factor * std::max(model().getPlayersPairStake(), model().getDealersPairStake()));
}

bool ViewControllerImpl::isWithinSideLimit(Money stake) const {
    const int limit = model().getLimits().getMaxSideStake();
    // A limit of 0 or less means that there is none.
    return limit <= 0 || stake <= limit;
}

// The round

void ViewControllerImpl::setStartChips(int index, const GameHand& hand, const bj_app::StartGameData& data) {
    // Worked out before the base call, so that it tells how the table stood before this hand's
    // chips were set.
    const bool fliesIn = !data.restored && !chips(index).isChipsVisible(ChipPos::Stake);
    Base::setStartChips(index, hand, data);
    if (index > 0) return;

    // By the time of a split the player's pair has been settled.
    const bool isSplit = model().getHands().size() > 1;
    setSplitOffsets(isSplit);
    sideChips().placeChips(hand.dealersPair, ChipPos::DealersPair);
    // A round restored after a split shows what the pair paid, not its stake: 65 for a bet of 5
    // that won at 12 to 1, and 0 for one that lost.
    sideChips().placeChips(isSplit && data.restored ? model().getPlayersPairPayout() : hand.playersPair,
                           ChipPos::PlayersPair);

    if (fliesIn && hand.playersPair > 0)
        sideChips().moveChips(ChipAction::Betting, Direction::Arrive, ChipPos::PlayersPair);
    // From here on only the dealer's pair is handled, in one of three ways: it flies in to its
    // place aside, it moves aside from where it already lay, or, in a restored round, it is put
    // there with no animation.
    if (hand.dealersPair == 0) return;
    if (fliesIn)
        return sideChips().moveChips(ChipAction::PlayerWhenAside, Direction::Arrive, ChipPos::DealersPair);
    if (!data.restored)
        return sideChips().moveChips(ChipAction::Aside, Direction::Leave, ChipPos::DealersPair);
    const Vec2 aside = sideChips().getChipPosition(ChipPos::DealersPair) + bj_app::ChipsAnimationNode::kAside;
    sideChips().stack(ChipPos::DealersPair).setPosition(aside);
}

void ViewControllerImpl::SplitChips(int index, const GameHand& hand) {
    Base::SplitChips(index, hand);
    if (index > 0) return;
    // The node has moved left with its hand; the dealer's pair stays where it was.
    sideChips()
        .stack(ChipPos::DealersPair)
        .setPosition(sideChips().getChipPosition(ChipPos::DealersPair) + kSplitShift);
    setSplitOffsets(true);
    // A pair bet that lost may have been taken off by now, and then there is nothing to move.
    if (sideChips().isChipsVisible(ChipPos::PlayersPair)) {
        sideChips().moveChips(ChipAction::RightOfSplitPair, Direction::Arrive, ChipPos::PlayersPair);
    }
}

void ViewControllerImpl::setSplitOffsets(bool isSplit) {
    sideChips().setDealersSideStackSplitOffset(isSplit ? -kSplitShift : Vec2{});
    sideChips().setPlayersSideStackSplitOffset(isSplit ? kPlayersSplitOffset : Vec2{});
}

// The plate of a pair that has won is kept for its name.

void ViewControllerImpl::showPlayerHandValue(const HandValue& value) {
    // Holds back plain values while the player's pair has a payout; the pair's name gets past this
    // because `UpdatePlayerHandValue` calls the base class directly.
    if (model().getPlayersPairPayout() <= 0) Base::showPlayerHandValue(value);
}

void ViewControllerImpl::showDealerHandValue() {
    if (model().getDealersPairPayout() <= 0) Base::showDealerHandValue();
}

// The settlement

void ViewControllerImpl::MovePlayersSideStake(const SideStake& result) {
    // Nothing was paid, so the bet is lost: the dealer takes the chips and no name is shown.
    if (result.payout < 1) {
        return PushToQueue([this] { sideChips().takeChips(ChipAction::Dealer, ChipPos::PlayersPair); });
    }
    UpdatePlayerHandValue(result);
    PushToQueue([this, winnings = winningsOf(result)] {
        // When the payout only equals the stake, no chips are added.
        if (winnings > 0) sideChips().addChips(winnings, ChipAction::Dealer, ChipPos::PlayersPair);
    });
    lingerOnPair();
    UpdateHandValue();
}

void ViewControllerImpl::MoveDealersSideStake(const SideStake& result) {
    if (result.payout < 1) {
        return PushToQueue(
            [this] { sideChips().takeChips(ChipAction::DealerWhenAside, ChipPos::DealersPair); });
    }
    UpdateDealersHandValue(result);
    PushToQueue([this, winnings = winningsOf(result)] {
        // Visibility is checked when the step runs, not when it is queued, as earlier steps may
        // have cleared the stack.
        if (winnings > 0 && sideChips().isChipsVisible(ChipPos::DealersPair)) {
            sideChips().addChips(winnings, ChipAction::DealerWhenAside, ChipPos::DealersPair);
        }
    });
    // Puts the dealer's own value back after the pause. It goes straight to the dealer's row,
    // since `showDealerHandValue` stays silent while this pair has a payout.
    showHandValueWithDelay(model().getDealerHand().value);
}

void ViewControllerImpl::UpdatePlayerHandValue(const SideStake& result) {
    // With no hands there is no front element to read.
    if (model().getHands().empty()) return;
    HandValue value = model().getHands().front().value;
    // Only the type of the copy changes; the hand in the model keeps its own.
    value.type = getHandValueType(result);
    Base::showPlayerHandValue(value);
}

void ViewControllerImpl::UpdateDealersHandValue(const SideStake& result) {
    HandValue value = model().getDealerHand().value;
    value.type = getHandValueType(result);
    PushToQueue([this, value] { dealerRow().showHandValue(value, true); });
}

void ViewControllerImpl::showHandValueWithDelay(const HandValue& value) {
    lingerOnPair();
    PushToQueue([this, value] { dealerRow().showHandValue(value, true); });
}

void ViewControllerImpl::lingerOnPair() {
    PushToQueue([this] { animate(sideChips(), kivra::actions::delay(kLingerSeconds)); });
}

void ViewControllerImpl::moveFinalChips() {
    if (!isRoundShown()) return;
    Base::moveFinalChips();
    // Queued after the base class has moved its chips. The dealer's pair has an action of its own
    // because it lies aside.
    PushToQueue([this] {
        sideChips().takeChips(ChipAction::Player, ChipPos::PlayersPair);
        sideChips().takeChips(ChipAction::PlayerWhenAside, ChipPos::DealersPair);
    });
}

void ViewControllerImpl::ClearGame(bool clearStake, bool animated) {
    Base::ClearGame(clearStake, animated);
    // Queued, so that the stacks are not reset ahead of steps already waiting. Without
    // `clearStake` the amounts stay and only the positions go back.
    PushToQueue([this, clearStake] {
        setSplitOffsets(false);
        for (const ChipPos pos : {ChipPos::DealersPair, ChipPos::PlayersPair}) {
            if (clearStake) sideChips().setChips(0, pos);
            sideChips().resetChipsPos(pos);
        }
    });
}

void ViewControllerImpl::ResetView() {
    // Done at once rather than through the queue, and before the base class resets its part.
    setSplitOffsets(false);
    Base::ResetView();
}

}  // namespace perfect_blackjack_app
