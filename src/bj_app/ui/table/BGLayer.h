#pragma once

#include "bj_app/ui/TableStage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace bj_app {

/// The table top, which stands back while the player bets and comes close for a round.
///
/// A scene has two: the felt below the cards, and an unseen twin above them that carries the chips, so that
/// those stay on their spots as the table zooms.
class BGLayer : public kivra::Layer {
public:
    enum class Kind { Felt, Unseen };
    static constexpr char kPicture[] = "bg_blackjack_table.png";

    BGLayer(TableStage& stage, Kind kind) : stage_(stage), kind_(kind) {}
    bool init() override;

    /// What zooms. It is as large as the table's picture.
    kivra::Node& surface() const { return *surface_; }

    void showDealBG();
    void showGameBG();
    /// These move the layer's parent, which is the whole table.
    void moveSceneLeft();
    void moveSceneRight();
    void moveSceneCenter() { moveSceneTo(0); }
    /// Back to betting, in the middle, at once.
    void reset();

    /// Prints the rules on the felt. `brand` chooses the language when the player's has no print.
    void initBackgroundText(std::string brand);
    void setDecksCountText(int count);
    void languageChanged();

private:
    kivra::Vec2 getDefPosition() const;
    void zoomTo(float scale, kivra::Vec2 position);
    void moveSceneTo(float offset);
    void localizeTableBackground();

    TableStage& stage_;
    Kind kind_;
    kivra::Sprite* surface_ = nullptr;
    kivra::Sprite* rules_ = nullptr;
    kivra::Label* decksLabel_ = nullptr;
    std::string brand_;
    int decksCount_ = 0;
    float sceneOffset_ = 0;
    float zoom_ = 0;
};

}  // namespace bj_app
