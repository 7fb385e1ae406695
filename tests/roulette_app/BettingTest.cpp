/*
 * Drives the betting table through taps and checks the result at both ends: what the screen shows
 * and which stakes the server received with the last spin. Positions come from a dump of the
 * screen, so a test sees the table as it stood at that moment and must dump again after a change.
 * Chips, trays and pulses are animated, which is why short waits stand between a tap and its
 * check. Amounts are in cents, so a chip that reads 1 is staked as 100.
 */
#include <set>

#include "tests/roulette_app/RouletteGame.h"

namespace roulette_app {
namespace {

using test::Screen;

kivra::Rect cellBox(const Screen& screen, const std::string& bet) {
    return screen["cell_position_container/" + bet].box;
}

/// The numbers that a chip on this cell covers, by the rules of the printed table.
std::vector<int> numbersAtCell(const Screen& screen, const std::string& bet, int highest) {
    const kivra::Rect cell = cellBox(screen, bet);
    // Cells centred on or beyond the lower edge of the row of single_1 stand for whole streets.
    // The one unit added lets a cell right on that edge count.
    const bool coversStreets = cell.middle().y < cellBox(screen, "single_1").minY() + 1;
    // A square of two units round the centre: inside a number it meets that one, on a line between
    // two it meets both, and on a corner four.
    kivra::Rect reach{cell.middle() - kivra::Vec2{1, 1}, {2, 2}};
    // A column's cell stands at the end of its row, so its reach is a thin strip from x = 0 to the
    // cell's left edge.
    if (bet.starts_with("column_")) reach = {{0, cell.middle().y}, {cell.minX(), 1}};
    if (coversStreets) reach.size.height = 1000;
    // Set last, because a dozen's cell also passes the street test. One unit is cut off each side
    // to keep clear of the numbers of the next dozen.
    if (bet.starts_with("dozen_")) reach = {cell.origin + kivra::Vec2{1, 0}, {cell.size.width - 2, 1000}};

    std::vector<int> numbers;
    // The strip of a column begins at x = 0 and would meet the zero as well, which no column
    // covers.
    if (!bet.starts_with("column_") && cellBox(screen, "zero_0").intersects(reach)) numbers.push_back(0);
    for (int number = 1; number <= highest; ++number) {
        if (cellBox(screen, "single_" + std::to_string(number)).intersects(reach)) numbers.push_back(number);
    }
    return numbers;
}

TEST_P(BothRoulettes, EveryCellSendsItsBetAndLiesOnThatBetsNumbers) {
    table.open();
    const Screen screen = host.dump();
    const std::set<std::string> printedInWords{"red_0", "black_0", "odd_0", "even_0", "half_0", "half_1"};
    Stakes oneChipEach;
    for (const auto& [bet, numbers] : table.layout()) {
        // Colours, parities and halves are printed as words, so their place says nothing about
        // their numbers. They are still tapped and must arrive with the rest.
        if (!printedInWords.contains(bet))
            EXPECT_EQ(numbersAtCell(screen, bet, table.highestNumber()), numbers) << bet;
        host.tapAt(cellBox(screen, bet).middle());
        oneChipEach[bet] = 100;
    }
    // One of the nodes found is no bet's cell. The equality then means that the screen has no cell
    // that the layout does not know.
    EXPECT_EQ(screen.within("cell_position_container").size() - 1, oneChipEach.size());

    table.spin();
    EXPECT_EQ(table.lastStakes(), oneChipEach);
}

TEST_F(RouletteGame, ChipsAddUpAndTheChosenOneIsRemembered) {
    table.open();
    table.bet({"red_0"});
    table.chooseChip(3);
    table.bet({"red_0", "single_4"});
    table.spin();
    // Chip 3 is worth 2500, so red_0 holds 100 + 2500 = 2600.
    EXPECT_EQ(table.lastStakes(), (Stakes{{"red_0", 2600}, {"single_4", 2500}}));

    host.restart();
    table.open();
    EXPECT_EQ(host.textOf("button_stake_selected"), "25");
}

TEST_P(BothRoulettes, TheOpenChipTrayLeavesBothLimitsInView) {
    table.open();
    host.tap("button_stake_selected");
    host.wait(0.5);
    const Screen screen = host.dump();
    for (const char* limit : {"label_min", "label_max"}) {
        EXPECT_FALSE(screen[limit].box.intersects(screen["stakes_bg"].box)) << limit;
    }
    EXPECT_FALSE(screen["label_min"].box.intersects(screen["label_max"].box));
}

TEST_F(RouletteGame, UndoCatchesAChipInMidFlightAndClearTakesTheRest) {
    table.open();
    EXPECT_FALSE(host.shows("btn_undo"));
    table.bet({"red_0", "single_4"});
    host.tap("cell_position_container/single_9");
    // Short enough for the chip to be still on its way to single_9 when the undo comes.
    host.wait(0.05);
    host.tap("btn_undo");
    const auto chipsInTheAir = host.dump().within("moving_chips_container");
    EXPECT_EQ(std::ranges::count(chipsInTheAir, "1", &test::ShownNode::text), 1);
    host.wait(0.5);
    EXPECT_THAT(table.stacks(), ElementsAre("red_0", "single_4"));

    // The clear overtakes an undone chip, whose end the queue must still hear of.
    host.tap("btn_undo");
    host.tap("btn_clear");
    host.wait(0.5);
    EXPECT_THAT(table.stacks(), IsEmpty());
    EXPECT_FALSE(host.shows("btn_undo") || host.shows("btn_clear"));

    table.bet({"odd_0"});
    table.spin();
    EXPECT_EQ(table.lastStakes(), (Stakes{{"odd_0", 100}}));
}

TEST_F(RouletteGame, ALimitThatIsBrokenPulsesAndNothingIsStakedOutsideIt) {
    table.open();
    // Tells whether the label has grown by more than a fifth 0.2 seconds after the tap. The wait
    // in front lets an earlier pulse die down, or the width at rest would be measured too large.
    const auto pulses = [&](const std::string& label, const std::string& tapped) {
        host.wait(0.5);
        const float atRest = host.dump()[label].box.size.width;
        host.tap(tapped);
        host.wait(0.2);
        return host.dump()[label].box.size.width > atRest * 1.2f;
    };
    // Chip 0 is 0.50, below the minimum of 1, so both placing it and spinning with it are answered
    // by the label, and nothing is sent.
    table.chooseChip(0);
    EXPECT_TRUE(pulses("label_min", "cell_position_container/red_0"));
    EXPECT_TRUE(pulses("label_min", "btn_spin"));
    EXPECT_EQ(table.spinRequests(), 0);

    host.tap("btn_clear");
    table.chooseChip(4);
    // Four chips of 100 make 400. The fifth reaches the maximum of 500 exactly and is allowed; the
    // sixth breaks it even on another cell, since the limit holds for the whole stake.
    table.bet({"red_0", "red_0", "red_0", "red_0"});
    EXPECT_FALSE(pulses("label_max", "cell_position_container/red_0"));
    EXPECT_TRUE(pulses("label_max", "cell_position_container/black_0"));
    table.spinTo(1);
    EXPECT_EQ(table.lastStakes(), (Stakes{{"red_0", 50000}}));

    EXPECT_TRUE(pulses("label_max", "btn_2x_bet"));
    EXPECT_EQ(table.spinRequests(), 1);
}

TEST_F(RouletteGame, NeitherASecondChipNorADoubledBetWrapsRoundTheHighestLimit) {
    // Two chips of 2,000,000,000 make 4,000,000,000, which in signed 32 bits would wrap to
    // -294,967,296 and pass as below the maximum. The second chip must be refused, and so must the
    // doubling.
    server.answerNext("join", R"({"Balance": 5000, "Limits": {"MinBet": 1, "MaxBet": 2147483647,
        "DefaultBetIndex": 4, "BetsArray": [1, 2, 3, 4, 2000000000]}})");
    table.open();
    table.bet({"red_0", "black_0"});
    server.answerNext("message", R"({"GameResponce": "{\"RoundStarted\": true, \"Sector\": 3}"})");
    server.answerNext("message", R"({"GameResponce": "{}"})");
    table.spin();
    EXPECT_EQ(table.lastStakes(), (Stakes{{"red_0", 2'000'000'000}}));

    host.tap("btn_2x_bet");
    host.wait(1);
    EXPECT_EQ(table.spinRequests(), 1);
}

TEST_F(RouletteGame, BetsPlacedBeforeTheJoinAreSpunRightAfterIt) {
    table.open();
    host.restart();
    server.answerNextLate("join");
    host.init(kRoulette);
    ASSERT_TRUE(host.untilShown("btn_spin"));
    // The first join is that of the opening before the restart; the second is the one being held
    // back.
    host.untilTrue([&] { return server.requests("join").size() == 2; });
    table.bet({"red_0"});
    host.tap("btn_spin");
    host.wait(0.1);
    EXPECT_EQ(table.spinRequests(), 0);

    // The tap made during the wait is remembered: the spin goes out once the join is answered,
    // with no second tap.
    server.releaseLateAnswers();
    host.until("EndRound");
    EXPECT_EQ(table.lastStakes(), (Stakes{{"red_0", 100}}));
}

}  // namespace
}  // namespace roulette_app
