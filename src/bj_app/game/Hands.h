// Hands as the model holds them and the view shows them, and the rules that make them from the server's.
#pragma once

#include <string>
#include <vector>

#include "bj_app/game/Card.h"
#include "bj_app/protocol/GameState.h"
#include "slidergame_app/table/Money.h"

namespace bj_app {

using slidergame_app::Money;

/// What a hand's plate says in place of a number.
enum class HandValueType { Plain = 0, Blackjack = 1, RedBlackPair = 2, ColouredPair = 3, PerfectPair = 4 };

struct HandValue {
    bool isBust() const;
    bool operator==(const HandValue&) const = default;

    int value = 0;
    /// The higher total of a soft hand, else 0.
    int secondValue = 0;
    HandValueType type = HandValueType::Plain;
};

/// One of the player's hands. No amount is negative.
struct GameHand {
    std::vector<Card> cards;
    HandValue value;
    HandStatusType status = HandStatusType::Empty;
    Money stake = 0;
    Money insurance = 0;
    Money payout = 0;
    Money dealersPair = 0;
    Money playersPair = 0;
};

struct DealerHand {
    std::vector<Card> cards;
    HandValue value;
};

/// A card that is new in a list, or has taken the place of another.
struct CardDiff {
    int index;
    std::string code;
    bool replaced;
};

HandValueType getHandValueType(const std::vector<Card>& cards, int sum);
/// `sum` is the server's total. A soft hand below 21 has both of its totals.
HandValue makePlayerHandValueForModel(const std::vector<Card>& cards, int sum);
std::vector<Card> makeCardsForView(const CardCodes& codes);
DealerHand makeDealerHandForModel(const DealerState& dealer);
std::vector<GameHand> makeHandsForModel(const GameState& state, bool isFinished);
/// Everything at stake in the hands: the stakes, the insurance and the side bets.
Money totalStakeOf(const std::vector<GameHand>& hands);

/// A list that has become shorter has no differences.
std::vector<CardDiff> getCardsDiff(const CardCodes& before, const CardCodes& after);

/// Ranks a status among the results, the better the higher; -1 for an unknown one.
int handStatusToValue(HandStatusType status);
/// The better of the first two hands, or the first. There must be one.
const HandState& getBestHand(std::span<const HandState> hands);
/// Whether the stake goes back to the player.
bool IsWinChips(HandStatusType status);

}  // namespace bj_app
