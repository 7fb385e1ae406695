/*
 * Plays blackjack with a side bet on the player's pair and one on the dealer's, driving the screen
 * by taps and reading back chips, plates, buttons, requests and the server's balance. A test
 * places its bets, stacks the shoe or prepares an answer, and then deals; the order counts,
 * because the deal uses what was prepared. The table is left to settle before its chips are read,
 * since they move in animations. The server counts in cents, so 500 there is €5.00 on the table,
 * and a paid stack shows the stake and its winnings together.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "sandbox/server/Json.h"
#include "tests/support/BlackjackTable.h"

namespace perfect_blackjack_app {
namespace {

using test::BlackjackTable;
using testing::HasSubstr;

constexpr int kGame = BlackjackTable::kPerfectBlackjack;

class PairBets : public testing::Test {
protected:
    PairBets() { table.open(); }

    /// 5.00 on each of the three spots.
    void betOnEverything() {
        // The dealer's pair is bet last, and the undo test relies on that: the first step back
        // takes it away.
        for (const char* spot : {table.kStake, table.kPlayersPair, table.kDealersPair}) table.bet(spot);
    }

    bool plateComesToSay(const std::string& row, const std::string& text) {
        // Polls the screen, as the plate appears during an animation. The check for an empty list
        // comes first because the row may have no plate yet.
        return host.untilTrue([&] {
            const auto plates = host.dump().all(row + "/value/text");
            return !plates.empty() && plates[0].text == text;
        });
    }

    // The net result in cents since the start, with stakes counted as soon as the server has taken
    // them. It adds up over the rounds of a test.
    std::int64_t winnings() { return host.server().balance() - host.server().kOpeningBalance; }

    // Must stay ahead of the table, which is built from it.
    test::Host host;
    BlackjackTable table{host, kGame};
};

// The server pays a pair at 25, 12 or 6 to one; a payout it did not send is never shown in its place.
TEST_F(PairBets, ADealWhosePairResultCannotBeReadIsAnErrorAndNoWin) {
    // Builds a deal's answer around the given result of the player's pair, which is side stake
    // "2". Doubled braces are literal ones for fmt; the single pair is the place to fill.
    const auto dealtWith = [](const char* playersPair) {
        const std::string state = fmt::format(R"({{"GameState":{{"CurrentHand":1,"CurrentActions":[3,4],
            "Dealer":{{"CardsSum":9,"HandCards":["9C","XX"]}},"Slots":[{{"SlotId":1,"Hands":[{{"HandId":1,
            "HandStake":500,"CardsSum":18,"HandStatus":1,"HandCards":["9H","9S"],
            "SideStakes":{{"2":{}}}}}]}}]}}}})",
                                              playersPair);
        return fmt::format(R"({{"Balance":98500,"GameResponce":{}}})", table_server::Json(state).text());
    };
    // A negative payout, a negative amount and a payout sent as text: three results that must not
    // be taken for a win.
    for (const char* playersPair : {R"({"Finished":true,"Amount":500,"Payout":-1})",
                                    R"({"Finished":true,"Amount":-500,"Payout":14000})",
                                    R"({"Finished":true,"Amount":500,"Payout":"14000"})"}) {
        SCOPED_TRACE(playersPair);
        // Forgets the earlier rounds' messages, so that exactly one complaint can be expected
        // below.
        host.forgetMessages();
        betOnEverything();
        host.server().answerNext("message", dealtWith(playersPair));
        host.tap("DealButton");
        host.untilText("Game error");
        table.settle();
        EXPECT_EQ(host.count("Game state is unavailable"), 1);
        EXPECT_FALSE(host.shows("btn_left")) << "a way back to a round that the table has not seen";
        EXPECT_FALSE(host.dump().showsText("PERFECT"));
        // Closes the error and leads back to betting, from where the next case starts.
        table.press("btn_center");
        EXPECT_TRUE(table.isBetting());
    }
    // The prepared answers name a lower balance, but the server's own account has not been
    // charged.
    EXPECT_EQ(winnings(), 0);
}

TEST_F(PairBets, EachPairIsNamedAndPaidAtItsOdds) {
    const struct {
        const char* shoe;
        const char* name;
        std::string payout;
        int won;
    } rounds[] = {
        {"9H 9S 9H 9S", "PERFECT", "€130.00", 25'000},
        {"9H 9S 9D 9C", "COLOURED", "€65.00", 12'000},
        {"9H 9S 9C 9D", "RED/BLACK", "€35.00", 6'000},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.shoe);
        const std::int64_t before = winnings();
        betOnEverything();
        table.stackShoe(round.shoe);
        host.tap("DealButton");
        // The player's pair is named and paid at the deal. The dealer's waits until the player
        // stands, so its chips still show the bare €5.00 here.
        plateComesToSay("hand0", round.name);
        table.settle();
        EXPECT_THAT(table.hand(0), testing::EndsWith("= 18"));
        EXPECT_EQ(table.chips(), "dealers_pair €5.00, players_pair " + round.payout + ", stake €5.00");

        host.tap("btn_stand");
        plateComesToSay("dealer", round.name);
        table.settle();
        EXPECT_THAT(table.dealer(), testing::EndsWith("= 18"));
        EXPECT_EQ(table.chips(),
                  "dealers_pair " + round.payout + ", players_pair " + round.payout + ", stake €5.00");
        EXPECT_EQ(winnings() - before, round.won);
        // Clears the table, or the next round would start with the paid chips still lying there.
        table.press("NewStakeButton");
        EXPECT_EQ(table.chips(), "");
    }
}

TEST_F(PairBets, LostPairsGoToTheDealerAndARebetOrTwiceTheBetRepeatsThem) {
    betOnEverything();
    // The player holds 20 against 17. The player's pair is lost with the deal, the dealer's after
    // the stand. Winning 500 and losing two pairs of 500 makes -500.
    table.deal("TH 9C KD 8S");
    EXPECT_EQ(table.chips(), "dealers_pair €5.00, stake €5.00");
    table.play("btn_stand");
    EXPECT_EQ(table.chips(), "stake €10.00");
    EXPECT_EQ(winnings(), -500);

    table.stackShoe("AH 2C KD 3S");
    table.play("btn_rebet");
    // Ace and king are a blackjack, paid three to two: 5.00 + 7.50.
    EXPECT_EQ(table.chips(), "stake €12.50");

    // A round that ends with its deal settles the dealer's pair too.
    table.stackShoe("AH 2C KD 2H");
    table.play("btn_2xbet");
    // Twice the first bet on all three spots. The dealer's two twos differ in colour, so that pair
    // pays 10.00 * 7 = 70.00, which with 25.00 for the blackjack makes the 95.00 in the band.
    EXPECT_THAT(table.requests()[5], HasSubstr(R"("Amount":1000,"SideStakes":{"1":1000,"2":1000})"));
    EXPECT_EQ(table.chips(), "dealers_pair €70.00, stake €25.00");
    EXPECT_EQ(table.band(), "2X BET|REBET|BLACKJACK|€95.00");
}

TEST_F(PairBets, UndoGoesBackThroughAllSpotsAndASideBetHasItsOwnLimit) {
    betOnEverything();
    table.press("RevertButton");
    EXPECT_EQ(table.chips(), "players_pair €5.00, stake €5.00");

    table.press("ChipButton3");
    // Three chips of €25.00 would make €75.00, but the side bet stops at its limit of €50.00.
    table.bet(table.kDealersPair, 3);
    EXPECT_EQ(table.chips(), "dealers_pair €50.00, players_pair €5.00, stake €5.00");
    table.deal("AH 2C KD 3S");
    // Doubling would take the dealer's pair to €100.00, above the limit, so the table goes back to
    // betting.
    table.press("btn_2xbet");
    EXPECT_TRUE(table.isBetting());

    betOnEverything();
    table.press("CancelButton");
    EXPECT_EQ(table.chips(), "");
    EXPECT_FALSE(host.shows("DealButton"));
}

TEST_F(PairBets, SideChipsAloneAreNotDealtButStayOnTheTable) {
    table.bet(table.kPlayersPair);
    table.press("DealButton");
    EXPECT_TRUE(host.dump().showsText("main bet first"));
    EXPECT_TRUE(table.requests().empty());

    table.press("btn_center");
    // The side chips were kept when the deal was refused, so adding a main bet is enough to send
    // both.
    table.bet();
    table.deal("TH 9C KD 8S");
    EXPECT_THAT(table.requests()[0], HasSubstr(R"("SideStakes":{"2":500})"));
}

/// The pictures and texts under a node.
std::vector<test::ShownNode> drawnWithin(const test::Screen& screen, std::string_view pathEnd) {
    std::vector<test::ShownNode> drawn = screen.within(pathEnd);
    // A node with neither text nor picture only groups others; its box would report overlaps that
    // cannot be seen.
    std::erase_if(drawn, [](const test::ShownNode& node) { return node.text.empty() && node.frame.empty(); });
    return drawn;
}

/// What the player's pair, with its amount, covers of the hands.
std::vector<std::string> coveredByPlayersPair(const test::Screen& screen) {
    std::vector<std::string> covered;
    for (const test::ShownNode& pair : drawnWithin(screen, "chips0/players_pair")) {
        for (const char* other : {"hand0", "hand1", "chips0/stake", "chips0/insurance", "chips1/stake"}) {
            for (const test::ShownNode& node : drawnWithin(screen, other)) {
                if (pair.box.intersects(node.box)) covered.push_back(pair.path + " covers " + node.path);
            }
        }
    }
    return covered;
}

TEST_F(PairBets, TheyComeBackWithAKilledSplitAndStandWhereTheyStoodWithTheirAmounts) {
    betOnEverything();
    // The eights are both red, so the pair pays €65.00. The two tens go to the split hands and
    // make 18 each, the same as the dealer's nines.
    table.deal("8H 9C 8D 9S TS TD");
    table.play("btn_split");
    const std::string pairs = "dealers_pair €5.00, players_pair €65.00, stake €5.00";
    EXPECT_EQ(table.chips(), pairs);
    const test::Screen before = host.dump();
    EXPECT_THAT(coveredByPlayersPair(before), testing::IsEmpty());

    table.crashAndReturn();
    table.press("btn_center");
    EXPECT_EQ(table.chips(), pairs);
    for (const char* stack : {"chips0/dealers_pair", "chips0/players_pair", "chips0/stake", "chips1/stake"}) {
        // Positions may differ by less than one unit after the return.
        EXPECT_LT((host.dump()[stack].box.origin - before[stack].box.origin).length(), 1) << stack;
    }
    table.play("btn_stand");
    table.play("btn_stand");
    // Two stakes of €5.00 come back, and both pairs pay €65.00: 10 + 130 = 140.
    EXPECT_EQ(table.band(), "2X BET|REBET|PUSH|PUSH|€140.00");
}

TEST_F(PairBets, AGameLeftInMidAnimationNeverReachesTheOtherOrItsOwnNextVisit) {
    BlackjackTable plain(host);
    table.press("ChipButton3");
    betOnEverything();
    table.deal("AH 2C KD 3S");
    host.tap("NewStakeButton");
    // Short enough to leave while the chips are still being cleared away.
    host.wait(0.2);
    host.tap("btn_slider_blackjack");
    host.untilTrue([&] { return host.count("Initialized") == 2; });
    plain.settle();
    plain.bet();
    plain.deal("AH 2C KD 3S");
    EXPECT_EQ(plain.chips(), "stake €12.50");
    EXPECT_THAT(host.last("EndRound"), HasSubstr("20207"));

    host.tap("btn_slider_perfect_blackjack");
    host.untilTrue([&] { return host.count("Initialized") == 3; });
    table.settle();
    EXPECT_EQ(table.chips() + table.hand(0) + table.dealer(), "");
    table.bet();
    table.deal("TH 9C KD 8S");
    // One chip is €25.00 again, the value picked before leaving, while the other game bet with its
    // own of €5.00.
    EXPECT_EQ(table.chips(), "stake €25.00");
}

TEST_F(PairBets, ANewInitChangesTheLanguageAndOneBrandTellsItsDecks) {
    EXPECT_EQ(host.textOf("decks"), "");
    test::InitMessage init = host.initMessage(kGame);
    init.language = "de";
    init.brand = "ZavodK";
    host.open(init);

    EXPECT_EQ(host.textOf("decks"), "6 Decks im Spiel");
    EXPECT_EQ(host.textOf(table.kPlayersPair), "SPIELER-PAAR");
    table.bet();
    table.deal("TH 9C KD 8S");
    EXPECT_EQ(table.band(), "DOPPELN|HALTEN|KARTE|TEILEN");
}

}  // namespace
}  // namespace perfect_blackjack_app
