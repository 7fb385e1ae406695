#pragma once

#include "roulette_app/LangManager.h"
#include "roulette_app/widgets/Controls.h"
#include "roulette_app/widgets/SceneWidget.h"

namespace euro_roulette_app {

/// A banner with a note on the game session. It bounces into view and vanishes at once.
class GameSessionInfoWidget : public roulette_app::PopUpWidget,
                              public roulette_app::ILanguageClient<GameSessionInfoWidget> {
public:
    GameSessionInfoWidget() : LanguageListener(this) {}

    /// Moves the banner down from its place in the scene, to stay below the host's score board.
    void lowerBy(float distance) { node().setPositionY(homeY_ - distance); }
    void languageChanged();

private:
    void findNodes(common::NodeBinder& nodes) override;
    void setUp() override;
    kivra::Action growth() const override;
    kivra::Action shrinkage() const override { return kivra::actions::delay(0); }

    roulette_app::Text* message_ = nullptr;
    float homeY_ = 0;
};

}  // namespace euro_roulette_app
