#include "slidergame_app/table/ChipsStack.h"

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

bool canPayExactly(Money amount, const std::vector<int>& values) {
    for (const int value : values) amount %= value;
    return amount == 0;
}

Money sum(const std::vector<Money>& amounts) {
    return std::accumulate(amounts.begin(), amounts.end(), Money{0});
}

/// Chooses the chips to draw, for one table's chip values and one height of stack.
struct Painter {
    const std::vector<int>& chipValues;
    int tallest;

    Money countChips(Money amount) const {
        Money count = 0;
        for (const ChipRun& run : getChipStack(amount, chipValues)) count += run.count;
        return count;
    }

    /// The `wanted` smallest chips of an amount, largest first.
    std::vector<Money> topChips(Money amount, Money wanted) const {
        const std::vector<ChipRun> runs = getChipStack(amount, chipValues);
        std::vector<Money> chips;
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            chips.insert(chips.begin(), std::min(run->count, wanted - std::ssize(chips)), run->value);
        }
        return chips;
    }

    StackPicture whole(Money amount) const {
        const Money count = countChips(amount);
        if (count <= tallest) return {false, topChips(amount, count)};
        return {true, topChips(amount, (count - tallest - 1) % (tallest - 1) + 1)};
    }

    /// Chips gather into groups that fit the height. Only the last group shows, so a new chip always does.
    StackPicture chipByChip(const std::vector<Money>& chips) const {
        std::vector<Money> groups;
        for (const Money chip : chips) {
            const Money total = sum(groups) + chip;
            const int room = groups.size() > 1 ? tallest - 1 : tallest;
            if (countChips(total) <= tallest) {
                groups = {total};
            } else if (!groups.empty() && countChips(groups.back() + chip) <= room) {
                groups.back() += chip;
            } else {
                groups.push_back(chip);
            }
        }
        return {groups.size() > 1, topChips(groups.back(), tallest)};
    }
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
        const bool isAwkward = !canPayExactly(remainder, values) && remainder % values.back() != 0;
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
    const Painter painter{chipValues, tallest};
    return chips_.empty() ? painter.whole(stake_) : painter.chipByChip(chips_);
}

}  // namespace slidergame_app
