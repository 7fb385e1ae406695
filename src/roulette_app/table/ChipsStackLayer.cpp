/*
 * Keeps an amount and its picture in step: changes go to stack_, and update rebuilds the sprites
 * from it.
 */
#include "roulette_app/table/ChipsStackLayer.h"

#include "roulette_app/table/ChipsMedia.h"

namespace roulette_app {
namespace {

constexpr int kTallest = 2;
constexpr float kChipScale = 0.5f;
constexpr float kChipThickness = 4;

}  // namespace

void ChipsStackLayer::setValue(Money amount) {
    // An equal amount is not redrawn, even if a chip added without redraw is still unseen.
    if (amount < 0 || amount == getValue()) return;
    stack_.setStake(amount);
    update();
}

void ChipsStackLayer::addChip(Money value, bool redraw) {
    if (value < 1) return;
    stack_.addChip(value, chipValues_);
    if (redraw) update();
}

void ChipsStackLayer::removeChip() {
    if (stack_.removeChip()) update();
}

void ChipsStackLayer::update() {
    removeAllChildren();
    for (kivra::Sprite* chip : ChipsMedia::GetInstance()->makePile(stack_.picture(chipValues_, kTallest))) {
        // The count is taken before the chip is added, so two chips lie at heights 0 and 4.
        chip->setPosition({0, kChipThickness * getChildrenCount()});
        chip->setScale(kChipScale);
        addChild(chip);
    }
    updateVisibility();
}

}  // namespace roulette_app
