/*
 * Supplies the factory, the game type id and the view of this roulette, and leaves the rest to
 * RouletteApp.
 */
#include "euro_roulette_app/EuroRouletteApp.h"

#include "contract/GameTypes.h"
#include "euro_roulette_app/MainView.h"

namespace euro_roulette_app {

core::IApp* createApp() {
    return new EuroRouletteApp();
}

int EuroRouletteApp::getGameTypeId() const {
    return static_cast<int>(slider_lobby::ESMItem::EuroRoulette);
}

roulette_app::MainView* EuroRouletteApp::createAppView() {
    return MainView::create(this);
}

}  // namespace euro_roulette_app
