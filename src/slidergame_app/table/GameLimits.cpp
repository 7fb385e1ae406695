/*
 * Takes over a table's limits and narrows its list of bets to the chips that the game offers.
 */
#include "slidergame_app/table/GameLimits.h"

#include <iterator>

#include "slidergame_app/table/LimitsState.h"

namespace slidergame_app {
namespace {

std::vector<int> pickChips(const std::vector<int>& bets, int smallestBet) {
    std::vector<int> chips;
    for (const int value : bets) {
        // A lone chip gives way to the next value that is still small enough: bets 1, 5, 10, 25,
        // 50, 100, 500 with a smallest bet of 10 give 10, 25, 50, 100, 500.
        if (value <= smallestBet && chips.size() == 1) chips.clear();
        if (chips.empty() || chips.back() != value) chips.push_back(value);
        if (chips.size() == kChipCount) return chips;
    }
    // With a smallest bet of 50 the same bets leave only 50, 100, 500, so the first five, 1 to 50,
    // are taken.
    if (bets.size() >= kChipCount) chips.assign(bets.begin(), bets.begin() + kChipCount);
    return chips;
}

}  // namespace

void GameLimits::update(const LimitsState& limits, int smallestBet) {
    chipsValues_ = pickChips(limits.getBetsArray(), smallestBet);
    const int index = limits.getDefaultBetIndex();
    // The index is checked against the chips just picked, so they must be set first.
    if (index >= 0 && index < std::ssize(chipsValues_)) defaultChipIndex_ = index;
    minStake_ = limits.getMinBet();
    maxStake_ = limits.getMaxBet();
    minSideStake_ = limits.getMinSideBet();
    maxSideStake_ = limits.getMaxSideBet();
}

}  // namespace slidergame_app
