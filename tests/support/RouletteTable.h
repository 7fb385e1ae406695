#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/Host.h"

namespace test {

inline constexpr int kRoulette = 20108;
inline constexpr int kEuroRoulette = 20112;

/// Plays one of the roulettes as a player does, by touches, and reads what is on screen.
///
///     RouletteTable table(host, kEuroRoulette);
///     table.open();
///     table.bet({"red_0", "single_7"});
///     table.spinTo(7);
///     EXPECT_EQ(table.numberUnderBall(), 7);
class RouletteTable {
public:
    /// Stakes in cents, by the bet's name.
    using Stakes = std::map<std::string, std::int64_t>;

    RouletteTable(Host& host, int game) : host_(host), game_(game) {}

    void open() { host_.open(game_); }
    int highestNumber() const { return game_ == kRoulette ? 12 : 36; }

    // Betting

    /// The middle of a bet's cell on screen.
    kivra::Vec2 cell(const std::string& bet) const;
    /// Taps each cell, and lets the chips land.
    void bet(const std::vector<std::string>& bets);
    /// The chips are numbered from 0, smallest first.
    void chooseChip(int index);

    // Rounds

    /// Has the server draw this number next.
    void fixNumber(int number);
    /// Taps the button, which may also be "btn_rebet" or "btn_2x_bet", and plays the round to its end.
    void spin(const std::string& button = "btn_spin");
    void spinTo(int number, const std::string& button = "btn_spin");
    /// From a result back to an empty table.
    void newGame();

    // On screen

    /// Read off the ball's place among the pockets; -1 when it lies on a fret.
    int numberUnderBall() const;
    /// The same for the European table's close-up.
    int numberUnderCloseUpBall() const;
    /// Oldest first.
    std::vector<int> history() const;
    /// The bets that have chips on them, in alphabetical order.
    std::vector<std::string> stacks() const;
    /// Empty when the round has won nothing.
    std::string totalWin() const { return host_.textOf("label_result_value"); }

    // At the server

    /// What the last spin request staked.
    Stakes lastStakes() const;
    int spinRequests() const { return static_cast<int>(requestsWithCode(1001).size()); }
    int finishRequests() const { return static_cast<int>(requestsWithCode(1002).size()); }
    /// The numbers that each bet covers.
    std::map<std::string, std::vector<int>> layout() const;

private:
    int numberAt(const ShownNode& ball, const ShownNode& pockets) const;
    std::vector<std::string> requestsWithCode(int code) const;

    Host& host_;
    int game_;
};

}  // namespace test
