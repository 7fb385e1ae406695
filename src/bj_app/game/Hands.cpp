/*
 * Builds the hands that the view shows from the server's card codes, totals and amounts, and ranks
 * their results. The server's total is kept as it is; cards are counted here only to find the
 * lower total of a soft hand. makeHandsForModel brings these steps together for the player, while
 * getCardsDiff works on the raw codes of two states.
 */
#include "bj_app/game/Hands.h"

#include <algorithm>

#include "contract/Assertion.h"

namespace bj_app {
namespace {

constexpr int kBestTotal = 21;

/// Every ace counts 1.
int hardTotal(const std::vector<Card>& cards) {
    int total = 0;
    for (const Card& card : cards) {
        if (!common::verify(card.rank >= Card::kTwo && card.rank <= Card::kAce)) continue;
        // Face cards count as ten, so king and ace give 11, and ace and six give 7.
        total += card.rank == Card::kAce ? 1 : std::min<int>(card.rank, Card::kTen);
    }
    return total;
}

// Keeps the rule that no amount in a GameHand is below zero.
Money notNegative(int amount) {
    return std::max(amount, 0);
}

}  // namespace

bool HandValue::isBust() const {
    return value > kBestTotal || secondValue > kBestTotal;
}

HandValueType getHandValueType(const std::vector<Card>& cards, int sum) {
    // Looks at the cards alone; makeHandsForModel decides whether a split hand may carry the type.
    return sum == kBestTotal && cards.size() == 2 ? HandValueType::Blackjack : HandValueType::Plain;
}

HandValue makePlayerHandValueForModel(const std::vector<Card>& cards, int sum) {
    // From 21 up one total is enough: ace and king show 21, not 11 and 21.
    if (sum >= kBestTotal) return {sum};
    const int hard = hardTotal(cards);
    if (hard < 1) return {};
    // The totals differ only if the server counts an ace as 11. Ace and six with a sum of 17 give
    // 7 and 17; ten and seven give 17 alone.
    return hard == sum ? HandValue{sum} : HandValue{hard, sum};
}

std::vector<Card> makeCardsForView(const CardCodes& codes) {
    std::vector<Card> cards;
    for (const HandCardValue& code : codes) cards.push_back(Card::createFromStr(code.getValue()));
    return cards;
}

DealerHand makeDealerHandForModel(const DealerState& dealer) {
    const std::vector<Card> cards = makeCardsForView(dealer.handCards);
    return {cards, {.value = dealer.cardsSum, .type = getHandValueType(cards, dealer.cardsSum)}};
}

Money totalStakeOf(const std::vector<GameHand>& hands) {
    Money total = 0;
    for (const GameHand& hand : hands)
        total += hand.stake + hand.insurance + hand.dealersPair + hand.playersPair;
    return total;
}

std::vector<GameHand> makeHandsForModel(const GameState& state, bool isFinished) {
    const bool hasDealerBlackjack =
        makeDealerHandForModel(state.dealer).value.type == HandValueType::Blackjack;
    std::vector<GameHand> hands;
    // No hand is left out or moved, so an index into the state's hands also fits the model's.
    for (const HandState& hand : state.hands()) {
        const std::vector<Card> cards = makeCardsForView(hand.handCards);
        // A closed hand draws no more, so it shows only the server's total: ace and six become 17
        // instead of 7 and 17.
        const bool isClosed = isFinished || hand.handStatus == HandStatusType::Complete;
        HandValue value =
            isClosed ? HandValue{hand.cardsSum} : makePlayerHandValueForModel(cards, hand.cardsSum);
        // After a split, 21 in two cards is a blackjack only if it has tied with one.
        if (state.hands().size() == 1 || (hand.handStatus == HandStatusType::Push && hasDealerBlackjack)) {
            // Otherwise the type stays Plain, so an ace and king that win after a split show 21.
            value.type = getHandValueType(cards, hand.cardsSum);
        }
        hands.push_back({
            .cards = cards,
            .value = value,
            .status = hand.handStatus,
            .stake = notNegative(hand.handStake),
            .insurance = notNegative(hand.handInsurance),
            .payout = notNegative(hand.handPayout),
            .dealersPair = notNegative(hand.sideStakes.dealersResult.amount),
            .playersPair = notNegative(hand.sideStakes.playersResult.amount),
        });
    }
    return hands;
}

std::vector<CardDiff> getCardsDiff(const CardCodes& before, const CardCodes& after) {
    std::vector<CardDiff> diffs;
    if (after.size() < before.size()) return diffs;
    for (int index = 0; index < std::ssize(after); ++index) {
        const bool wasTaken = index < std::ssize(before);
        const std::string& code = after[index].getValue();
        // From king and hidden to king, six and five, this gives index 1 as replaced and index 2
        // as new.
        if (!wasTaken || before[index].getValue() != code) diffs.push_back({index, code, wasTaken});
    }
    return diffs;
}

int handStatusToValue(HandStatusType status) {
    using enum HandStatusType;
    // The position is the rank, and it differs from the enumerator's number: Win is 3 and Lost is
    // 4 there, but here Lost ranks 3 and Win 6. IsWinChips and getBestHand both depend on this
    // order.
    static constexpr HandStatusType kWorstFirst[] = {Empty, InProgress, Complete,  Lost,    Surrender,
                                                     Push,  Win,        Blackjack, Charlie, OtherWin};
    const auto* found = std::ranges::find(kWorstFirst, status);
    return found == std::end(kWorstFirst) ? -1 : static_cast<int>(found - kWorstFirst);
}

const HandState& getBestHand(std::span<const HandState> hands) {
    // On a tie the first hand is kept.
    const bool isSecondBetter =
        hands.size() > 1 && handStatusToValue(hands[1].handStatus) > handStatusToValue(hands[0].handStatus);
    return hands[isSecondBetter ? 1 : 0];
}

bool IsWinChips(HandStatusType status) {
    // Push and all that ranks above it count. Surrender ranks just below, and an unknown status is
    // -1, so both give false.
    return handStatusToValue(status) >= handStatusToValue(HandStatusType::Push);
}

}  // namespace bj_app
