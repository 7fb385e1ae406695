#pragma once

#include <array>

#include "roulette_app/widgets/Controls.h"
#include "roulette_app/widgets/SceneWidget.h"
#include "slidergame_app/BaseView.h"
#include "slidergame_app/table/GameLimits.h"

namespace roulette_app {

/// The chip selector: a tray at the lower edge that shows the chosen chip, and rises to offer all five.
class StakesWidget : public SceneWidget, public slidergame_app::BaseView {
public:
    void setStakesValues(const std::vector<int>& values);
    /// From the middle of the scene.
    float getTrayX() const { return tray_->getPositionX(); }
    /// 0 while no chip is chosen.
    int getCurrentBetValue() const;
    /// -1 while no chip is chosen.
    int getCurrentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }

    /// Chooses a chip, and opens or closes the tray. Raises the stake-index event, and returns true, when
    /// it is another chip than before.
    bool setStakeIndex(int index);
    /// Closes the tray if it is open.
    void resetPosition();
    /// The tray is the same in every frame.
    void updateWidgetSize() {}

    void show() override;
    void hide() override;
    void showWithAnimation(const AnimationCallbacks& callbacks);
    void hideWithAnimation(const AnimationCallbacks& callbacks);

    void reset() override;
    void enableView(bool enabled) override;

private:
    void findNodes(NodeBinder& nodes) override;
    void setUp() override;
    void setUpChip(int index);
    Button* chipAt(int index) const;
    /// Opens the tray, or closes it when it is open.
    void selectStake();
    void minimizeStakesMenu(bool collapsed);
    void animatePositioning(float y);
    kivra::Action slideToY(float y) const { return slideTo({node().getPositionX(), y}); }

    kivra::Node* marker_ = nullptr;
    kivra::Node* tray_ = nullptr;
    Button* selected_ = nullptr;
    std::array<Button*, slidergame_app::kChipCount> chips_{};
    float restY_ = 0;
    float hiddenY_ = 0;
    float openY_ = 0;
    int currentIndex_ = -1;
};

}  // namespace roulette_app
