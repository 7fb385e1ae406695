#pragma once

#include <string>

#include "common/nodes/NodeBinder.h"
#include "roulette_app/widgets/Animation.h"

namespace roulette_app {

/// The chips that are in the air above the table. Each is removed when it arrives.
class ChipFlights {
public:
    /// Between the player and the table while bets are placed.
    static constexpr float kQuickSeconds = 0.2f;
    /// Winnings, losses and rebets.
    static constexpr float kSlowSeconds = 0.5f;

    void bind(common::NodeBinder& nodes);

    /// Both in screen points.
    void setPlayerPoint(kivra::Vec2 point) { player_ = point; }
    void setOffTablePoint(kivra::Vec2 point) { offTable_ = point; }

    // In the container's space, as are all positions below.
    kivra::Vec2 getChipsInitPosition() const { return container_->convertToNodeSpace(player_); }
    kivra::Vec2 getDealChipPosition() const { return getChipsInitPosition(); }
    kivra::Vec2 getUndoChipPosition() const { return getChipsInitPosition(); }
    kivra::Vec2 getClearChipPosition() const { return getChipsInitPosition(); }
    /// Lower down, by half the height of what the table stands on.
    kivra::Vec2 getRebetChipsInitPosition() const;
    kivra::Vec2 getOffTablePosition() const { return container_->convertToNodeSpace(offTable_); }

    /// Flies a chip from the player to a bet.
    void deal(kivra::Node* chip, const std::string& betName, kivra::Vec2 to, std::function<void()> landed);
    /// The chip that was dealt last to the bet, if it is still on its way.
    kivra::Node* findDealtTo(const std::string& betName) const;
    /// Puts a chip or a stack into the air.
    kivra::Node* setMovingChip(kivra::Node* chips, kivra::Vec2 from);
    /// Flies chips that are in the air back to the player.
    void takeBack(kivra::Node& chips, kivra::Vec2 to, const AnimationCallbacks& callbacks);
    void glide(kivra::Node* chips, kivra::Vec2 from, kivra::Vec2 to);

    /// Removes every chip, and reports the end of each flight that was waited for.
    void dropAll(const AnimationCallbacks& callbacks);
    /// Removes every chip.
    void clear() { container_->removeAllChildren(); }

private:
    static void removeAnimatingItem(kivra::Node& chips, const AnimationCallbacks& callbacks);

    kivra::Node* container_ = nullptr;
    kivra::Vec2 player_;
    kivra::Vec2 offTable_;
};

}  // namespace roulette_app
