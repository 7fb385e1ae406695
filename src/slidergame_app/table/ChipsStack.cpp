#include "slidergame_app/table/ChipsStack.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace slidergame_app {
namespace {

std::vector<int> largestFirst(std::vector<int> values) {
    std::erase_if(values, [](int value) { return value < 1; });
    std::ranges::sort(values, std::greater());
    return values;
}

/// Whether taking as many of each value as fit, largest first, pays the amount exactly.
bool checkChipOrderCondition(Money amount, const std::vector<int>& values) {
    for (const int value : values) amount %= value;
    return amount == 0;
}

Money sum(const std::vector<Money>& amounts) {
    return std::accumulate(amounts.begin(), amounts.end(), Money{0});
}

/// Chooses the chips to draw, for one table's chip values and one height of stack.
class Painter {
public:
    Painter(const std::vector<int>& chipValues, int tallest) : chipValues_(chipValues), tallest_(tallest) {}

    const StackPicture& picture() const { return picture_; }

    /// An amount as a whole.
    void setBet(Money amount) {
        const Money count = countChips(amount);
        const bool isTooTall = count > tallest_;
        picture_ = {isTooTall,
                    topChips(amount, isTooTall ? (count - tallest_ - 1) % (tallest_ - 1) + 1 : count)};
    }

    /// One more chip. Chips gather into groups that fit the height, and only the last group shows, so a new
    /// chip always does. The picture changes only when the chip is `drawn`.
    void setSequenceBet(Money chip, bool drawn) {
        const Money total = sum(groups_) + chip;
        const int room = groups_.size() > 1 ? tallest_ - 1 : tallest_;
        if (countChips(total) <= tallest_) {
            groups_ = {total};
        } else if (!groups_.empty() && countChips(groups_.back() + chip) <= room) {
            groups_.back() += chip;
        } else {
            groups_.push_back(chip);
        }
        if (drawn) picture_ = {groups_.size() > 1, topChips(groups_.back(), tallest_)};
    }

private:
    Money countChips(Money amount) const {
        Money count = 0;
        for (const ChipRun& run : getChipStack(amount, chipValues_)) count += run.count;
        return count;
    }

    /// The `wanted` smallest chips of an amount, largest first.
    std::vector<Money> topChips(Money amount, Money wanted) const {
        const std::vector<ChipRun> runs = getChipStack(amount, chipValues_);
        std::vector<Money> chips;
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            chips.insert(chips.begin(), std::min(run->count, wanted - std::ssize(chips)), run->value);
        }
        return chips;
    }

    const std::vector<int>& chipValues_;
    int tallest_;
    std::vector<Money> groups_;
    StackPicture picture_;
};

}  // namespace

std::vector<ChipRun> getChipStack(Money amount, const std::vector<int>& chipValues) {
    const std::vector<int> values = largestFirst(chipValues);
    std::vector<ChipRun> runs;
    const auto take = [&](Money value, Money count) {
        if (count < 1) return;
        if (runs.empty() || runs.back().value != value) runs.push_back({value, 0});
        runs.back().count += count;
        amount -= value * count;
    };

    for (const int value : values) {
        // Holding one chip back lets the smaller ones pay an awkward remainder: 30 of 25s and 10s.
        const Money remainder = amount % value;
        const bool isAwkward = !checkChipOrderCondition(remainder, values) && remainder % values.back() != 0;
        take(value, amount / value - (isAwkward ? 1 : 0));
    }
    for (const int value : values) take(value, amount / value);
    if (amount > 0) take(amount, 1);
    return runs;
}

void ChipsStack::addChip(Money value, const std::vector<int>& chipValues) {
    if (value < 0) return;
    const bool staysKnown = sum(chips_) == stake_ && std::ranges::find(chipValues, value) != chipValues.end();
    stake_ += value;
    if (staysKnown) {
        chips_.push_back(value);
    } else {
        chips_.clear();
    }
}

bool ChipsStack::removeChip() {
    if (chips_.empty()) return false;
    stake_ -= chips_.back();
    chips_.pop_back();
    return true;
}

void ChipsStack::setStake(Money amount) {
    if (amount < 0) return;
    stake_ = amount;
    chips_.clear();
}

StackPicture ChipsStack::picture(const std::vector<int>& chipValues, int tallest) const {
    Painter painter(chipValues, tallest);
    if (chips_.empty()) painter.setBet(stake_);
    for (std::size_t index = 0; index < chips_.size(); ++index)
        painter.setSequenceBet(chips_[index], /*drawn=*/index + 1 == chips_.size());
    return painter.picture();
}

}  // namespace slidergame_app
