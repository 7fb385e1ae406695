/*
 * Carries chips across the table as temporary children of one container node. deal and glide pass
 * them to setMovingChip, which places them, and then run a move that ends in their removal. A
 * dealt chip bears its bet's name as user data, by which findDealtTo can pick it out until
 * takeBack wipes the name. The container must be bound first, since positions and flights depend
 * on it.
 */
#include "roulette_app/table/ChipFlights.h"

#include <algorithm>

#include "engine/scene/Label.h"

namespace roulette_app {
namespace {

/// A crowd of stacks flies as one heap, in which each figure would cost two draw calls and none be read.
constexpr std::size_t kMostFiguresInFlight = 4;

void hideFigures(kivra::Node& chips) {
    chips.forEachDescendant([](kivra::Node& part) {
        if (dynamic_cast<kivra::Label*>(&part)) part.setVisible(false);
    });
}

}  // namespace

void ChipFlights::bind(common::NodeBinder& nodes) {
    nodes.bind(container_, "moving_chips_container");
}

kivra::Vec2 ChipFlights::getRebetChipsInitPosition() const {
    // Needs two ancestors above the container. If the upper one is 200 high, the start lies 100
    // below the player's point.
    const kivra::Node* stand = container_->getParent()->getParent();
    return getChipsInitPosition() - stand->getContentSize().at({0, 0.5f});
}

void ChipFlights::deal(kivra::Node* chip, const std::string& betName, kivra::Vec2 to,
                       std::function<void()> landed) {
    chip->setUserData(betName);
    // The callback runs before removeSelf, so findDealtTo can still find the chip during it.
    setMovingChip(chip, getDealChipPosition())
        ->runAction(
            act::sequence({act::moveTo(kQuickSeconds, to), act::call(std::move(landed)), act::removeSelf()}));
}

kivra::Node* ChipFlights::findDealtTo(const std::string& betName) const {
    const kivra::Node::Children& chips = container_->getChildren();
    // Searches from the newest chip back, so of two flying to the same bet the later one is found.
    const auto found = std::find_if(chips.rbegin(), chips.rend(), [&](const kivra::Node* chip) {
        const auto* destination = chip->getUserData<std::string>();
        return destination && *destination == betName;
    });
    return found == chips.rend() ? nullptr : found->get();
}

kivra::Node* ChipFlights::setMovingChip(kivra::Node* chips, kivra::Vec2 from) {
    // Counted before the chips are added: with four already in the air, the fifth loses its
    // figures.
    if (container_->getChildren().size() >= kMostFiguresInFlight) hideFigures(*chips);
    chips->setPosition(from);
    container_->addChild(chips);
    return chips;
}

void ChipFlights::takeBack(kivra::Node& chips, kivra::Vec2 to, const AnimationCallbacks& callbacks) {
    const auto arrive = [&chips, ended = callbacks.ended] {
        chips.removeFromParent();
        ended();
    };
    chips.setUserData({});
    animate(chips, {act::moveTo(kQuickSeconds, to)}, {callbacks.started, arrive});
}

void ChipFlights::glide(kivra::Node* chips, kivra::Vec2 from, kivra::Vec2 to) {
    setMovingChip(chips, from)->runAction(act::sequence({act::moveTo(kSlowSeconds, to), act::removeSelf()}));
}

void ChipFlights::dropAll(const AnimationCallbacks& callbacks) {
    // Walks a copy, because each removal changes the container's own list.
    for (kivra::Node* chips : kivra::Node::Children(container_->getChildren()))
        removeAnimatingItem(*chips, callbacks);
}

void ChipFlights::removeAnimatingItem(kivra::Node& chips, const AnimationCallbacks& callbacks) {
    interrupt(chips, callbacks);
    chips.removeFromParent();
}

}  // namespace roulette_app
