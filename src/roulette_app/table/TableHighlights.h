#pragma once

#include <string>
#include <vector>

#include "common/nodes/NodeBinder.h"

namespace roulette_app {

/// What lights up on the table: the cells that a bet covers, the number that came, and the chips that won.
class TableHighlights {
public:
    void bind(common::NodeBinder& nodes);

    void showCells(const std::vector<std::string>& names);
    void disableHighlight();

    /// Only the numbers 0 to 12 are marked: in gold when the player has won, else in white.
    void showWinningSector(int sector, bool hasWon);
    void showWinningChips(kivra::Vec2 position);
    void hideWinning(bool animated);

private:
    kivra::Node* cells_ = nullptr;
    kivra::Node* winning_ = nullptr;
};

}  // namespace roulette_app
