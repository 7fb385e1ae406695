#pragma once

#include <deque>
#include <random>

#include "sandbox/server/Game.h"
#include "sandbox/server/roulette/BetLayout.h"

namespace table_server {

/// A roulette table with one zero. The stake is taken when the wheel spins; the winnings are paid when
/// the client finishes the round, so that the balance never gives the number away.
class Roulette : public Game {
public:
    static constexpr int kSmallWheel = 12;
    static constexpr int kEuropeanWheel = 36;

    /// A wheel of the numbers 0 to `highest`.
    explicit Roulette(int highest);

    Json gameLogic() const override;
    Reply join(Wallet& wallet) override;
    Reply play(const JsonView& request, bool watchMode, Wallet& wallet) override;
    bool isRoundOpen() const override { return spin_.has_value(); }

    /// {"Numbers": [17, 0]} fixes the results of the next spins.
    bool control(const JsonView& order) override;

private:
    struct Bet {
        std::string name;
        Money stake = 0;
        Money win = 0;
    };
    using Bets = std::vector<Bet>;

    struct Spin {
        int number = 0;
        Bets bets;
    };

    Reply stake(const JsonView& offered, Wallet& wallet);
    Reply spin(Bets bets);
    Reply finish(Wallet& wallet);

    /// Nothing when a bet is not on the table or its amount is no stake.
    std::optional<Bets> readBets(const JsonView& offered) const;
    int drawNumber();
    Money winOf(const Bet& bet, int number) const;
    Json describeSpin() const;
    static Money sum(const Bets& bets, Money Bet::*amount);

    int highest_;
    BetLayout layout_;
    std::optional<Spin> spin_;
    std::deque<int> fixedNumbers_;
    std::random_device random_;
};

}  // namespace table_server
