#pragma once

namespace perfect_blackjack_app {

/// Which stake a chip goes to.
enum class ChipType { Main = 0, PlayersPair = 1, DealersPair = 2 };

/// A chip of the betting panel, by its offset from the middle one.
using ChipButton = int;

}  // namespace perfect_blackjack_app
