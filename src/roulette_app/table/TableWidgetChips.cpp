// How chips come onto the table and leave it.

#include "roulette_app/table/TableWidget.h"
#include "roulette_app/widgets/WidgetEvents.h"

namespace roulette_app {
namespace {

kivra::Action waitForGlide() {
    return act::delay(ChipFlights::kSlowSeconds);
}

}  // namespace

bool TableWidget::addBet(const std::string& betName) {
    // Asked before the bet goes down, because afterwards the table is no longer empty. So
    // kReadyToSpin goes out with the first bet and not with those that follow.
    if (isNoMoreBets()) kivra::events().dispatch(event::kReadyToSpin);
    bets_->addBet(betName, betValue_);
    kivra::events().dispatch(event::kUpdateTotalBet);
    return isMinLimitReached();
}

void TableWidget::dealChipWithAnimation(const std::string& betName) {
    if (betValue_ <= 0 || isMaxLimitReached()) return;
    // The bet counts from here, before its chip has flown. What flies is only a picture of it, and
    // updateAddedBet is handed to the flight as its callback.
    addBet(betName);
    flights_.deal(makeStack(betValue_), betName, bets_->positionOf(betName),
                  [this, betName] { bets_->updateAddedBet(betName); });
}

std::optional<TableBetsWidget::DealtChip> TableWidget::undoBets() {
    auto undone = bets_->undoBets();
    kivra::events().dispatch(event::kUpdateTotalBet);
    return undone;
}

void TableWidget::undoTableBets(const AnimationCallbacks& callbacks) {
    const auto undone = undoBets();
    if (!undone) return;
    kivra::Node* chip = flights_.findDealtTo(undone->betName);
    // If no dealt chip is found for this bet, a new one with the undone value is laid on the bet's
    // place, so that there is something to take back.
    if (!chip) chip = setMovingChipLayer(undone->value, undone->betName);
    flights_.takeBack(*chip, flights_.getUndoChipPosition(), callbacks);
}

// Unlike clearTableBets, this sends no kUpdateTotalBet, and it also forgets the winnings, so a
// later retainChipsWithAnimation does nothing.
void TableWidget::resetTableBets() {
    bets_->clearBets();
    lastWinningBets_.clear();
}

void TableWidget::clearTableBets() {
    bets_->clearBets();
    kivra::events().dispatch(event::kUpdateTotalBet);
}

void TableWidget::clearTableBetsWithAnimation(const AnimationCallbacks& callbacks) {
    // The copy must be taken before clearing, since the loop below needs the names and amounts
    // that are then gone from the table.
    const Bets cleared = getCurrentBets();
    clearTableBets();
    if (cleared.empty()) return;
    // Comes before the loop, so that it cannot touch the chips the loop is about to make.
    flights_.dropAll(callbacks);
    for (const auto& [name, amount] : cleared) {
        flights_.takeBack(*setMovingChipLayer(amount, name), flights_.getClearChipPosition(), callbacks);
    }
}

void TableWidget::showWinningBetsWithAnimation(const Bets& winning, const Bets& staked,
                                               const AnimationCallbacks& callbacks) {
    // Without stakes no winnings are remembered, and then there is nothing to animate now or to
    // take off the table later.
    lastWinningBets_ = staked.empty() ? Bets() : winning;
    if (lastWinningBets_.empty()) return;
    // Holds copies of both maps, because it runs after the glide, when the caller's maps may be
    // gone.
    const auto settle = [this, winning, staked] {
        updateTableBetsWidget(winning);
        takeLosses(winning, staked);
    };
    payWinnings(winning, staked);
    animateAlongside(*this, {waitForGlide(), act::call(settle)}, callbacks);
}

void TableWidget::payWinnings(const Bets& winning, const Bets& staked) {
    for (const auto& [name, win] : winning) {
        if (win <= 0 || !staked.contains(name)) continue;
        // The stake already lies on the table, so only the difference flies in: a win of 360 on a
        // stake of 10 brings a stack of 350.
        flights_.glide(makeStack(std::abs(win - staked.at(name))), flights_.getOffTablePosition(),
                       bets_->positionOf(name));
    }
}

void TableWidget::takeLosses(const Bets& winning, const Bets& staked) {
    for (const auto& [name, win] : winning) {
        // The bets with a win of exactly 0 are the lost ones. A lost stake of 20 glides off as a
        // stack of 20, once the winning bets have been set on the table.
        if (win != 0 || !staked.contains(name)) continue;
        flights_.glide(makeStack(staked.at(name)), bets_->positionOf(name), flights_.getOffTablePosition());
    }
}

void TableWidget::retainChipsWithAnimation(const AnimationCallbacks& callbacks) {
    if (lastWinningBets_.empty()) return;
    retainChipsAnimation();
    animateAlongside(*this, {waitForGlide()}, callbacks);
}

// Runs in two glides, one after the other: the old winnings leave, then the new stakes come in.
// Only after the second wait do the bets themselves change, so they don't show before their chips
// arrive. With no bets the table stays as it is.
void TableWidget::updateBets(const Bets& bets, const AnimationCallbacks& callbacks) {
    if (bets.empty()) return;
    retainChipsAnimation();
    animateAlongside(*this,
                     {waitForGlide(), act::call([this, bets] { rebetChipsAnimation(bets); }), waitForGlide(),
                      act::call([this, bets] { updateTableBetsWidget(bets); })},
                     callbacks);
}

void TableWidget::retainChipsAnimation() {
    bets_->clearBets();
    // The exchange empties the member before the loop, so winnings leave the table once, even if a
    // new game and a rebet both ask for it.
    for (const auto& [name, win] : std::exchange(lastWinningBets_, {})) {
        if (win > 0)
            flights_.glide(makeStack(win), bets_->positionOf(name), flights_.getRebetChipsInitPosition());
    }
}

void TableWidget::rebetChipsAnimation(const Bets& bets) {
    for (const auto& [name, stake] : bets) {
        flights_.glide(makeStack(stake), flights_.getRebetChipsInitPosition(), bets_->positionOf(name));
    }
}

kivra::Node* TableWidget::setMovingChipLayer(Money amount, const std::string& betName) {
    return flights_.setMovingChip(makeStack(amount), bets_->positionOf(betName));
}

kivra::Node* TableWidget::makeStack(Money amount) const {
    auto* stack = kivra::create<ChipsStackLayer>(bets_->getChipsValues());
    stack->setValue(amount);
    return stack;
}

}  // namespace roulette_app
