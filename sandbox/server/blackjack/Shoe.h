#pragma once

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace table_server::blackjack {

struct Card {
    char rank;  ///< One of "23456789TJQKA".
    char suit;  ///< One of "CDHS".

    /// Reads a code such as "TH".
    static std::optional<Card> parse(const std::string& code);

    std::string code() const { return {rank, suit}; }
    bool isAce() const { return rank == 'A'; }
    bool isRed() const { return suit == 'D' || suit == 'H'; }
    /// An ace counts 1 here.
    int points() const;
};

using Cards = std::vector<Card>;

/// The best total: one ace counts 11 unless that would bust.
int total(const Cards& cards);

/// Six decks, shuffled anew for every round.
class Shoe {
public:
    static constexpr int kDecks = 6;

    void shuffle();
    Card draw();
    /// These cards come first, in order, whatever is shuffled in between.
    void stack(const Cards& cards) { stacked_.assign(cards.begin(), cards.end()); }

private:
    std::deque<Card> stacked_;
    Cards cards_;
    std::mt19937 random_{std::random_device()()};
};

}  // namespace table_server::blackjack
