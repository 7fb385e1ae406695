/*
 * Translates two-letter card codes to numbers and back by a letter's place in two fixed strings,
 * and builds the deck with the same numbering.
 */
#include "bj_app/game/Card.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "contract/Assertion.h"

namespace bj_app {
namespace {

// The order must follow `Card::Rank`, as a rank is `kTwo` plus the letter's place: T is at 8 and
// gives 10, A is at 12 and gives 14.
constexpr std::string_view kRanks = "23456789TJQKAWX";
constexpr std::string_view kSuits = "CDHS";
constexpr char kHiddenLetter = 'X';
constexpr int kRanksInSuit = 13;

char upper(char letter) {
    // `toupper` is undefined for negative values other than EOF, which a plain `char` may hold.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

/// `first` plus the letter's place among the letters; unset when it is not among them.
int valueOf(char letter, std::string_view letters, int first) {
    const std::size_t place = letters.find(upper(letter));
    return place == letters.npos ? Card::kUnset : first + static_cast<int>(place);
}

char letterAt(std::string_view letters, int place) {
    return place >= 0 && place < std::ssize(letters) ? letters[place] : kHiddenLetter;
}

int spriteIndexOf(int suit, int rank) {
    // The ace of hearts is 14 - 2 + 13 * 2 = 38.
    return rank - Card::kTwo + kRanksInSuit * suit;
}

}  // namespace

Card Card::createFromStr(std::string_view code) {
    Card card;
    card.fromStr(code);
    return card;
}

bool Card::fromStr(std::string_view code) {
    if (code.size() < 2) return false;

    const int readRank = valueOf(code[0], kRanks, kTwo);
    common::verify(readRank != kUnset && readRank != kWild);
    // An unreadable rank leaves the old one, and the suit is still read before the call returns
    // false.
    if (readRank != kUnset) rank = readRank;

    const int readSuit = valueOf(code[1], kSuits, 0);
    if (!common::verify(readSuit != kUnset || upper(code[1]) == kHiddenLetter)) return false;
    suit = readSuit;

    if (readRank == kUnset) return false;
    if (rank != kHidden && suit != kUnset) spriteIndex = spriteIndexOf(suit, rank);
    return true;
}

std::string Card::toStr() const {
    // An unset rank gives place -3 and a hidden one place 14; both come out as X.
    return {letterAt(kRanks, rank - kTwo), letterAt(kSuits, suit)};
}

Deck::Deck() {
    for (int suit = 0; suit < std::ssize(kSuits); ++suit) {
        for (int rank = Card::kTwo; rank <= Card::kAce; ++rank) {
            const int index = spriteIndexOf(suit, rank);
            cards_.push_back({suit, rank, index, index});
        }
    }
}

void Deck::shuffle() {
    // The last card not yet settled changes places with a random one up to and including itself.
    for (std::size_t left = cards_.size(); left > 1; --left)
        std::swap(cards_[left - 1], cards_[lrand48() % left]);
}

Card Deck::draw() {
    if (cards_.empty()) return {};
    // The top is the end of the vector, so an unshuffled deck deals the ace of spades first.
    const Card card = cards_.back();
    cards_.pop_back();
    return card;
}

}  // namespace bj_app
