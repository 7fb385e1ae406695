#pragma once

#include <array>

#include "roulette_app/LangManager.h"
#include "roulette_app/widgets/Controls.h"
#include "roulette_app/widgets/SceneWidget.h"
#include "slidergame_app/BaseView.h"

namespace roulette_app {

/// The spin button, with undo and clear beside it while there are bets.
class DecisionWidget : public SceneWidget,
                       public ILanguageClient<DecisionWidget>,
                       public slidergame_app::BaseView {
public:
    DecisionWidget() : LanguageListener(this) {}

    /// Where the panel stands when it shows: the frame's lower edge.
    void setBottomOffset(float y);
    /// Shows or hides undo and clear.
    void enableWagerButtons(bool enabled);

    void show() override;
    void hide() override;
    void showWithAnimation(const AnimationCallbacks& callbacks);
    void hideWithAnimation(const AnimationCallbacks& callbacks);

    void reset() override;
    void languageChanged();
    void enableView(bool enabled) override;

private:
    void findNodes(NodeBinder& nodes) override;
    void setUp() override;
    std::array<Button*, 3> buttons() const { return {spin_, undo_, clear_}; }
    void scaleButtons(float scale);
    /// Moves the panel while the buttons grow or shrink, and then calls `finish`.
    void slide(float y, float buttonScale, std::function<void()> finish, const AnimationCallbacks& callbacks);
    float hiddenY() const { return shownY_ + hiddenOffset_; }

    Button* spin_ = nullptr;
    Button* undo_ = nullptr;
    Button* clear_ = nullptr;
    float shownY_ = 0;
    float hiddenOffset_ = 0;
};

}  // namespace roulette_app
