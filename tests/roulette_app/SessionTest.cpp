// What outlasts a restart, a kill and a visit to another game.

#include "tests/roulette_app/RouletteGame.h"

namespace roulette_app {
namespace {

using test::RouletteTable;

constexpr int kBlackjack = 20207;

// Describes each node by path, frame and text. Positions are not part of it, so two equal lists
// mean the same pictures in the same order, not the same places.
std::vector<std::string> picturesOf(const test::Screen& screen) {
    std::vector<std::string> pictures;
    for (const test::ShownNode& node : screen.within("MainScene")) {
        pictures.push_back(node.path + " " + node.frame + " " + node.text);
    }
    return pictures;
}

TEST_F(RouletteGame, TheHistoryKeepsTheLastThirteenNumbersByPlayerAndGame) {
    table.open();
    table.spinTo(5);
    // With the 5 these are fourteen numbers, one more than is kept, so the 5 drops out.
    for (int number = 0; number <= 12; ++number) table.spinTo(number, "btn_rebet");
    const std::vector lastThirteen{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(table.history(), lastThirteen);

    host.restart();
    table.open();
    EXPECT_EQ(table.history(), lastThirteen);
    host.open(kEuroRoulette);
    EXPECT_THAT(table.history(), IsEmpty());

    test::InitMessage someoneElse = host.initMessage(kRoulette);
    someoneElse.account = "someone else";
    host.open(someoneElse);
    EXPECT_THAT(table.history(), IsEmpty());
}

TEST_P(BothRoulettes, ASpinCutShortByAKillIsShownWithoutASpinAndFinishedOnce) {
    table.open();
    table.spinTo(4);
    table.newGame();
    table.bet({"single_7", "even_0"});
    table.fixNumber(7);
    host.tap("btn_spin");
    // The spin has reached the server, but the wheel is still turning, so no finish has been sent
    // for it.
    host.wait(3);
    host.kill();

    host.restart();
    host.init(GetParam());
    ASSERT_TRUE(host.untilText("restored"));
    // That one finish belongs to the round on 4. The interrupted round is finished only after the
    // player has confirmed the notice.
    EXPECT_EQ(table.finishRequests(), 1);
    EXPECT_EQ(host.textOf("label_total_bet"), "Total bet: €2.00");
    pressPopupButton("OK");
    // Far too short for a spin, so the ball must have been laid straight on the 7.
    host.wait(0.1);
    EXPECT_EQ(table.numberUnderBall(), 7);
    host.until("EndRound");
    EXPECT_THAT(table.stacks(), ElementsAre("single_7"));
    EXPECT_THAT(table.history(), ElementsAre(4, 7));
    EXPECT_THAT(host.textOf("label_max"), HasSubstr("500.00"));
    EXPECT_EQ(table.finishRequests(), 2);
    // The round on 4 was only watched. The interrupted one cost 200 and paid 1200 or 3600 for the
    // single number.
    EXPECT_EQ(server.balance(), kOpeningBalance - 200 + 100 * table.highestNumber());

    // The rebet has to work from the bets that came back with the join, since the kill wiped those
    // in memory.
    table.spinTo(9, "btn_rebet");
    EXPECT_EQ(table.lastStakes(), (Stakes{{"even_0", 100}, {"single_7", 100}}));
    EXPECT_EQ(table.numberUnderBall(), 9);

    // Neither the stored limits nor the stored history have suffered.
    host.restart();
    table.open();
    EXPECT_THAT(table.history(), ElementsAre(4, 7, 9));
    EXPECT_EQ(host.textOf("button_stake_selected"), "1");
}

TEST_F(RouletteGame, VisitsToOtherGamesLeaveEveryPictureInPlaceAndThePausedTableDeaf) {
    RouletteTable european(host, kEuroRoulette);
    table.open();
    table.bet({"red_0"});
    const std::vector<std::string> pictures = picturesOf(host.dump());

    european.open();
    european.bet({"single_30"});
    host.forgetMessages();
    european.spinTo(30);
    // One tap, one report and one request: the first table, still alive in the background, must
    // not answer to the button as well.
    EXPECT_EQ(host.count("SpinTap"), 1);
    EXPECT_EQ(european.spinRequests(), 1);
    host.open(kBlackjack);

    table.open();
    table.bet({"red_0"});
    // The first visit's chip is gone and a new one lies in its place, so the pictures match those
    // taken before. The stake of 100 below, not 200, confirms it.
    EXPECT_EQ(picturesOf(host.dump()), pictures);
    table.spinTo(3);
    EXPECT_EQ(table.lastStakes(), (Stakes{{"red_0", 100}}));
    EXPECT_EQ(table.numberUnderBall(), 3);
    european.open();
    EXPECT_THAT(european.history(), ElementsAre(30));
}

TEST_F(RouletteGame, ATableThatIsVisitedAgainSpeaksTheHostsNewLanguage) {
    table.open();
    host.open(kBlackjack);
    test::InitMessage german = host.initMessage(kRoulette);
    german.language = "de";
    // The table was built in the earlier language, so both its captions and its way of writing
    // amounts have to change.
    host.open(german);
    EXPECT_EQ(host.textOf("btn_spin"), "DREHEN");
    EXPECT_THAT(host.textOf("label_max"), HasSubstr("500,00"));
}

TEST_F(RouletteGame, TheBackKeyEndsTheEngine) {
    table.open();
    host.back();
    EXPECT_THAT(host.dump().nodes(), IsEmpty());
}

}  // namespace
}  // namespace roulette_app
