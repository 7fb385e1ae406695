#pragma once

#include <optional>

#include "euro_roulette_app/NodeMagnifier.h"
#include "roulette_app/table/TableWidget.h"

namespace euro_roulette_app {

/// A table whose cells are small, so a long press magnifies it. A touch never starts a new game.
class TableWidget : public roulette_app::TableWidget {
public:
    void reset() override;
    void deactivate() override;

private:
    using Base = roulette_app::TableWidget;

    void setUp() override;
    void clear() override;
    void addNewGameTouchListener() override {}
    bool onTouchBegan(const kivra::Touch& touch) override;
    void onTouchMoved(const kivra::Touch& touch) override;
    void onTouchEnded(const kivra::Touch& touch) override;
    /// The table pans on under a finger at rest, and what is lit must be the bet that a release would place.
    void update(float /*seconds*/) override { highlightSelectedItem(finger_); }

    std::optional<NodeMagnifier> magnifier_;
    kivra::Vec2 finger_;
};

}  // namespace euro_roulette_app
