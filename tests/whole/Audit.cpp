/*
 * Compares what a table at rest shows, and what the host has heard, with the ledger's record of
 * the server's answers. auditScreen() fetches the round of the table's game, checks the currency
 * marks and goes on to the spin or the cards, depending on the table's pockets. Amounts are
 * compared as whole numbers of cents, read off the labels digit by digit. Differences are
 * expectations, so one audit can report several; only a missing round ends it early.
 */
#include "tests/whole/Audit.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cctype>

#include "tests/support/BlackjackTable.h"
#include "tests/support/RouletteTable.h"

namespace whole {
namespace {

using table_server::JsonView;
using test::Screen;
using Money = std::int64_t;

/// 0 when there is no such label, or no amount on it.
Money amountOn(const Screen& screen, const char* label) {
    Money cents = 0;
    // The digits of all nodes with this label run into one number, and symbols and separators drop
    // out: "€12.50" gives 1250.
    for (const test::ShownNode& node : screen.all(label)) {
        // isdigit() is undefined for negative values, which the bytes of "€" would be as a signed
        // char.
        for (const unsigned char letter : node.text) {
            if (std::isdigit(letter)) cents = cents * 10 + (letter - '0');
        }
    }
    return cents;
}

Money amountOf(const JsonView& member) {
    return member.integer().value_or(0);
}

std::string cardsOf(const JsonView& hand) {
    std::vector<std::string> codes;
    for (const JsonView& card : hand["HandCards"].elements()) codes.push_back(card.string().value_or(""));
    return fmt::format("{}", fmt::join(codes, " "));
}

// Without " = " find() gives npos, and substr() then keeps the whole row; "A B = 21" gives "A B".
std::string withoutPlate(const std::string& row) {
    return row.substr(0, row.find(" = "));
}

void auditCards(test::BlackjackTable table, const JsonView& round, const Screen& screen) {
    // Only the first slot is audited, and it must hold at least one hand.
    const std::vector<JsonView> hands = round["Slots"].elements().at(0)["Hands"].elements();
    EXPECT_EQ(withoutPlate(table.dealer()), cardsOf(round["Dealer"]));
    EXPECT_EQ(withoutPlate(table.hand(0)), cardsOf(hands[0]));
    // Without a split the second hand must show no cards.
    EXPECT_EQ(withoutPlate(table.hand(1)), hands.size() > 1 ? cardsOf(hands[1]) : "");

    Money staked = 0;
    Money paid = 0;
    for (const JsonView& hand : hands) {
        // Insurance and side stakes count as staked too: 1000 with 500 insurance and 200 on the
        // side makes 1700.
        staked += amountOf(hand["HandStake"]) + amountOf(hand["HandInsurance"]);
        paid += amountOf(hand["HandPayout"]);
        for (const auto& [name, side] : hand["SideStakes"].members()) {
            staked += amountOf(side["Amount"]);
            paid += amountOf(side["Payout"]);
        }
    }
    EXPECT_EQ(amountOn(screen, "label_total_bet"), staked);
    // The server offers no more actions once a round is over, and just then the stake widget must
    // show.
    const bool isOver = round["CurrentActions"].elements().empty();
    EXPECT_EQ(screen.shows("StakeWidget"), isOver);
    const Money prize = amountOn(screen, "label_prize") + amountOn(screen, "payout");
    // A push returns the stake, so `paid` is not 0, but the table may show the word alone, with no
    // amount to compare.
    const bool isPlainPush = prize == 0 && screen.showsText("PUSH");
    if (isOver && !isPlainPush) EXPECT_EQ(prize, paid);
}

/// The table totals the bets that it holds, which are the spin's. An answer may leave its own total out.
Money totalStakedOn(const JsonView& spin) {
    if (spin["RoundBet"].exists()) return amountOf(spin["RoundBet"]);
    Money staked = 0;
    for (const JsonView& bet : spin["Bets"].elements()) staked += amountOf(bet["Value"]);
    return staked;
}

void auditSpin(const test::RouletteTable& table, const JsonView& spin, const Screen& screen) {
    const std::vector<int> history = table.history();
    EXPECT_EQ(table.numberUnderBall(), spin["Sector"].integer());
    // -1 stands in for an empty history, where back() would be undefined. integer() is optional,
    // so a missing Sector equals no number and fails as well.
    EXPECT_EQ(history.empty() ? -1 : history.back(), spin["Sector"].integer());
    EXPECT_EQ(amountOn(screen, "label_total_bet"), totalStakedOn(spin));
    EXPECT_EQ(amountOn(screen, "label_result_value"), amountOf(spin["RoundWin"]));
}

/// An amount in another currency than the player's bears its symbol, or the code of one that has none.
void auditCurrency(const std::string& currency, const Screen& screen) {
    constexpr std::pair<const char*, const char*> kMarks[] = {{"EUR", "€"}, {"GBP", "£"}, {"NZD", "NZD"}};
    for (const auto& [code, mark] : kMarks) {
        if (code == currency) continue;
        for (const test::ShownNode& node : screen.nodes()) {
            EXPECT_EQ(node.text.find(mark), std::string::npos)
                << node.path << " shows \"" << node.text << "\" to a player in " << currency;
        }
    }
}

}  // namespace

void auditScreen(Visit& visit, const Table& table, const Screen& screen) {
    const JsonView round = visit.ledger.account(table.game).round;
    // A game without an account gets an empty one, whose round does not exist, and the audit stops
    // here.
    ASSERT_TRUE(round.exists()) << "the screen shows a round that the server has never played";
    SCOPED_TRACE(round.toJson().text());
    auditCurrency(visit.currency, screen);
    if (table.pockets > 0) return auditSpin({visit.host, table.game}, round, screen);
    auditCards(test::BlackjackTable(visit.host, table.game), round, screen);
}

void auditHost(Visit& visit) {
    // Otherwise the host keeps the balance that it heard last, which `Ledger` holds to the wallet.
    if (visit.ledger.isFinishBalanceTold()) EXPECT_EQ(visit.heard.balance, visit.host.server().balance());
    EXPECT_TRUE(visit.heard.endOfRound);
}

}  // namespace whole
