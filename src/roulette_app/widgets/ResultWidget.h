#pragma once

#include "roulette_app/Bets.h"
#include "roulette_app/LangManager.h"
#include "roulette_app/widgets/Controls.h"
#include "roulette_app/widgets/SceneWidget.h"
#include "slidergame_app/BaseView.h"

namespace roulette_app {

/// What the round has won, between the buttons that play its bets again.
class ResultWidget : public PopUpWidget,
                     public ILanguageClient<ResultWidget>,
                     public slidergame_app::BaseView {
public:
    ResultWidget() : LanguageListener(this) {}

    /// Nothing is said about a round without a win.
    void setResultAmount(Money amount);

    void show() override;
    void hide() override;
    void languageChanged();
    void enableView(bool enabled) override;

private:
    void findNodes(NodeBinder& nodes) override;
    void setUp() override;

    kivra::Node* plate_ = nullptr;
    Button* doubleRebet_ = nullptr;
    Button* rebet_ = nullptr;
    Text* heading_ = nullptr;
    Text* value_ = nullptr;
    Money amount_ = 0;
};

}  // namespace roulette_app
