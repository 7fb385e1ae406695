/*
 * Keeps the stacks on the table and the order in which chips were dealt. Stacks are made on first
 * use by getChipLayer, which places each one on the cell that shares its bet's name. addBet counts
 * a chip and records it for undoBets, while updateBets sets whole amounts and leaves that record
 * alone. The map holds plain pointers to child nodes, so a stack leaves the map and its parent
 * together.
 */
#include "roulette_app/table/TableBetsWidget.h"

#include "roulette_app/RouletteAudioEngine.h"
#include "roulette_app/table/ChipsMedia.h"

namespace roulette_app {
namespace {

/// A table full of bets makes the sound of this many chips.
constexpr std::size_t kLoudestDeal = 3;

}  // namespace

void TableBetsWidget::setStakesValues(const std::vector<int>& values) {
    if (ChipsMedia::GetInstance()->init(values)) setChipsValues(values);
}

kivra::Vec2 TableBetsWidget::positionOf(const std::string& betName) const {
    const kivra::Node* cell = cells_.getChildByName(betName);
    return cell ? cell->getPosition() : kivra::Vec2{};
}

Bets TableBetsWidget::getCurrentBets() const {
    Bets bets;
    for (const auto& [name, stack] : stacks_) {
        // A bet set to 0 keeps its invisible stack, which must not be reported as a bet.
        if (stack->getValue() > 0) bets[name] = stack->getValue();
    }
    return bets;
}

void TableBetsWidget::addBet(const std::string& betName, Money value) {
    audio().addChip();
    getChipLayer(betName).addChip(value, false);
    updateBetsAddingSequence({betName, value});
}

std::optional<TableBetsWidget::DealtChip> TableBetsWidget::undoBets() {
    if (dealt_.empty()) return std::nullopt;
    DealtChip last = std::move(dealt_.back());
    dealt_.pop_back();
    getChipLayer(last.betName).removeChip();
    return last;
}

void TableBetsWidget::updateBets(const Bets& bets) {
    std::size_t newStacks = 0;
    for (const auto& [name, amount] : bets) {
        if (name.empty()) continue;
        // Must be asked before getChipLayer, which adds the name to the map. Five new bets make
        // three sounds, and changes to existing stacks make none.
        const bool isNew = amount > 0 && !stacks_.contains(name);
        if (isNew && ++newStacks <= kLoudestDeal) audio().addChip();
        getChipLayer(name).setValue(amount);
    }
}

void TableBetsWidget::removeBet(const std::string& betName) {
    if (const auto stack = stacks_.extract(betName)) stack.mapped()->removeFromParent();
    // Otherwise a later undo would reach for the removed bet and create an empty stack for it.
    std::erase_if(dealt_, [&](const DealtChip& chip) { return chip.betName == betName; });
}

void TableBetsWidget::clearBets() {
    for (const auto& [name, stack] : stacks_) stack->removeFromParent();
    stacks_.clear();
    dealt_.clear();
}

int TableBetsWidget::levelOf(const std::string& betName) const {
    // Stacks on cells of one size lie apart, so on a crowded table each level is still drawn in one go.
    const kivra::Node* cell = cells_.getChildByName(betName);
    // The area serves as the level: a stack on a 40 by 60 cell gets 2400 and lies above those on
    // smaller cells.
    return cell ? static_cast<int>(cell->getContentSize().width * cell->getContentSize().height) : 0;
}

ChipsStackLayer& TableBetsWidget::getChipLayer(const std::string& betName) {
    // A reference to the map's slot, which is null for a new name, so the assignment below also
    // stores the stack.
    ChipsStackLayer*& stack = stacks_[betName];
    if (!stack) {
        // The stack keeps its own copy of the chip values; values set later reach only stacks made
        // after that.
        stack = kivra::create<ChipsStackLayer>(chipsValues_);
        stack->setName(betName);
        stack->setPosition(positionOf(betName));
        node().addChild(stack, levelOf(betName));
    }
    return *stack;
}

}  // namespace roulette_app
