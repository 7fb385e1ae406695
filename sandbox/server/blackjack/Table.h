#pragma once

#include <optional>

#include "sandbox/server/Game.h"
#include "sandbox/server/blackjack/Round.h"

namespace table_server::blackjack {

enum class SideBets { None, Pairs };

/// A blackjack table: its limits, its messages, and the money of its round.
class Table final : public Game {
public:
    explicit Table(SideBets sideBets) : sideBets_(sideBets) {}

    Json gameLogic() const override;
    Reply join(Wallet& wallet) override;
    Reply play(const JsonView& request, bool watchMode, Wallet& wallet) override;
    bool isRoundOpen() const override { return round_.has_value(); }
    /// {"Shoe": "TH 9C AS", "SplitDealsAtOnce": true}: the next cards, and how the next rounds split.
    bool control(const JsonView& order) override;

private:
    Reply deal(const JsonView& stake, Wallet& wallet);
    Reply turn(const JsonView& action, Wallet& wallet);
    Reply finishRound();
    /// Pays what the round has won beyond `paidBefore`, and tells its state.
    Reply settle(Money paidBefore, Wallet& wallet) const;
    Reply withRoundIds(Reply reply) const;
    bool isWithinLimits(const Stakes& stakes) const;
    Money minSideBet() const;
    Money maxSideBet() const;

    SideBets sideBets_;
    SplitDeal splitDeal_ = SplitDeal::WhenPlayed;
    Shoe shoe_;
    std::optional<Round> round_;
    int roundsDealt_ = 0;
};

}  // namespace table_server::blackjack
