#pragma once

#include "roulette_app/LangManager.h"
#include "roulette_app/widgets/Controls.h"
#include "roulette_app/widgets/SceneWidget.h"
#include "roulette_app/widgets/WheelAnimation.h"
#include "slidergame_app/BaseView.h"

namespace roulette_app {

/// The wheel, which shows a spin whose number the server has decided, and the new-game button on its hub.
class RouletteWheelWidget : public SceneWidget,
                            public ILanguageClient<RouletteWheelWidget>,
                            public slidergame_app::BaseView {
public:
    RouletteWheelWidget() : LanguageListener(this) {}

    /// The count picks the order of the pockets. With one that no wheel has, the wheel stands still.
    int getSectorsCount() const { return sectorsCount_; }
    void setSectorsCount(int count) { sectorsCount_ = count; }

    /// Raises the spin's start event now and its completion event when the wheel is at rest. Does nothing
    /// during a spin.
    void startSpin(int sector);
    bool isSpinning() const;
    /// Lays the ball in the pocket at once.
    void showBallWinning(int sector);

    void hide() override;
    void showWithAnimation(const AnimationCallbacks& callbacks);
    void hideWithAnimation(const AnimationCallbacks& callbacks);

    void showButton();
    void hideButton();
    void showButtonWithAnimation(const AnimationCallbacks& callbacks);
    void hideButtonWithAnimation(const AnimationCallbacks& callbacks);

    void reset() override;
    /// Puts the wheel in its place, with the first pocket at the top and no ball.
    void resetView();
    void languageChanged();
    void enableView(bool enabled) override;

private:
    void findNodes(NodeBinder& nodes) override;
    void setUp() override;
    void onNewGameButton();
    void onSpinComplete();

    WheelAnimation wheel_;
    Button* newGame_ = nullptr;
    kivra::Vec2 home_;
    int sectorsCount_ = 0;
};

}  // namespace roulette_app
