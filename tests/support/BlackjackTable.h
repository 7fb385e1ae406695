#pragma once

#include <string>

#include "tests/support/Host.h"

namespace test {

/// A player at one of the two blackjack tables: it bets and decides by touches, and reads what is on screen.
///
///     BlackjackTable table(host);
///     table.open();
///     table.bet();
///     table.deal("TH 9C 7D KS");
///     EXPECT_EQ(table.hand(0), "TH 7D = 17");
///     table.play("btn_stand");
///
/// The chips are 0.50, 1, 5, 25 and 100; at first the 5 is selected.
class BlackjackTable {
public:
    static constexpr int kBlackjack = 20207;
    static constexpr int kPerfectBlackjack = 20216;

    static constexpr char kStake[] = "AddChipButton";
    static constexpr char kPlayersPair[] = "AddPlayersSideChipButton";
    static constexpr char kDealersPair[] = "AddDealersSideChipButton";

    explicit BlackjackTable(Host& host, int game = kBlackjack) : host_(host), game_(game) {}

    void open() { host_.open(game_); }
    /// Kills the host, starts another, and runs until that tells of the restored round.
    void crashAndReturn();

    /// The next cards, as codes: player, dealer, player, hole card, and then each one drawn.
    void stackShoe(const std::string& cards, bool splitDealsAtOnce = false);
    /// Puts the selected chip on a spot, and lets it land.
    void bet(const std::string& spot = kStake, int chips = 1);
    /// Stacks the shoe and plays the deal button.
    void deal(const std::string& cards);
    /// Taps a button that sends a message for real money, and runs until the answer has been shown.
    void play(const std::string& button);
    /// Taps any other button, and runs until the table is at rest.
    void press(const std::string& button);
    /// Runs until nothing moves and the player has something to do.
    void settle();

    /// The cards from left to right, and the plate: "KS XX = 10". Empty without cards.
    std::string dealer() { return row("dealer"); }
    std::string hand(int index) { return row("hand" + std::to_string(index)); }
    /// The amounts below a hand's stacks: "insurance €2.50, stake €5.00".
    std::string chips(int hand = 0);
    /// The texts on the band in the middle of the table, buttons too: "2X BET|REBET|YOU WIN|€10.00".
    std::string band();
    bool isBetting() { return host_.shows("DealWidget"); }
    /// The bodies of the game messages that have reached the server.
    std::vector<std::string> requests() const;

private:
    std::string row(const std::string& name);

    Host& host_;
    int game_;
};

}  // namespace test
