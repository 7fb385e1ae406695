#pragma once

#include "sandbox/server/Reply.h"
#include "sandbox/server/Wallet.h"

namespace table_server {

/// The rules of one table, and its open round.
///
/// The casino has checked the player's token before it calls, adds the wallet's "Balance" to every
/// reply, and never makes two calls at once.
class Game {
public:
    virtual ~Game() = default;

    /// The object that the configuration service files under the game-logic key.
    virtual Json gameLogic() const = 0;

    /// The table's limits and, when a round was left open, that round.
    virtual Reply join(Wallet& wallet) = 0;

    /// Answers a game message's "Request". In watch mode nothing is staked.
    virtual Reply play(const JsonView& request, bool watchMode, Wallet& wallet) = 0;

    /// True from a stake until the client has finished its round. A leave does not end a round.
    virtual bool isRoundOpen() const = 0;

    /// Obeys a test, which may stack the shoe or fix the number. False when it is not understood.
    virtual bool control(const JsonView& order) = 0;
};

}  // namespace table_server
