/*
 * Checks three rules of the table that need neither a server nor a screen: which chips are offered
 * for the table's bets, which text describes an error, and when an error counts as repeated too
 * fast. The first two are tables of inputs and results; the filter keeps state, so the order of
 * its calls matters.
 */
#include <gtest/gtest.h>

#include "slidergame_app/table/ErrorTexts.h"
#include "slidergame_app/table/GameLimits.h"
#include "slidergame_app/table/LimitsState.h"

namespace slidergame_app {
namespace {

using common::ErrorType;

// From 1 to 100, five bets are at least 5 and become the chips. Without the 100 just four are
// left, so the first five bets are taken from the start, the 1 and 2 included.
TEST(GameLimits, TheChipsStartAtTheSmallestBetWhenFiveAreLeft) {
    const struct {
        std::vector<int> bets;
        int smallestBet;
        std::vector<int> chips;
    } cases[] = {
        {{1, 2, 5, 10, 25, 50, 100}, 5, {5, 10, 25, 50, 100}},
        {{1, 2, 5, 10, 25, 50}, 5, {1, 2, 5, 10, 25}},
        {{10, 10, 20, 20, 50}, 5, {10, 10, 20, 20, 50}},
        {{10, 10, 20}, 2, {10, 20}},
        {{}, 2, {}},
    };
    for (const auto& [bets, smallestBet, chips] : cases) {
        LimitsState table;
        table.setBetsArray(bets);
        // Five chips end at index 4, so 5 points past them; the expected default is 0.
        table.setDefaultBetIndex(5);
        GameLimits limits;
        limits.update(table, smallestBet);
        EXPECT_EQ(limits.getChipsValues(), chips);
        EXPECT_EQ(limits.getDefaultChipIndex(), 0);
    }
}

TEST(ErrorTexts, AnErrorWithoutADescriptionGetsOneByItsTypeAndId) {
    const std::pair<common::ErrorState, std::string> cases[] = {
        {{}, ""},
        {{ErrorType::Platform, 0, "Fine"}, ""},
        {{ErrorType::Platform, 8, "The server's words"}, "The server's words"},
        {{ErrorType::Network, 8}, "Network error"},
        {{ErrorType::Platform, 8}, "Insufficient funds"},
        {{ErrorType::Game, 57}, "GeoComply not valid"},
        {{ErrorType::Game, 1001}, "The game's words"},
        {{ErrorType::Game, 12}, "Unexpected error"},
        {{ErrorType::Authentication, 2}, "Unexpected error"},
    };
    // An empty text means that the game has no words for the id, which leads to "Unexpected
    // error".
    const auto gameText = [](int id) { return id == 1001 ? "The game's words" : ""; };
    for (const auto& [error, text] : cases) EXPECT_EQ(describeError(error, gameText), text);
}

TEST(RepeatedErrorFilter, EveryRepeatRestartsTheFiveMinutesAndAJoinEndsThem) {
    RepeatedErrorFilter filter;
    EXPECT_FALSE(filter.isErrorRepeatedTooFast(5, 1000));
    // Exactly 300 seconds still counts as a repeat. The one at 1600 is measured from 1300, not
    // from 1000, and 1901 is 301 seconds after the last.
    EXPECT_TRUE(filter.isErrorRepeatedTooFast(5, 1300));
    EXPECT_TRUE(filter.isErrorRepeatedTooFast(5, 1600));
    EXPECT_FALSE(filter.isErrorRepeatedTooFast(5, 1901));
    EXPECT_FALSE(filter.isErrorRepeatedTooFast(2, 1902));
    filter.forget();
    EXPECT_FALSE(filter.isErrorRepeatedTooFast(2, 1903));
}

}  // namespace
}  // namespace slidergame_app
