/*
 * Prepares the banner's label and its bounce, and notes where the scene put it.
 */
#include "euro_roulette_app/GameSessionInfoWidget.h"

namespace euro_roulette_app {

void GameSessionInfoWidget::findNodes(common::NodeBinder& nodes) {
    kivra::Node* background = nullptr;
    nodes.bind(background, "bg");
    nodes.bind(message_, "message");
}

void GameSessionInfoWidget::setUp() {
    // lowerBy measures from this place, so repeated calls replace each other and do not add up.
    homeY_ = node().getPositionY();
    message_->setFontName("RudoruDivor/fonts/RobotoCondensed-Light.ttf");
    message_->setTextColor(kivra::kBlack);
    languageChanged();
    hide();
}

void GameSessionInfoWidget::languageChanged() {
    if (message_) roulette_app::localize(*message_, "GAME_SESSIONS_INFO");
}

kivra::Action GameSessionInfoWidget::growth() const {
    using namespace kivra::actions;
    // Overshoots to 105%, dips to 95% and settles at full size, in 0.22 seconds.
    return sequence({scaleTo(0.06f, 1.05f), scaleTo(0.08f, 0.95f), scaleTo(0.08f, 1)});
}

}  // namespace euro_roulette_app
