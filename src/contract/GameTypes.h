#pragma once

namespace slider_lobby {

/// The games, by the type ids under which the host and the game server know them.
enum class ESMItem {
    None = -1,
    Roulette = 20108,
    EuroRoulette = 20112,
    Blackjack = 20207,
    PerfectBlackjack = 20216,
    CoinFlip = 20501,
    LiveRoulette = 80192,
    QuavaMadnessDeluxe = 80346,
};

}  // namespace slider_lobby
