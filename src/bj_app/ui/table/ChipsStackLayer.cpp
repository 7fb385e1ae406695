/*
 * Shows one stake as a pile of chip sprites with a label. The stake is held in `stack_`, and each
 * method that changes it ends in `redraw`, which rebuilds the sprites, writes the amount and sets
 * the visibility from that stake. The sprite methods near the end touch `pile_` alone, so what
 * they add or remove lasts until the next redraw.
 */
#include "bj_app/ui/table/ChipsStackLayer.h"

#include "bj_app/Helpers.h"
#include "bj_app/ui/Style.h"

namespace bj_app {
namespace {

constexpr int kTallestStack = 9;
constexpr float kChipThickness = 6;

constexpr float kCapRatio = 0.17f;
constexpr float kFontSize = 43;
constexpr kivra::Size kMargins{70, 20};
constexpr float kPlateScale = 0.85f;
constexpr kivra::Vec2 kLabelPosition{0, -100};
constexpr uint8_t kDimmed = 50;

}  // namespace

bool ChipsStackLayer::init() {
    label_ = ScaledLabel::create(stage_.loader().get("chips_label.png"), kCapRatio, kRegularFont, kFontSize);
    if (!common::verify(label_)) return false;
    label_->setMargins(kMargins);
    label_->setBackgroundScale(kPlateScale);
    label_->setPosition(kLabelPosition);
    pile_ = kivra::create<kivra::Node>();
    addChild(pile_, 0, "pile");
    addChild(label_, 0, "amount");
    // Needs both the pile and the label, so it comes after they are made.
    redraw();
    return true;
}

ChipsStackLayer* ChipsStackLayer::clone() const {
    auto* copy = kivra::create<ChipsStackLayer>(stage_);
    // The copy gets the stake and chips, and its look follows from them. Position and z order are
    // not taken over, so the caller has to place it.
    if (copy) copy->copyChips(*this);
    return copy;
}

void ChipsStackLayer::copyChips(const ChipsStackLayer& other) {
    stack_ = other.stack_;
    redraw();
}

void ChipsStackLayer::setValue(Money amount) {
    // An equal amount leaves the chips as they were put together, and no sprites are rebuilt.
    if (amount == getValue()) return;
    stack_.setStake(amount);
    redraw();
}

void ChipsStackLayer::addChip(Money value) {
    if (!common::verify(value > 0)) return;
    stack_.addChip(value, stage_.chipsMedia().getValues());
    redraw();
}

bool ChipsStackLayer::removeChip() {
    if (!stack_.removeChip()) return false;
    redraw();
    return true;
}

void ChipsStackLayer::setLabelActive(bool active) {
    label_->setOpacity(active ? kivra::kOpaque : kDimmed);
}

void ChipsStackLayer::updateVisibility() {
    const bool hasChips = getValue() > 0;
    setVisible(hasChips);
    setLabelVisible(hasChips);
    setLabelActive(hasChips);
}

void ChipsStackLayer::setGlobalZOrder(float z) {
    // Reaches the sprites that are in the pile now. A redraw replaces them, so the order has to be
    // set again after a change of the stake.
    pile_->forEachDescendant([z](Node& node) { node.setGlobalZOrder(z); });
}

void ChipsStackLayer::redraw() {
    updateChipSprites();
    updateStakeAmount();
    updateVisibility();
}

void ChipsStackLayer::updateChipSprites() {
    const ChipsMedia& media = stage_.chipsMedia();
    clearChipsSprites();
    for (kivra::Sprite* chip : media.makePile(stack_.picture(media.getValues(), kTallestStack)))
        addChipSprite(chip);
}

void ChipsStackLayer::addChipSprite(kivra::Node* chip) {
    if (!common::verify(chip)) return;
    // The count is read before the chip is added: the first chip lies at height 0, the second at
    // 6, the third at 12.
    chip->setPosition({0, kChipThickness * static_cast<float>(pile_->getChildrenCount())});
    chip->setScale(1);
    pile_->addChild(chip);
}

void ChipsStackLayer::removeLastChipSprite() {
    if (common::verify(pile_->getChildrenCount() > 0)) pile_->getChildren().back()->removeFromParent();
}

void ChipsStackLayer::setStakeAmount(Money amount) {
    label_->setString(amount == 0 ? "" : moneyToString(amount, true));
}

}  // namespace bj_app
