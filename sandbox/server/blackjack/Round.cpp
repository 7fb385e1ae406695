/*
 * Runs a round as a state machine: the constructor deals, play() applies one action, and advance()
 * moves on to the next hand with a choice or lets the dealer finish. An ace as the dealer's first
 * card holds the round at the insurance question until peek() or even money resolves it. Cards
 * come from a shoe that the round only refers to, so the shoe must outlive it. No wallet is
 * touched here: winnings() gives a running total, and the caller pays out its growth.
 */
#include "sandbox/server/blackjack/Round.h"

#include <algorithm>

namespace table_server::blackjack {
namespace {

constexpr int kBestTotal = 21;
constexpr int kDealerStandsOn = 17;
constexpr std::size_t kCharlieCards = 10;
constexpr int kInsuranceOdds = 2;
constexpr int kPerfectPairOdds = 25;
constexpr int kColouredPairOdds = 12;
constexpr int kMixedPairOdds = 6;

// The payout includes the stake: 100 on two kings of hearts returns 2600, on the kings of hearts
// and diamonds 1300, and on those of hearts and spades 700. Ranks must match, so a king and a
// queen are no pair here.
Money pairPayout(Money stake, const Card& first, const Card& second) {
    if (first.rank != second.rank) return 0;
    if (first.suit == second.suit) return stake * (1 + kPerfectPairOdds);
    return stake * (1 + (first.isRed() == second.isRed() ? kColouredPairOdds : kMixedPairOdds));
}

Json codes(const Cards& cards) {
    return Json::array(cards, [](const Card& card) { return card.code(); });
}

Json numbers(const std::vector<Action>& actions) {
    return Json::array(actions, [](Action action) { return static_cast<int>(action); });
}

Json sideStake(bool isFinished, Money amount, Money payout) {
    return Json::object({{"Finished", isFinished}, {"Amount", amount}, {"Payout", payout}});
}

}  // namespace

Round::Round(Shoe& shoe, const Stakes& stakes, SplitDeal splitDeal)
    : shoe_(shoe), stakes_(stakes), splitDeal_(splitDeal), hands_{{.stake = stakes.main}} {
    Cards& player = hands_[0].cards;
    for (Cards* cards : {&player, &dealer_, &player, &dealer_}) cards->push_back(shoe_.draw());
    // Settled now, while the hand still has its two dealt cards; a later split would replace the
    // second one.
    playersPairPayout_ = pairPayout(stakes.playersPair, player[0], player[1]);
    isInsuranceOpen_ = dealer_[0].isAce();
    if (!isInsuranceOpen_) peek();
}

std::vector<Action> Round::offeredActions() const {
    if (isOver_) return {};
    const Hand& hand = hands_[current_];
    if (isInsuranceOpen_) {
        return {isBlackjack(hand) ? Action::EvenMoney : Action::Insure, Action::NoInsurance};
    }
    std::vector<Action> actions{Action::Hit, Action::Stand};
    if (hand.cards.size() == 2) {
        actions.push_back(Action::Double);
        // Points are compared, not ranks, so a king and a queen can be split. Requiring a single
        // hand limits the round to one split.
        if (hands_.size() == 1 && hand.cards[0].points() == hand.cards[1].points()) {
            actions.push_back(Action::Split);
        }
    }
    return actions;
}

// Half of an odd stake is rounded down: insuring 101 costs 50. Doubling costs the main stake
// because each hand, split or not, starts with exactly that.
Money Round::costOf(Action action) const {
    if (action == Action::Insure) return stakes_.main / 2;
    return action == Action::Double || action == Action::Split ? stakes_.main : 0;
}

void Round::play(Action action) {
    Hand& hand = hands_[current_];
    hand.actionsDone.push_back(action);
    switch (action) {
        case Action::Insure: insurance_ = costOf(action); return peek();
        case Action::NoInsurance: return peek();
        // A win pays twice the stake whatever the dealer holds, and as the hand is not Complete
        // the dealer draws nothing for it.
        case Action::EvenMoney: hand.status = Status::Win; return playDealer();
        // split() adds to hands_, which may move its elements, so `hand` must not be used after
        // this call.
        case Action::Split: split(); break;
        case Action::Hit: hand.cards.push_back(shoe_.draw()); break;
        case Action::Stand: hand.status = Status::Complete; break;
        case Action::Double:
            hand.stake *= 2;
            hand.cards.push_back(shoe_.draw());
            // Complete is provisional: closeIfDone(), reached through advance(), turns it into
            // Lost if the card took the hand over 21.
            hand.status = Status::Complete;
            break;
    }
    advance();
}

// Runs before any split, so there is only the first hand to close. With a dealer's blackjack,
// advance() then goes straight to the dealer and the round ends.
void Round::peek() {
    isInsuranceOpen_ = false;
    if (hasDealerBlackjack()) hands_[0].status = Status::Complete;
    advance();
}

// The first hand draws before the second. With 3, 5 and 9 next, a hit on the first hand takes the
// 9 under AtOnce, but the 5 under WhenPlayed, which leaves the 9 for the second hand.
void Round::split() {
    hands_.push_back({.stake = stakes_.main, .cards = {hands_[0].cards.back()}});
    hands_[0].cards.back() = shoe_.draw();
    if (splitDeal_ == SplitDeal::AtOnce) hands_[1].cards.push_back(shoe_.draw());
}

void Round::advance() {
    for (;; ++current_) {
        Hand& hand = hands_[current_];
        // Only the second hand of a split dealt WhenPlayed arrives here with one card.
        if (hand.cards.size() < 2) hand.cards.push_back(shoe_.draw());
        closeIfDone(hand);
        if (hand.status == Status::InProgress) return;
        if (&hand == &hands_.back()) return playDealer();
    }
}

// The order of the tests matters: a tenth card that busts loses, and a tenth card that makes 21 is
// a Charlie, which wins without comparison with the dealer. Split aces close on their second card.
void Round::closeIfDone(Hand& hand) {
    const bool isSplitAce = hands_.size() > 1 && hand.cards[0].isAce();
    if (total(hand.cards) > kBestTotal) {
        hand.status = Status::Lost;
    } else if (hand.cards.size() == kCharlieCards) {
        hand.status = Status::Charlie;
    } else if (total(hand.cards) == kBestTotal || isSplitAce) {
        hand.status = Status::Complete;
    }
}

void Round::playDealer() {
    // Busted hands, Charlies, even money and a blackjack do not depend on further dealer cards, so
    // the dealer draws only for some other completed hand.
    const bool mustDraw = std::ranges::any_of(
        hands_, [this](const Hand& hand) { return hand.status == Status::Complete && !isBlackjack(hand); });
    while (mustDraw && total(dealer_) < kDealerStandsOn) dealer_.push_back(shoe_.draw());
    for (Hand& hand : hands_) {
        if (hand.status == Status::Complete) hand.status = outcome(hand);
    }
    isOver_ = true;
}

Status Round::outcome(const Hand& hand) const {
    if (isBlackjack(hand)) return hasDealerBlackjack() ? Status::Push : Status::Blackjack;
    if (total(dealer_) > kBestTotal || total(hand.cards) > total(dealer_)) return Status::Win;
    return total(hand.cards) == total(dealer_) ? Status::Push : Status::Lost;
}

bool Round::isBlackjack(const Hand& hand) const {
    // An ace and a ten after a split count as a plain 21.
    return hands_.size() == 1 && hand.cards.size() == 2 && total(hand.cards) == kBestTotal;
}

bool Round::hasDealerBlackjack() const {
    return dealer_.size() == 2 && total(dealer_) == kBestTotal;
}

Money Round::payout(const Hand& hand) const {
    if (!isOver_) return 0;
    // Insurance is paid through the lost hand: with 100 staked and 50 insured, a dealer's
    // blackjack returns 150, all that was put up.
    const Money insured = hasDealerBlackjack() ? insurance_ * (1 + kInsuranceOdds) : 0;
    switch (hand.status) {
        // Multiplying before dividing loses less to rounding: 100 returns 250, and 101 returns 101
        // + 151 = 252.
        case Status::Blackjack: return hand.stake + hand.stake * 3 / 2;
        case Status::Win:
        case Status::Charlie: return hand.stake * 2;
        case Status::Push: return hand.stake;
        default: return insured;
    }
}

Money Round::dealersPairPayout() const {
    // Zero until the end, since an earlier payout would give away the dealer's hidden card.
    return isOver_ ? pairPayout(stakes_.dealersPair, dealer_[0], dealer_[1]) : 0;
}

Money Round::winnings() const {
    Money sum = playersPairPayout_ + dealersPairPayout();
    for (const Hand& hand : hands_) sum += payout(hand);
    return sum;
}

Json Round::toJson() const {
    const Json dealer = Json::object({
        {"CardsSum", total(isOver_ ? dealer_ : Cards{dealer_[0]})},
        {"HandCards", isOver_ ? codes(dealer_) : Json::array({dealer_[0].code(), "XX"})},
    });
    const Json hands = Json::array(hands_, [this](const Hand& hand) { return toJson(hand); });
    return Json::object({
        {"CurrentSlot", 1},
        {"CurrentHand", current_ + 1},
        {"CurrentActions", numbers(offeredActions())},
        {"Dealer", dealer},
        {"Slots", Json::array({Json::object({{"SlotId", 1}, {"Hands", hands}})})},
    });
}

Json Round::toJson(const Hand& hand) const {
    // Compares addresses, so `hand` must be an element of hands_ and not a copy.
    const bool isFirst = &hand == &hands_[0];
    Json::Members members{
        {"HandId", isFirst ? 1 : 2},      {"HandStake", hand.stake},
        {"CardsSum", total(hand.cards)},  {"HandStatus", static_cast<int>(hand.status)},
        {"HandCards", codes(hand.cards)}, {"ActionsDone", numbers(hand.actionsDone)},
    };
    if (isOver_) members.emplace_back("HandPayout", payout(hand));
    if (!isFirst) return Json::object(members);

    // Insurance and side stakes belong to the round and are reported once, with the first hand.
    if (insurance_ > 0) members.emplace_back("HandInsurance", insurance_);
    Json::Members sides;
    if (stakes_.dealersPair > 0) {
        sides.emplace_back("1", sideStake(isOver_, stakes_.dealersPair, dealersPairPayout()));
    }
    if (stakes_.playersPair > 0) {
        sides.emplace_back("2", sideStake(true, stakes_.playersPair, playersPairPayout_));
    }
    members.emplace_back("SideStakes", Json::object(sides));
    return Json::object(members);
}

}  // namespace table_server::blackjack
