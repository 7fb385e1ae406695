#pragma once

#include <cstdint>

namespace table_server {

/// An amount in the currency's minor unit.
using Money = std::int64_t;

/// The player's money, or their play chips.
class Wallet {
public:
    explicit Wallet(Money balance) : balance_(balance) {}

    Money balance() const { return balance_; }

    /// Takes a stake. False, and nothing is taken, when the balance does not cover it.
    [[nodiscard]] bool debit(Money amount) {
        if (amount < 0 || amount > balance_) return false;
        balance_ -= amount;
        return true;
    }

    void credit(Money amount) { balance_ += amount; }

private:
    Money balance_;
};

}  // namespace table_server
