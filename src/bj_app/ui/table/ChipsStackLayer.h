#pragma once

#include "bj_app/ui/TableStage.h"
#include "bj_app/ui/table/ScaledLabel.h"
#include "engine/scene/Layer.h"

namespace bj_app {

using slidergame_app::ChipsStack;
using slidergame_app::Money;

/// One stack of chips with its amount below it. Every change of the amount shows the stack, or hides it at 0.
class ChipsStackLayer : public kivra::Layer {
public:
    explicit ChipsStackLayer(const TableStage& stage) : stage_(stage) {}
    bool init() override;

    ChipsStackLayer* clone() const;
    /// Takes over the other's stake and chips.
    void copyChips(const ChipsStackLayer& other);

    Money getValue() const { return stack_.getStake(); }
    void setValue(Money amount);
    void addChip(Money value);
    /// False when the stack was not built chip by chip.
    bool removeChip();
    Money getLastChipValue() const { return stack_.getLastChipValue(); }

    /// The label is empty for 0.
    void setStakeAmount(Money amount);
    void updateStakeAmount() { setStakeAmount(getValue()); }
    void setLabelVisible(bool visible) { label_->setVisible(visible); }
    /// The plate of a label that is not active is dimmed.
    void setLabelActive(bool active);
    void updateVisibility();
    /// Applies to the chips, not to the label.
    void setGlobalZOrder(float z) override;

    // These change the picture, not the amount.

    void addChipSprite(kivra::Node* chip);
    void addChipSprite(Money value) { addChipSprite(stage_.chipsMedia().getChipSpriteClone(value)); }
    void removeLastChipSprite();
    void clearChipsSprites() { pile_->removeAllChildren(); }

private:
    void redraw();
    void updateChipSprites();

    const TableStage& stage_;
    ChipsStack stack_;
    kivra::Node* pile_ = nullptr;
    ScaledLabel* label_ = nullptr;
};

}  // namespace bj_app
