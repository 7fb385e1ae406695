/*
 * Checks how a stake becomes a pile of chips. getChipStack splits an amount into runs of equal
 * chips, and ChipsStack turns its stake into a picture no taller than asked, with a flag for the
 * general chip. Chips can also be added and taken back one by one.
 */
#include <gtest/gtest.h>

#include "slidergame_app/table/ChipsStack.h"

namespace slidergame_app {
namespace {

const std::vector<int> kChips{1, 5, 25, 100};

StackPicture pictureOf(Money amount, const std::vector<int>& chips, int tallest) {
    ChipsStack stack;
    stack.setStake(amount);
    return stack.picture(chips, tallest);
}

// For 30 with chips of 10 and 25, a 25 would leave an unpayable 5, so three 10s are used. For 7
// with 5 and 25 no choice works out, and the rest of 2 becomes a chip of its own. Chips of zero or
// less are skipped.
TEST(ChipsStack, AnAmountIsPaidInTheLargestChipsThatLeaveAPayableRest) {
    const struct {
        Money amount;
        std::vector<int> chips;
        std::vector<ChipRun> runs;
    } cases[] = {
        {130, kChips, {{100, 1}, {25, 1}, {5, 1}}},
        {3, kChips, {{1, 3}}},
        {7, {5, 25}, {{5, 1}, {2, 1}}},
        {30, {10, 25}, {{10, 3}}},
        {0, kChips, {}},
        {-5, kChips, {}},
        {12, {0, -3, 5}, {{5, 2}, {2, 1}}},
        {12, {}, {{12, 1}}},
    };
    for (const auto& [amount, chips, runs] : cases) EXPECT_EQ(getChipStack(amount, chips), runs) << amount;
}

TEST(ChipsStack, ATallStackShowsTheGeneralChipAndItsSmallestChips) {
    EXPECT_EQ(pictureOf(900, kChips, 9), (StackPicture{false, std::vector<Money>(9, 100)}));
    // 1006 takes ten 100s, a 5 and a 1: twelve chips, over the limit of nine.
    EXPECT_EQ(pictureOf(1006, kChips, 9), (StackPicture{true, {100, 5, 1}}));
    EXPECT_EQ(pictureOf(1800, kChips, 9), (StackPicture{true, {100}}));
    EXPECT_EQ(pictureOf(3, kChips, 2), (StackPicture{true, {1}}));
    // An amount beyond 32 bits, which must not be cut short.
    EXPECT_EQ(pictureOf(6'000'000'001, {1}, 2), (StackPicture{true, {1}}));
}

TEST(ChipsStack, ChipsAddedOneByOneAreColouredUpAndTheNewestAlwaysShows) {
    ChipsStack stack;
    // Five of the 1s turn into a 5, and the sixth stays on top.
    for (int chip = 0; chip < 6; ++chip) stack.addChip(1, kChips);
    EXPECT_EQ(stack.picture(kChips, 2), (StackPicture{false, {5, 1}}));
    stack.addChip(25, kChips);
    EXPECT_EQ(stack.picture(kChips, 2), (StackPicture{true, {25}}));
}

TEST(ChipsStack, OnlyChipsOfTheTableCanBeTakenBack) {
    ChipsStack stack;
    stack.addChip(5, kChips);
    stack.addChip(25, kChips);
    EXPECT_TRUE(stack.removeChip());
    EXPECT_EQ(stack.getStake(), 5);

    stack.addChip(7, kChips);
    stack.addChip(5, kChips);
    // The 5 on top belongs to the table, but the 7 beneath it does not; the refusal leaves 5 + 7 +
    // 5 = 17.
    EXPECT_FALSE(stack.removeChip());
    EXPECT_EQ(stack.getStake(), 17);
}

}  // namespace
}  // namespace slidergame_app
