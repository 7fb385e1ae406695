// One round of blackjack, from the deal to the settlement. The dealer peeks and stands on every 17.
#pragma once

#include "sandbox/server/Json.h"
#include "sandbox/server/Wallet.h"
#include "sandbox/server/blackjack/Shoe.h"

namespace table_server::blackjack {

enum class Action { Hit = 3, Stand = 4, Double = 5, Split = 6, Insure = 9, NoInsurance = 10, EvenMoney = 11 };

enum class Status { InProgress = 1, Complete = 2, Win = 3, Lost = 4, Push = 5, Blackjack = 7, Charlie = 8 };

struct Stakes {
    Money main = 0;
    Money dealersPair = 0;
    Money playersPair = 0;

    Money sum() const { return main + dealersPair + playersPair; }
};

/// When the second hand of a split gets its second card.
enum class SplitDeal { AtOnce, WhenPlayed };

struct Hand {
    Money stake = 0;
    Cards cards;
    Status status = Status::InProgress;
    std::vector<Action> actionsDone;
};

class Round {
public:
    /// Deals player, dealer, player, dealer. The stakes have been paid.
    Round(Shoe& shoe, const Stakes& stakes, SplitDeal splitDeal);

    /// None once the round is over.
    std::vector<Action> offeredActions() const;
    /// What the player must put up for an action.
    Money costOf(Action action) const;
    /// Takes an offered action whose cost has been paid.
    void play(Action action);

    bool isOver() const { return isOver_; }
    /// Everything that the player has won so far, returned stakes included.
    Money winnings() const;

    /// The game state as the player may see it.
    Json toJson() const;

private:
    void peek();
    void split();
    /// Goes on to the next hand that has a choice, or else to the dealer.
    void advance();
    void closeIfDone(Hand& hand);
    void playDealer();
    Status outcome(const Hand& hand) const;

    bool isBlackjack(const Hand& hand) const;
    bool hasDealerBlackjack() const;
    Money payout(const Hand& hand) const;
    Money dealersPairPayout() const;
    Json toJson(const Hand& hand) const;

    Shoe& shoe_;
    Stakes stakes_;
    SplitDeal splitDeal_;
    std::vector<Hand> hands_;
    std::size_t current_ = 0;
    Cards dealer_;
    Money insurance_ = 0;
    Money playersPairPayout_ = 0;
    bool isInsuranceOpen_ = false;
    bool isOver_ = false;
};

}  // namespace table_server::blackjack
