/*
 * Keeps the stacks of chips of one hand and flies them between the player, the dealer and their
 * spots. A bet travels as a temporary stack whose value is added to the standing one on landing,
 * whereas moveChips() moves the standing stack itself. Every flight goes through fly(), with its
 * ends worked out from the stack's start position and, for most moves, a path that depends on the
 * action. Stacks for the pair bets are made when they are first given an amount, so they may not
 * exist before that.
 */
#include "bj_app/ui/table/ChipsAnimationNode.h"

#include "bj_app/ui/BJAudioEngine.h"
#include "engine/actions/Actions.h"

namespace bj_app {
namespace {

using kivra::Vec2;
namespace act = kivra::actions;

constexpr float kFlightSeconds = 0.5f;
constexpr float kBettingSeconds = 0.2f;
constexpr float kFarBelow = 320;
constexpr float kFarAbove = 1.5f;

// Looked up by the number of the ChipPos, so the rows must keep the order of its enumerators.
constexpr struct Place {
    ChipPos pos;
    const char* name;
    Vec2 start;
} kPlaces[] = {
    {ChipPos::Stake, "stake", {0, 0}},
    {ChipPos::Beside, "insurance", {185, 60}},
    {ChipPos::Mirrored, "mirrored", {-185, -60}},
    {ChipPos::PlayersPair, "players_pair", {-200, 50}},
    {ChipPos::DealersPair, "dealers_pair", {0, 580}},
};

/// From a stack's start position to the near end of an action's path.
Vec2 shiftOf(ChipAction action) {
    switch (action) {
        case ChipAction::DealerWhenAside:
        case ChipAction::PlayerWhenAside: return ChipsAnimationNode::kAside;
        default: return {};
    }
}

float secondsOf(ChipAction action) {
    return action == ChipAction::Betting ? kBettingSeconds : kFlightSeconds;
}

bool isSideBet(ChipPos pos) {
    return pos == ChipPos::PlayersPair || pos == ChipPos::DealersPair;
}

// Relies on the order of the enumerators: whatever stands from Dealer to PlayerWhenAside counts as
// off the table.
bool isOffTable(ChipAction action) {
    return action >= ChipAction::Dealer && action <= ChipAction::PlayerWhenAside;
}

bool endsWithClick(ChipAction action) {
    return action == ChipAction::Left || action == ChipAction::Betting ||
           action == ChipAction::PlayerWhenAside;
}

}  // namespace

bool ChipsAnimationNode::init() {
    for (const Place& place : kPlaces) {
        if (!isSideBet(place.pos) && !addStack(place.pos)) return false;
    }
    return true;
}

void ChipsAnimationNode::setChips(Money amount, ChipPos pos) {
    if (ChipsStackLayer* chips = hasStack(pos) ? &stack(pos) : addStack(pos)) chips->setValue(amount);
}

// setChips() comes first because it makes the stack that the next two lines use.
void ChipsAnimationNode::placeChips(Money amount, ChipPos pos) {
    setChips(amount, pos);
    resetChipsPos(pos);
    stack(pos).updateVisibility();
}

void ChipsAnimationNode::resetInitChipsPos() {
    for (const Place& place : kPlaces) resetChipsPos(place.pos);
}

void ChipsAnimationNode::resetChips() {
    for (ChipsStackLayer* chips : stacks_) {
        if (chips) chips->setValue(0);
    }
}

// Empty stacks are skipped, so showing the chips again does not bring up a stack of nothing.
void ChipsAnimationNode::setChipsVisible(bool visible) {
    for (ChipsStackLayer* chips : stacks_) {
        if (chips && chips->getValue() > 0) chips->setVisible(visible);
    }
}

void ChipsAnimationNode::setLabelActive(bool active) {
    for (ChipsStackLayer* chips : stacks_) {
        if (chips && chips->getValue() > 0) chips->setLabelActive(active);
    }
}

// `from` counts only for Betting, in world coordinates; other actions fly in from the far end of
// their path. The standing stack does not grow until the landing.
void ChipsAnimationNode::addChips(Money amount, ChipAction action, ChipPos pos, Vec2 from) {
    ChipsStackLayer* chips = makeStack(amount);
    if (!chips) return;
    const Vec2 target = startPosition(pos) + shiftOf(action);
    const Vec2 start =
        action == ChipAction::Betting ? convertToNodeSpace(from) : target + pathOf(action, pos);
    addChild(chips);
    fly(*chips, start, target, secondsOf(action), [this, chips, pos] {
        stack(pos).addChip(chips->getValue());
        chips->removeFromParent();
        audio().addChip();
    });
}

void ChipsAnimationNode::moveChips(ChipAction action, Direction direction, ChipPos pos) {
    if (action == ChipAction::Player) audio().removeChips();
    if (endsWithClick(action)) {
        // The click is timed by an action on this node, so the stopAllActions() in reset() cancels
        // it.
        runAction(act::sequence({act::delay(secondsOf(action)), act::call([] { audio().addChip(); })}));
    }
    Vec2 from = startPosition(pos) + shiftOf(action);
    Vec2 to = from + pathOf(action, pos);
    // Paths are described as leaving, so an arrival is the same path with its ends swapped.
    if (direction == Direction::Arrive) std::swap(from, to);
    const bool leavesTable = direction == Direction::Leave && isOffTable(action);
    fly(stack(pos), from, to, kFlightSeconds, [this, pos, leavesTable] {
        stack(pos).updateVisibility();
        // Chips that left the table are hidden last, which overrides what updateVisibility()
        // decided; their value is not cleared here.
        if (leavesTable) stack(pos).setVisible(false);
    });
}

void ChipsAnimationNode::takeChips(ChipAction action, ChipPos pos) {
    if (!isChipsVisible(pos)) return;
    resetChipsPos(pos);
    moveChips(action, Direction::Leave, pos);
}

void ChipsAnimationNode::undoChip(Vec2 to, ChipPos pos) {
    const Money lastChip = stack(pos).getLastChipValue();
    if (lastChip >= 0) flyOff(makeStack(lastChip), to, pos);
}

// A clone flies, and the standing stack keeps its value until the caller changes it.
void ChipsAnimationNode::clearChips(Vec2 to, ChipPos pos) {
    if (getChips(pos) > 0) flyOff(stack(pos).clone(), to, pos);
}

void ChipsAnimationNode::reset() {
    stopAllActions();
    // Walks a copy of the list, as removeChild() changes the original. A child that is not in
    // stacks_ is a temporary stack in flight, and goes.
    for (const auto& child : Children(getChildren())) {
        child->stopAllActions();
        if (std::ranges::find(stacks_, child.get()) == stacks_.end()) removeChild(child);
    }
    resetChips();
    resetInitChipsPos();
}

ChipsStackLayer* ChipsAnimationNode::addStack(ChipPos pos) {
    ChipsStackLayer* chips = makeStack(0);
    if (!chips) return nullptr;
    stacks_[static_cast<std::size_t>(pos)] = chips;
    // The stake is nearest to the player, so it is drawn over the others.
    addChild(chips, pos == ChipPos::Stake ? 0 : -1, kPlaces[static_cast<std::size_t>(pos)].name);
    resetChipsPos(pos);
    return chips;
}

Vec2 ChipsAnimationNode::startPosition(ChipPos pos) const {
    const Vec2 start = kPlaces[static_cast<std::size_t>(pos)].start;
    if (pos == ChipPos::PlayersPair) return start - playersSplitOffset_;
    return pos == ChipPos::DealersPair ? start - dealersSplitOffset_ : start;
}

Vec2 ChipsAnimationNode::pathOf(ChipAction action, ChipPos pos) const {
    switch (action) {
        case ChipAction::Right: return TableGeometry::kSplitShift;
        case ChipAction::Left: return -TableGeometry::kSplitShift;
        case ChipAction::Dealer: return {0, stage_.getTopPosition()};
        case ChipAction::DealerWhenAside: return {0, kFarAbove * stage_.getTopPosition()};
        case ChipAction::Aside: return kAside;
        // For the stake this comes to kSplitShift; a pair bet, whose start has been moved by its
        // split offset, gets that offset added back.
        case ChipAction::RightOfSplitPair: {
            // The node has moved left with the first hand.
            const Vec2 before = kPlaces[static_cast<std::size_t>(pos)].start + TableGeometry::kSplitShift;
            return before - startPosition(pos);
        }
        case ChipAction::Player:
        case ChipAction::Betting:
        case ChipAction::PlayerWhenAside: {
            // Far enough to clear the screen's lower edge from wherever the stack stands.
            const float height = convertToWorldSpace(startPosition(pos)).y;
            // For a spot 200 high in a frame of 720 the path is max(520, 200) + 320 = 840
            // downwards.
            const float reach = std::max(std::abs(stage_.getFrameSize().height - height), height);
            return {0, -(reach + kFarBelow)};
        }
    }
    return {};
}

ChipsStackLayer* ChipsAnimationNode::makeStack(Money amount) const {
    auto* chips = kivra::create<ChipsStackLayer>(stage_);
    if (chips) chips->setValue(amount);
    return chips;
}

void ChipsAnimationNode::flyOff(ChipsStackLayer* chips, Vec2 to, ChipPos pos) {
    if (!chips) return;
    addChild(chips);
    fly(*chips, startPosition(pos), convertToNodeSpace(to), kBettingSeconds,
        [chips] { chips->removeFromParent(); });
}

// The stack must not be empty and must already be a child of this node, in whose coordinates both
// ends are given. Its label is hidden for the flight.
void ChipsAnimationNode::fly(ChipsStackLayer& chips, Vec2 from, Vec2 to, float seconds,
                             TableStage::Step land) {
    common::verify(chips.getValue() > 0);
    chips.setPosition(from);
    chips.setVisible(true);
    chips.setLabelVisible(false);
    stage_.animate(chips, act::moveTo(seconds, to).eased(kivra::ease::smooth), std::move(land));
}

}  // namespace bj_app
