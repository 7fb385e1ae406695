#pragma once

#include "bj_app/game/Hands.h"
#include "bj_app/ui/TableStage.h"
#include "bj_app/ui/table/ScaledLabel.h"
#include "engine/scene/Layer.h"

namespace bj_app {

/// The plate that tells a hand's value. It starts hidden.
class HandValueLayer : public kivra::Layer {
public:
    explicit HandValueLayer(const TableStage& stage) : stage_(stage) {}
    bool init() override;

    /// Also turns the text white.
    void setValue(const HandValue& value);
    void setColor(kivra::Color color) { label_->setColor(color); }

private:
    std::string describe(const HandValue& value) const;

    const TableStage& stage_;
    ScaledLabel* label_ = nullptr;
};

}  // namespace bj_app
