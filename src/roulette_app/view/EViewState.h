#pragma once

namespace roulette_app {

enum class EViewState {
    Default = -1,  ///< Wheel and table, and nothing to do.
    NewGame = 0,   ///< The table takes bets.
    Spin = 1,
    FinishRound = 2,  ///< The result is shown.
};

}  // namespace roulette_app
