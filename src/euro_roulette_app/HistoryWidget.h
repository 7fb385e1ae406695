#pragma once

#include "roulette_app/widgets/HistoryWidget.h"

namespace euro_roulette_app {

using roulette_app::AnimationCallbacks;

/// A strip that keeps the newest number in its last place, and slides off to the left.
class HistoryWidget : public roulette_app::HistoryWidget {
public:
    /// The frame's left edge.
    void setLeftPosition(kivra::Vec2 point) { left_ = point; }

    void showWithAnimation(const AnimationCallbacks& callbacks) override;
    void hideWithAnimation(const AnimationCallbacks& callbacks) override;
    void reset() override;

private:
    void setUp() override;
    std::size_t firstPlace(std::size_t freePlaces) const override { return freePlaces; }

    kivra::Vec2 left_;
    kivra::Vec2 home_;
};

}  // namespace euro_roulette_app
