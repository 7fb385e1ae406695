#pragma once

#include "euro_roulette_app/PickLists.h"
#include "roulette_app/LangManager.h"
#include "roulette_app/widgets/Controls.h"
#include "roulette_app/widgets/SceneWidget.h"

namespace euro_roulette_app {

/// The panel that comes up while the wheel runs out: a close-up of the winning pocket, the number's colour,
/// parity, dozen and half, and the player's picks.
class ExtraResultWidget : public roulette_app::PopUpWidget,
                          public roulette_app::ILanguageClient<ExtraResultWidget> {
public:
    ExtraResultWidget() : LanguageListener(this) {}

    int getSectorsCount() const { return sectorsCount_; }
    void setSectorsCount(int count) { sectorsCount_ = count; }
    void setBetsConfigBets(const roulette_app::BetLayout& layout) { layout_ = layout; }
    void setSpecificBetsConfigBets(const roulette_app::NumberColours& colours) { colours_ = colours; }
    void setCurrentBets(const Bets& bets) { picks_.setCurrentBets(bets, layout_, colours_); }

    /// Turns the close-up for as long as the wheel runs out, until the pocket is at the top.
    void spinWheel(int sector);
    /// The same without the turn.
    void showBallWinning(int sector);
    /// Frames the picks that won.
    void showWinningBets(const Bets& winning);

    void setButtonsTouchEnabled(bool enabled) { picks_.setTouchEnabled(enabled); }
    void reset() override;
    void languageChanged();

private:
    using Text = roulette_app::Text;

    void findNodes(common::NodeBinder& nodes) override;
    void setUp() override;
    void showSectorInfo(int sector);
    void showBigCells(bool shown);
    /// Sets wheel and ball so many degrees short of their rest. False when the wheel's order is unknown.
    bool turnTo(int sector, float degreesShort);

    PickLists picks_;
    Text* pickLabel_ = nullptr;
    kivra::Node* leftBigCell_ = nullptr;
    kivra::Node* rightBigCell_ = nullptr;
    kivra::ui::Layout* colourPatch_ = nullptr;
    Text* parity_ = nullptr;
    Text* dozen_ = nullptr;
    Text* half_ = nullptr;
    kivra::Node* miniWheel_ = nullptr;
    kivra::Node* ballContainer_ = nullptr;

    roulette_app::BetLayout layout_;
    roulette_app::NumberColours colours_;
    int sectorsCount_ = 0;
    int winningNumber_ = -1;
};

}  // namespace euro_roulette_app
