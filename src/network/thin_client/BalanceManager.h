#pragma once

#include <cstdint>
#include <optional>

#include "contract/IData.h"
#include "network/thin_client/IGameDataSource.h"

namespace core {
class ICore;
}

namespace thin_client {

/// The balance to show, in minor units.
struct BalanceStateChanged : core::IData {
    BalanceStateChanged(std::int64_t shown, GameMode mode) : balance(shown), gameMode(mode) {}

    std::int64_t balance;
    GameMode gameMode;
};

/// Publishes the balance that the player is to see whenever it changes: the server's, less the bets on the
/// table. During a session it stays at what it was at the start, so as not to give a result away.
class BalanceManager {
public:
    explicit BalanceManager(core::ICore& core) : core_(core) {}

    void setActualBalance(std::int64_t balance);
    void setGameMode(GameMode mode) { gameMode_ = mode; }

    /// Both clear the bets.
    void startSession();
    void endSession();
    /// Lets a session catch up with the server's balance.
    void updateImmediately();

    void addBet(std::int64_t amount);
    void removeBet(std::int64_t amount) { addBet(-amount); }

private:
    void update();
    void publishBalance(std::int64_t shown);

    core::ICore& core_;
    std::int64_t bets_ = 0;
    std::optional<std::int64_t> actualBalance_;
    std::optional<std::int64_t> publishedBalance_;
    std::optional<std::int64_t> sessionBalance_;
    GameMode gameMode_ = GameMode::RealMoney;
};

}  // namespace thin_client
