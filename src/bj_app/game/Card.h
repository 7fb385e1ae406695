#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bj_app {

struct Card {
    static constexpr int kUnset = -1;
    enum Rank { kTwo = 2, kTen = 10, kKing = 13, kAce = 14, kWild = 15, kHidden = 16 };

    /// What cannot be read of the code stays unset.
    static Card createFromStr(std::string_view code);

    /// Reads rank and suit, in either case: "TH", "as", or "XX" for a hidden card.
    bool fromStr(std::string_view code);
    /// A rank or a suit that is unset is written "X".
    std::string toStr() const;

    /// Clubs, diamonds, hearts, spades: 0 to 3.
    int suit = kUnset;
    int rank = kUnset;
    /// From 0 for the two of clubs to 51 for the ace of spades.
    int spriteIndex = kUnset;
    /// The card's place in a fresh deck.
    int deckPosition = kUnset;
};

/// 52 cards, suit by suit.
class Deck {
public:
    Deck();

    void shuffle();
    /// Takes the top card; an empty deck gives an unset one.
    Card draw();

private:
    std::vector<Card> cards_;
};

}  // namespace bj_app
