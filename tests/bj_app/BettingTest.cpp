/*
 * Drives the betting phase through the real buttons and reads back the chips, the labels, the
 * messages to the host and the requests that reach the server. Each test starts at a table that
 * has been joined; those that need other limits queue a join answer first, then restart and open
 * the table again. A shoe must be stacked before the tap that deals from it. Amounts are in cents
 * in requests and limits, and in euros on screen.
 */
#include "tests/bj_app/AtTheTable.h"

namespace bj_app {
namespace {

using Betting = AtTheTable;

TEST_F(Betting, ChipsAreSelectedAddedTakenBackAndCleared) {
    EXPECT_FALSE(host.shows("DealButton"));
    // A tap on a chip that is not selected only selects it, so nothing is staked yet. Further taps
    // on the same chip add it: two of 25.00, then one of 0.50, make 50.50.
    table.press("ChipButton3");
    EXPECT_EQ(table.chips(), "");

    table.bet("ChipButton3", 2);
    table.press("ChipButton0");
    table.bet();
    EXPECT_EQ(table.chips(), "stake €50.50");
    EXPECT_EQ(host.textOf("label_total_bet"), "Total bet: €50.50");

    // Each revert takes back the last chip added, first the 0.50 and then one 25.00.
    table.press("RevertButton");
    table.press("RevertButton");
    EXPECT_EQ(table.chips(), "stake €25.00");

    table.press("CancelButton");
    EXPECT_EQ(table.chips(), "");
    EXPECT_FALSE(host.shows("DealButton"));
    EXPECT_EQ(host.count("UndoChipsTap"), 2);
    EXPECT_EQ(host.count("ClearChipsTap"), 1);
}

TEST_F(Betting, AStakeOutsideTheLimitsPulsesTheLimitAndIsNeverSent) {
    // The width is taken before the tap and again a moment later, while the label is still
    // swollen. Waiting for the table to settle would miss the pulse.
    const auto pulses = [&](const char* label, const char* button) {
        const float width = host.dump()[label].box.size.width;
        host.tap(button);
        host.wait(0.15);
        return host.dump()[label].box.size.width > width;
    };
    // The first tap selects the chip and the second adds it, so the stake is 0.50, below the
    // minimum of 1.00.
    table.bet("ChipButton0", 2);
    EXPECT_TRUE(pulses("MinLabel", "DealButton"));

    table.press("CancelButton");
    // One tap to select and five to add make 500.00, the maximum. The chip that is tapped next
    // would make 600.00 and is turned away.
    table.bet("ChipButton4", 6);
    EXPECT_TRUE(pulses("MaxLabel", "AddChipButton"));
    table.settle();
    EXPECT_EQ(table.chips(), "stake €500.00");
    EXPECT_THAT(table.requests(), ElementsAre());
}

TEST_F(Betting, ADoubleTapDealsOnceAndAChipThatIsTakenBackInMidAirIsNotBet) {
    table.stackShoe("TH 9C 7D KS");
    table.bet();
    // The second chip is taken back before it has landed, so the request must carry 500 and not
    // 1000. The two taps on the deal button after it must make one request.
    host.tap("AddChipButton");
    host.tap("RevertButton");
    host.tap("DealButton");
    table.play("DealButton");

    EXPECT_THAT(table.requests(),
                ElementsAre(R"({"Request":{"Stakes":[{"SlotId":1,"HandId":1,"Amount":500,"SideStakes":{}}],)"
                            R"("Code":10001},"ProviderData":{}})"));
}

TEST_F(Betting, AResultLeadsToTheSameBetTwiceTheBetOrANewGame) {
    table.bet("ChipButton4", 3);
    table.deal("5H 9C 6D KS TD");
    table.play("btn_double");

    table.stackShoe("TH 9C 7D KS");
    // The bet repeated is the one made before the double: 200.00, although 400.00 was at stake
    // when the round ended.
    table.play("btn_rebet");
    EXPECT_EQ(table.chips(), "stake €200.00");
    EXPECT_EQ(table.hand(0), "TH 7D = 17");
    table.play("btn_stand");

    table.stackShoe("AH 9C KD KS");
    table.play("btn_2xbet");
    EXPECT_EQ(host.textOf("label_total_bet"), "Total bet: €400.00");
    EXPECT_THAT(host.last("RebetTap"), HasSubstr("200.00"));
    EXPECT_THAT(host.last("2xBetTap"), HasSubstr("400.00"));

    // Twice 400.00 is 800.00, over the limit of 500.00. The table goes back to betting with
    // nothing on it, instead of dealing for less.
    table.press("btn_2xbet");  // past the table's limit
    EXPECT_TRUE(table.isBetting());
    EXPECT_EQ(table.chips() + table.hand(0) + table.dealer(), "");

    deal("AH 9C KD KS");
    table.press("NewStakeButton");
    EXPECT_TRUE(table.isBetting());
    EXPECT_EQ(host.textOf("label_total_bet"), "Total bet: €0.00");
    EXPECT_EQ(host.count("NewGameTap"), 1);
}

TEST_F(Betting, ASecondStartShowsTheCachedTableWithTheLastChipAndItsDealWaitsForTheJoin) {
    table.press("ChipButton3");
    host.restart();
    // With this answer held back the join cannot finish, so what the player sees and bets with
    // comes from the run before: the 25.00 chip is still the selected one.
    server.answerNextLate("configurations");
    host.init(kGame);
    host.untilShown("AddChipButton");
    table.stackShoe("TH 9C 7D KS");
    table.bet();
    host.tap("DealButton");
    EXPECT_EQ(table.chips(), "stake €25.00");
    EXPECT_THAT(table.requests(), ElementsAre());

    server.releaseLateAnswers();
    host.until("StartRound");
    EXPECT_EQ(table.hand(0), "TH 7D = 17");
    EXPECT_EQ(winnings(), -2500);
}

TEST_F(Betting, AShortChipListWithAZeroAndAWrongDefaultStillMakesATable) {
    // The balance does not fit in 32 bits. The chip of 0 gets no button, there is no third chip,
    // and index 7 lies past the end of the list, so the chip of 3.00 is the one selected.
    server.answerNext("join", R"({"Balance":5000000000,"Limits":{"MinBet":0,"MaxBet":900,"DefaultBetIndex":7,
                                  "BetsArray":[0,300]}})");
    host.restart();
    table.open();

    EXPECT_THAT(host.last("Balance"), HasSubstr("5000000000"));
    EXPECT_EQ(host.textOf("MinLabel"), "MIN: €0.02");
    EXPECT_FALSE(host.shows("ChipButton0") || host.shows("ChipButton2"));
    deal("AH 9C KD KS");
    // A blackjack on 3.00 wins 4.50, and the chips show both together.
    EXPECT_EQ(table.chips(), "stake €7.50");
}

TEST_F(Betting, NeitherASecondChipNorTwiceTheBetWrapsPastTheHighestLimit) {
    // Two chips make 4,000,000,000, which a signed 32-bit number would hold as -294,967,296 and so
    // pass as below the limit. The stake has to stay at one chip.
    server.answerNext("join", R"({"Limits":{"MinBet":200,"MaxBet":2147483647,"BetsArray":[2000000000]}})");
    host.restart();
    table.open();
    table.bet(table.kStake, 2);
    EXPECT_EQ(table.chips(), "stake €20,000,000.00");

    // The round is over in its first answer, so that the button for twice the bet comes up without
    // a hand being played.
    server.answerNext("message",
                      R"({"GameResponce":"{\"GameState\":{\"Slots\":[{\"Hands\":[{\"HandStatus\":4}]}]}}"})");
    table.play("DealButton");
    table.press("btn_2xbet");
    EXPECT_TRUE(table.isBetting());
    EXPECT_EQ(table.requests().size(), 2U) << "the deal and its finish";
}

}  // namespace
}  // namespace bj_app
