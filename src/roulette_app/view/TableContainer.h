#pragma once

#include "roulette_app/widgets/Animation.h"

namespace roulette_app {

/// The node that carries wheel, table and history: at home while bets are placed, and fitted into the
/// middle of the screen for a spin.
class TableContainer {
public:
    explicit TableContainer(kivra::Node& node) : node_(node), home_(node.getPosition()) {}

    void placeAtHome() { place(home_, 1); }
    void placeInMiddle();
    /// Calls `arrived` as the last step of the animation.
    void moveHome(std::function<void()> arrived, const AnimationCallbacks& callbacks);
    void moveToMiddle(const AnimationCallbacks& callbacks);

private:
    void moveTableContainer(kivra::Vec2 position, float scale, std::function<void()> arrived,
                            const AnimationCallbacks& callbacks);
    float fittedScale() const;
    void place(kivra::Vec2 position, float scale);

    kivra::Node& node_;
    kivra::Vec2 home_;
};

}  // namespace roulette_app
