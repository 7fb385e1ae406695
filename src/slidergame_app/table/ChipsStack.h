// The bookkeeping behind a stack of chips, and which chips show for it. Nothing here draws.
#pragma once

#include <vector>

#include "slidergame_app/table/Money.h"

namespace slidergame_app {

/// So many chips of one value.
struct ChipRun {
    Money value;
    Money count;

    bool operator==(const ChipRun&) const = default;
};

/// The chips that make up an amount, largest first. What the table's chips cannot pay comes last, as one
/// chip of its own value. Chip values below 1 are ignored.
std::vector<ChipRun> getChipStack(Money amount, const std::vector<int>& chipValues);

/// What is drawn for a stack.
struct StackPicture {
    /// The general chip lies at the bottom and stands for the chips that are left out.
    bool onGeneralChip = false;
    /// Bottom first.
    std::vector<Money> chips;

    bool operator==(const StackPicture&) const = default;
};

/// A stake, and the chips that it was built from for as long as they are known.
class ChipsStack {
public:
    /// Raises the stake. The chips stay known only while each is one of the table's. Ignores a negative
    /// value.
    void addChip(Money value, const std::vector<int>& chipValues);
    /// Takes the last chip back. False when no chip is known.
    bool removeChip();
    /// Sets the stake as a whole, which forgets the chips. Ignores a negative amount.
    void setStake(Money amount);
    void clear() { setStake(0); }

    Money getStake() const { return stake_; }
    /// -1 when no chip is known.
    Money getLastChipValue() const { return chips_.empty() ? -1 : chips_.back(); }

    /// The stack, shortened to at most `tallest` chips (two or more).
    StackPicture picture(const std::vector<int>& chipValues, int tallest) const;

private:
    Money stake_ = 0;
    std::vector<Money> chips_;
};

}  // namespace slidergame_app
