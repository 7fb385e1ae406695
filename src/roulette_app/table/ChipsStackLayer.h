#pragma once

#include "engine/scene/Node.h"
#include "roulette_app/Bets.h"
#include "slidergame_app/table/ChipsStack.h"

namespace roulette_app {

using ChipsStack = slidergame_app::ChipsStack;

/// An amount, drawn as a short stack of chips whose lowest lies on the node's position.
class ChipsStackLayer : public kivra::Node {
public:
    explicit ChipsStackLayer(std::vector<int> chipValues) : chipValues_(std::move(chipValues)) {}

    Money getValue() const { return stack_.getStake(); }
    /// Ignores a negative amount.
    void setValue(Money amount);
    /// Without `redraw` the chip counts but does not show yet. Ignores a value below 1.
    void addChip(Money value, bool redraw);
    void removeChip();

    /// Draws the stack as it now is; an empty one is invisible.
    void update();
    using Node::update;
    void updateVisibility() { setVisible(getValue() > 0); }

private:
    ChipsStack stack_;
    std::vector<int> chipValues_;
};

}  // namespace roulette_app
