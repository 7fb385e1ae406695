// The four tables, and how each is played. Controls are named by the ends of their paths.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace bench {

struct Table {
    using Controls = std::vector<std::string>;

    std::string name;
    int id;
    std::string scene;
    std::string lobbyButton;
    /// "deal" or "spin".
    std::string round;

    /// Where a player bets, the first being enough for a round.
    Controls spots;
    std::string playButton;
    /// What may be asked in a round. The player takes the first that is on offer.
    Controls choices;
    /// Shown with the result; it leads back to an empty table.
    std::string clearButton;
    /// An order to the server that makes the next round as crowded as rounds get.
    std::string busyRound;
};

std::span<const Table> tables();

}  // namespace bench
