/*
 * Plays whole blackjack rounds from a stacked shoe and compares what the table shows, what the
 * host is told and what becomes of the balance on the server. A test deals from a text of cards,
 * plays the decision buttons and reads hands, chips and the result band back as text. Cards go to
 * player, dealer, player, dealer, and then to whoever draws. The screen counts in euros and the
 * server in hundredths, so the €5.00 stake is 500 there.
 */
#include "tests/bj_app/AtTheTable.h"

namespace bj_app {
namespace {

using Rounds = AtTheTable;
using testing::IsEmpty;

/// The pictures and texts of the hands, of their stakes and of the decision buttons that reach past either
/// side of a screen this wide.
std::vector<std::string> pastTheSides(const test::Screen& screen, float width) {
    std::vector<std::string> past;
    for (const char* part : {"hand0", "hand1", "chips0", "chips1", "DecisionWidget"}) {
        for (const test::ShownNode& node : screen.within(part)) {
            // Nodes without width, or with neither picture nor text, show nothing and so cannot
            // stick out.
            const bool drawn = node.box.size.width > 0 && !(node.frame.empty() && node.text.empty());
            if (drawn && (node.box.minX() < 0 || node.box.maxX() > width)) past.push_back(node.path);
        }
    }
    return past;
}

// A shoe, the buttons pressed after its deal, and the four texts expected at the end. The last
// field is the change of the balance over the whole round, stake included: a lost €5.00 is -500, a
// push 0.
struct Round {
    const char* shoe;
    std::vector<const char*> choices;
    const char* hand;
    const char* dealer;
    // Stake and winnings together after the payout, so a blackjack leaves €5.00 + €7.50 = €12.50.
    // A busted hand leaves nothing.
    const char* chips;
    const char* result;
    int won;
};

TEST_F(Rounds, EveryKindOfResultIsShownAndPaidAsTheServerDecided) {
    // Eight hits on two dealt cards make ten cards. With the four aces counted as 1 they total 16,
    // which wins against the dealer's 19 by their number alone.
    const std::vector<const char*> eightHits(8, "btn_hit");
    // Insurance costs €2.50 and returns €7.50 against a dealer's blackjack, so a lost hand then
    // ends at 0. Without that blackjack it is lost, and a won hand brings 500 - 250 = 250. An
    // insured blackjack against a blackjack nets 500, where the uninsured one is a push.
    const Round rounds[] = {
        {"TH 9C KD 8S", {"btn_stand"}, "TH KD = 20", "9C 8S = 17", "stake €10.00", "YOU WIN|€10.00", 500},
        {"TH 9C 7D 4S 6H", {"btn_stand"}, "TH 7D = 17", "9C 4S 6H = 19", "stake €5.00", "DEALER WINS", -500},
        {"TH 6C 7D AS", {"btn_stand"}, "TH 7D = 17", "6C AS = 17", "stake €5.00", "PUSH", 0},
        {"TH 6C 6D 4S KH", {"btn_hit"}, "TH 6D KH = 26: BUST", "6C 4S = 10", "", "DEALER WINS", -500},
        {"TH 6C 2D TS KH",
         {"btn_stand"},
         "TH 2D = 12",
         "6C TS KH = 26: BUST",
         "stake €10.00",
         "YOU WIN|€10.00",
         500},
        {"AH 6C KD 4S", {}, "AH KD = BLACKJACK", "6C 4S = 10", "stake €12.50", "BLACKJACK|€12.50", 750},
        {"9H KC 9D AS", {}, "9H 9D = 18", "KC AS = BLACKJACK", "stake €5.00", "DEALER WINS", -500},
        {"5H 9C 6D 8S 9H",
         {"btn_double"},
         "5H 6D 9H = 20",
         "9C 8S = 17",
         "stake €20.00",
         "YOU WIN|€20.00",
         1000},
        {"9H AC 9D KS",
         {"btn_Yes"},
         "9H 9D = 18",
         "AC KS = BLACKJACK",
         "stake €5.00",
         "DEALER WINS|€7.50",
         0},
        {"9H AC 9D 6S",
         {"btn_Yes", "btn_stand"},
         "9H 9D = 18",
         "AC 6S = 17",
         "stake €10.00",
         "YOU WIN|€10.00",
         250},
        {"AH AC KD KS",
         {"btn_Yes"},
         "AH KD = BLACKJACK",
         "AC KS = BLACKJACK",
         "stake €10.00",
         "YOU WIN|€10.00",
         500},
        {"AH AC KD KS", {"btn_No"}, "AH KD = BLACKJACK", "AC KS = BLACKJACK", "stake €5.00", "PUSH", 0},
        {"2H 9C 2D KS 2C 2S 2H 2D AC AD AH AS", eightHits, "2H 2D 2C 2S 2H 2D AC AD AH AS = 16", "9C KS = 19",
         "stake €10.00", "10-CARD CHARLIE|€10.00", 500},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.shoe);
        // Read before the deal, because the stake leaves the balance there and a loss would
        // otherwise count as 0.
        const std::int64_t before = server.balance();
        deal(round.shoe);
        for (const char* choice : round.choices) table.play(choice);

        EXPECT_EQ(table.hand(0), round.hand);
        EXPECT_EQ(table.dealer(), round.dealer);
        EXPECT_EQ(table.chips(), round.chips);
        EXPECT_EQ(table.band(), std::string("2X BET|REBET|") + round.result);
        EXPECT_EQ(server.balance() - before, round.won);
        EXPECT_THAT(host.last("Balance"), HasSubstr(std::to_string(server.balance())));
        // Leaves the finished round, so that the next row can be dealt at the same table.
        table.press("NewStakeButton");
    }
}

// The dealer's second card stays XX and out of the total while the player decides. A soft hand
// shows both totals: AH 5D AD is 17/7, and 9C makes 26 or 16, so 16 alone remains.
TEST_F(Rounds, EachStepShowsItsCardsItsTotalsAndOnlyTheChoicesOnOffer) {
    deal("AH AC 5D 6S AD 9C");
    EXPECT_EQ(table.dealer(), "AC XX = 11");
    EXPECT_EQ(table.band(), "NO|YES|Take insurance?");

    host.tap("btn_Yes");
    // The insurance chips lie there only until the dealer turns out to have no blackjack, so they
    // are awaited before the table settles.
    host.untilTrue([&] { return table.chips() == "insurance €2.50, stake €5.00"; });
    table.settle();
    EXPECT_EQ(table.chips(), "stake €5.00");
    EXPECT_EQ(table.hand(0), "AH 5D = 16/6");
    EXPECT_EQ(table.band(), "DOUBLE|STAND|HIT");

    table.play("btn_hit");
    EXPECT_EQ(table.hand(0), "AH 5D AD = 17/7");
    EXPECT_EQ(table.band(), "STAND|HIT");

    table.play("btn_hit");
    EXPECT_EQ(table.hand(0), "AH 5D AD 9C = 16");
    EXPECT_EQ(table.dealer(), "AC XX = 11");
}

// The server may deal the second cards of both hands at the split, or that of the second hand only
// when its turn comes. The two shoes swap 5C and QD, so that both ways lead to the same final
// hands.
TEST_F(Rounds, EveryCardOfASplitLiesInItsOwnHandHoweverTheServerDealsThem) {
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce);
        table.bet();
        table.stackShoe(atOnce ? "8H 9C 8D 9S 3S 5C QD KH" : "8H 9C 8D 9S 3S QD 5C KH", atOnce);
        table.play("DealButton");
        table.play("btn_split");
        EXPECT_EQ(table.hand(0), "8H 3S = 11");
        EXPECT_EQ(table.hand(1), atOnce ? "8D 5C = 13" : "8D = 8");
        EXPECT_THAT(pastTheSides(host.dump(), 640), IsEmpty());

        table.play("btn_double");
        EXPECT_EQ(table.hand(0), "8H 3S QD = 21");
        EXPECT_EQ(table.hand(1), "8D 5C = 13");
        EXPECT_EQ(table.chips(0) + ", " + table.chips(1), "stake €10.00, stake €5.00");
        EXPECT_THAT(pastTheSides(host.dump(), 640), IsEmpty());

        table.play("btn_hit");
        EXPECT_EQ(table.hand(1), "8D 5C KH = 23: BUST");
        // The busted hand has no chips left, so the joined text is that of the doubled and won
        // hand alone.
        EXPECT_EQ(table.chips(0) + table.chips(1), "stake €20.00");
        EXPECT_EQ(table.band(), "2X BET|REBET|WIN|LOST|€20.00");
        table.press("NewStakeButton");
    }
}

// On the wide screen the hand in play is brought 200 towards the middle, and at 640 nothing moves.
TEST_F(Rounds, ASplitTurnsTheTableToTheHandInPlayOnlyWhereTheOtherStaysInView) {
    const struct {
        int width;
        float turn;
    } frames[] = {{640, 0}, {1280, 200}};
    // The total's text moves with its hand, so its middle tells where the hand is.
    const auto valueX = [&](int hand) {
        return host.dump()["hand" + std::to_string(hand) + "/value/text"].box.middle().x;
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.width);
        host.restart(frame.width, 976);
        table.open();
        deal("8H 9C 8D 9S 3S QD 5C 6H");
        table.play("btn_split");
        const float first = valueX(0);
        EXPECT_THAT(pastTheSides(host.dump(), static_cast<float>(frame.width)), IsEmpty());
        table.play("btn_stand");
        const float second = valueX(1);
        EXPECT_THAT(pastTheSides(host.dump(), static_cast<float>(frame.width)), IsEmpty());

        table.play("btn_stand");
        EXPECT_EQ(table.band(), "2X BET|REBET|LOST|PUSH|€5.00");
        // The round is over and the table turned back, so the differences give the turn: the first
        // hand stood 200 further right in play, the second 200 further left.
        EXPECT_NEAR(first - valueX(0), frame.turn, 1);
        EXPECT_NEAR(valueX(1) - second, frame.turn, 1);
    }
}

// The round ends without a stand. AH KS is paid as a plain 21: €10.00 for the win and €5.00 for
// the push make €15.00, a net 500.
TEST_F(Rounds, SplitAcesGetOneCardEachAndMakeNoBlackjack) {
    deal("AH 9C AD 9S KS 7C");
    table.play("btn_split");

    EXPECT_EQ(table.hand(0) + ", " + table.hand(1), "AH KS = 21, AD 7C = 18");
    EXPECT_EQ(table.band(), "2X BET|REBET|WIN|PUSH|€15.00");
    EXPECT_EQ(winnings(), 500);
}

// The balance is told before the deal, after the stake (99500) and after the win (100500), and
// once more after EndRound.
TEST_F(Rounds, TheHostHearsEachStepInOrder) {
    deal("TH 9C KD 8S");
    table.play("btn_stand");

    EXPECT_THAT(
        host.messages("20207"),
        ElementsAre(HasSubstr("Loaded"), HasSubstr("Initialized"), HasSubstr("JoinGame"), HasSubstr("100000"),
                    HasSubstr("DealTap"), HasSubstr("99500"), HasSubstr("StartRound"), HasSubstr("100500"),
                    HasSubstr("EndRound"), HasSubstr("100500")));
    EXPECT_FALSE(server.isRoundOpen(kGame));
}

TEST_F(Rounds, AnInitForAnotherGameIsRefusedAndTheRoundGoesOn) {
    deal("TH 9C KD 8S");
    // The init names a different game while the round is open. It must neither change the table
    // nor restore the round as if it were new.
    host.init(BlackjackTable::kPerfectBlackjack);
    host.until("E_ERROR(6)");
    table.settle();
    EXPECT_FALSE(host.dump().showsText("restored"));

    table.play("btn_stand");
    EXPECT_FALSE(host.dump().showsText("restored"));
    EXPECT_EQ(table.band(), "2X BET|REBET|YOU WIN|€10.00");
}

// The host has heard that the player is gone before the press is played, in the same frame.
TEST_F(Rounds, NoDealGoesOutOnceALogoutIsAcknowledged) {
    table.bet();
    table.stackShoe("TH 9C KD 8S");
    // Counted before the logout, so that any later message to the server shows up as a difference.
    const std::size_t sent = server.requests("message").size();
    host.send(R"({"MsgID":"2","GameState":{"State":"logout"}})");
    host.tap("DealButton");
    host.until(R"("GameState":"Logout")");
    // Gives a deal that slipped through the time to reach the server.
    host.wait(2);

    EXPECT_EQ(server.requests("message").size(), sent);
    EXPECT_EQ(server.balance(), server.kOpeningBalance);
    EXPECT_FALSE(server.isRoundOpen(kGame));
}

// The same button is pressed twice: during the round the scene stays, and afterwards the other
// game opens with a single leave request.
TEST_F(Rounds, TheLobbyCannotSwitchGamesUntilTheRoundIsOver) {
    deal("TH 9C KD 8S");
    table.press("btn_slider_perfect_blackjack");
    EXPECT_TRUE(host.shows("SceneBj"));

    table.play("btn_stand");
    host.tap("btn_slider_perfect_blackjack");
    host.untilShown("AddPlayersSideChipButton");
    EXPECT_EQ(server.requests("leave").size(), 1U);
}

// The round is still open when the engine ends, so a fresh start of the same game has to find it
// on the server.
TEST_F(Rounds, TheBackKeyEndsTheEngineAndTheRoundIsKept) {
    deal("TH 9C KD 8S");
    host.back();
    EXPECT_THAT(host.dump().nodes(), testing::IsEmpty());

    host.restart();
    host.init(kGame);
    host.untilText("has been restored");
}

}  // namespace
}  // namespace bj_app
