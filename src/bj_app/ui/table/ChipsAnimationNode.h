#pragma once

#include <array>

#include "bj_app/ui/table/ChipsStackLayer.h"

namespace bj_app {

/// The places for stacks around one hand.
enum class ChipPos {
    Stake = 0,
    Beside = 1,  ///< Insurance, and what it wins.
    Mirrored = 2,
    PlayersPair = 3,
    DealersPair = 4,
};

/// The far end of a flight. During a round the dealer's pair bet stands aside, clear of the dealer's cards.
enum class ChipAction {
    Right = 0,
    Left = 1,
    Dealer = 2,
    Player = 3,
    Betting = 4,  ///< The player too, but chips that are added come quickly, from the betting panel.
    DealerWhenAside = 5,
    PlayerWhenAside = 6,
    Aside = 7,
    /// The player's pair, from where it stood before its hand was split to where it stands now.
    RightOfSplitPair = 8,
};

enum class Direction { Leave, Arrive };

/// The chip stacks of one hand, and their flights. Every flight holds the UI queue.
class ChipsAnimationNode : public kivra::Node {
public:
    static constexpr kivra::Vec2 kAside{-180, 60};

    explicit ChipsAnimationNode(TableStage& stage) : stage_(stage) {}
    /// Every place but the side bets' gets an empty stack.
    bool init() override;

    /// The place must have a stack.
    ChipsStackLayer& stack(ChipPos pos) const { return *stacks_[static_cast<std::size_t>(pos)]; }
    /// 0 for a place without a stack.
    Money getChips(ChipPos pos) const { return hasStack(pos) ? stack(pos).getValue() : 0; }
    /// A place without a stack gets one, at its start position.
    void setChips(Money amount, ChipPos pos);
    /// Sets the amount, and shows it at its start position.
    void placeChips(Money amount, ChipPos pos);
    bool isChipsVisible(ChipPos pos) const { return hasStack(pos) && stack(pos).isVisible(); }
    /// The start position for a place without a stack.
    kivra::Vec2 getChipPosition(ChipPos pos) const {
        return hasStack(pos) ? stack(pos).getPosition() : startPosition(pos);
    }
    void resetChipsPos(ChipPos pos) {
        if (hasStack(pos)) stack(pos).setPosition(startPosition(pos));
    }
    void resetInitChipsPos();
    void resetChips();
    /// These two leave empty stacks alone.
    void setChipsVisible(bool visible);
    void setLabelActive(bool active);

    /// What a split has moved this node by, for the side bets that do not move along.
    void setDealersSideStackSplitOffset(kivra::Vec2 offset) { dealersSplitOffset_ = offset; }
    void setPlayersSideStackSplitOffset(kivra::Vec2 offset) { playersSplitOffset_ = offset; }

    /// New chips fly in and join a stack. For `ChipAction::Betting` they start at the screen point `from`.
    void addChips(Money amount, ChipAction action, ChipPos pos, kivra::Vec2 from = {});
    /// A stack flies. One that has gone to the dealer or the player is hidden.
    void moveChips(ChipAction action, Direction direction, ChipPos pos);
    /// A stack leaves, if it is there.
    void takeChips(ChipAction action, ChipPos pos);
    /// A copy of the last chip, or of the whole stack, flies to a screen point. The stack stays as it is.
    void undoChip(kivra::Vec2 to, ChipPos pos);
    void clearChips(kivra::Vec2 to, ChipPos pos);

    /// Ends all flights, and empties the stacks.
    void reset();

private:
    bool hasStack(ChipPos pos) const { return stacks_[static_cast<std::size_t>(pos)] != nullptr; }
    ChipsStackLayer* addStack(ChipPos pos);
    kivra::Vec2 startPosition(ChipPos pos) const;
    /// From the near end of an action's path to its far end.
    kivra::Vec2 pathOf(ChipAction action, ChipPos pos) const;
    ChipsStackLayer* makeStack(Money amount) const;
    void flyOff(ChipsStackLayer* chips, kivra::Vec2 to, ChipPos pos);
    void fly(ChipsStackLayer& chips, kivra::Vec2 from, kivra::Vec2 to, float seconds, TableStage::Step land);

    TableStage& stage_;
    std::array<ChipsStackLayer*, 5> stacks_{};
    kivra::Vec2 dealersSplitOffset_;
    kivra::Vec2 playersSplitOffset_;
};

}  // namespace bj_app
