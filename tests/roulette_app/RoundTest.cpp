/*
 * Plays whole rounds from bet to new game and compares three accounts of each: the wheel and table
 * on the screen, the messages the host received and the server's balance. The number is fixed on
 * the server beforehand, so wins can be worked out exactly. It also instantiates the suite that
 * runs on both wheels, for the other test files of the program as well.
 */
#include "tests/roulette_app/RouletteGame.h"

namespace roulette_app {

// BothRoulettes is one class shared through the header, so this single line covers its tests in
// every file. A second instantiation elsewhere would run them all again. The empty prefix keeps
// the test names short.
INSTANTIATE_TEST_SUITE_P(, BothRoulettes, testing::Values(kRoulette, kEuroRoulette),
                         testing::PrintToStringParamName());

namespace {

TEST_P(BothRoulettes, TheBallComesToRestOnTheServersNumberInEveryPocket) {
    table.open();
    const int pockets = table.highestNumber() + 1;
    for (int round = 0; round < pockets; ++round) {
        // Steps of 7 visit each pocket once, because 7 shares no factor with 13 or 37. On the
        // small wheel the order begins 3, 10, 4, 11.
        const int number = (round * 7 + 3) % pockets;
        table.spinTo(number, round == 0 ? "btn_spin" : "btn_rebet");
        EXPECT_EQ(table.numberUnderBall(), number);
        if (GetParam() == kEuroRoulette) EXPECT_EQ(table.numberUnderCloseUpBall(), number);
    }
    // Those were watch spins.
    EXPECT_EQ(server.balance(), kOpeningBalance);
    EXPECT_THAT(table.totalWin(), IsEmpty());
}

TEST_F(RouletteGame, TheRoundIsFinishedOnlyWhenTheWheelHasStopped) {
    table.open();
    table.bet({"single_7"});
    table.fixNumber(7);
    host.tap("btn_spin");
    ASSERT_TRUE(host.untilShown("ball"));

    // The stake is already gone from the balance told to the host, 100000 - 100 = 99900, but while
    // the ball runs neither the finish nor the history may give the number away.
    host.wait(8.4);
    EXPECT_EQ(table.finishRequests(), 0);
    EXPECT_THAT(table.history(), IsEmpty());
    EXPECT_THAT(host.last("Balance"), HasSubstr("99900"));

    host.wait(0.3);
    EXPECT_EQ(host.count("StartRound"), 1);
    host.until("EndRound");
    EXPECT_EQ(table.finishRequests(), 1);
    // 99900 plus the 1200 paid for a single number.
    EXPECT_THAT(host.last("Balance"), HasSubstr("101100"));
}

TEST_P(BothRoulettes, WinningsStayOnTheTableUntilANewGameClearsIt) {
    table.open();
    table.bet({"single_7", "red_0", "black_0", "split_0"});
    table.spinTo(7);
    // Seven is red: the single number pays 1200 or 3600 and red pays 200, so the win is 1400 or
    // 3800. The chips on black_0 and split_0 lose and are taken off the table.
    const int win = 100 * table.highestNumber() + 200;
    EXPECT_THAT(table.totalWin(), HasSubstr(std::to_string(win / 100) + ".00"));
    EXPECT_THAT(table.stacks(), ElementsAre("red_0", "single_7"));
    EXPECT_EQ(server.balance(), kOpeningBalance - 400 + win);

    table.newGame();
    EXPECT_THAT(table.stacks(), IsEmpty());
    EXPECT_FALSE(host.shows("btn_rebet") || host.shows("btn_new_game") || host.shows("btn_undo"));
    table.bet({"even_0"});
    table.spinTo(7);
    EXPECT_EQ(table.lastStakes(), (Stakes{{"even_0", 100}}));
    EXPECT_THAT(table.totalWin(), IsEmpty());
}

TEST_P(BothRoulettes, RebetsStakeTheSameWonOrLostAndADoubleRebetTwiceThat) {
    table.open();
    table.bet({"single_7", "odd_0", "odd_0"});
    table.spinTo(7);
    // Both bets lose on 2, both win on 7, and only odd_0 wins on 3. The stakes repeated must be
    // the same after each.
    for (const int number : {2, 7, 3}) {
        table.spinTo(number, "btn_rebet");
        EXPECT_EQ(table.lastStakes(), (Stakes{{"odd_0", 200}, {"single_7", 100}}));
        EXPECT_EQ(table.totalWin().empty(), number == 2);
    }
    table.spinTo(3, "btn_2x_bet");
    // A plain rebet repeats the doubled stakes, not the first ones. On 3 the 400 on odd_0 returns
    // 800, hence 8.00.
    table.spinTo(3, "btn_rebet");
    EXPECT_EQ(table.lastStakes(), (Stakes{{"odd_0", 400}, {"single_7", 200}}));
    EXPECT_THAT(table.totalWin(), HasSubstr("8.00"));
}

TEST_F(RouletteGame, ATapOnTheSmallTableStartsANewGameWithoutPlacingAChip) {
    table.open();
    table.bet({"red_0"});
    table.spinTo(1);
    // This tap only clears the finished round. The same tap made again places the chip.
    table.bet({"single_5"});
    host.wait(1);
    EXPECT_THAT(table.stacks(), IsEmpty());
    table.bet({"single_5"});
    EXPECT_THAT(table.stacks(), ElementsAre("single_5"));
}

TEST_F(RouletteGame, ABalanceBeyondThirtyTwoBitsReachesTheHostWhole) {
    // More than 32 bits can hold, so a balance cut down anywhere on its way would not end in the
    // 100 won on top of it.
    server.setBalance(50'000'000'000);
    table.open();
    table.bet({"red_0"});
    table.spinTo(1);
    EXPECT_THAT(host.last("Balance"), HasSubstr("50000000100"));
}

}  // namespace
}  // namespace roulette_app
