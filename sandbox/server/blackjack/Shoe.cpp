/*
 * Values cards and deals them, taking stacked cards before shuffled ones. shuffle() must have run
 * before draw() can go beyond the stacked cards.
 */
#include "sandbox/server/blackjack/Shoe.h"

#include <algorithm>
#include <string_view>

namespace table_server::blackjack {
namespace {

// The order carries the values: points() adds one to the index, so '2' gives 2, and caps the
// king's 13 at 10.
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "CDHS";

}  // namespace

std::optional<Card> Card::parse(const std::string& code) {
    if (code.size() != 2 || kRanks.find(code[0]) == kRanks.npos || kSuits.find(code[1]) == kSuits.npos) {
        return std::nullopt;
    }
    return Card{code[0], code[1]};
}

int Card::points() const {
    return std::min(static_cast<int>(kRanks.find(rank)) + 1, 10);
}

int total(const Cards& cards) {
    int hard = 0;
    for (const Card& card : cards) hard += card.points();
    // Ace, ace and nine make 11, hence 21; ace, king and five stay at 16.
    return hard <= 11 && std::ranges::any_of(cards, &Card::isAce) ? hard + 10 : hard;
}

void Shoe::shuffle() {
    cards_.clear();
    for (const char suit : kSuits) {
        for (const char rank : kRanks) cards_.insert(cards_.end(), kDecks, {rank, suit});
    }
    std::ranges::shuffle(cards_, random_);
}

Card Shoe::draw() {
    const Card card = stacked_.empty() ? cards_.back() : stacked_.front();
    stacked_.empty() ? cards_.pop_back() : stacked_.pop_front();
    return card;
}

}  // namespace table_server::blackjack
