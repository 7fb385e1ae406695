/*
 * Supplies this game's own model, controller and view to the shared blackjack app through its
 * creation methods.
 */
#include "perfect_blackjack_app/PerfectBackjackApp.h"

#include "contract/GameTypes.h"
#include "perfect_blackjack_app/AppModelImpl.h"
#include "perfect_blackjack_app/GameControllerImpl.h"
#include "perfect_blackjack_app/ViewControllerImpl.h"

namespace perfect_blackjack_app {

int PerfectBackjackApp::getGameTypeId() const {
    return static_cast<int>(slider_lobby::ESMItem::PerfectBlackjack);
}

std::unique_ptr<bj_app::AppModelImpl> PerfectBackjackApp::createAppModel(
    bj_app::IDataSourceProvider& network) {
    return std::make_unique<AppModelImpl>(*this, network);
}

std::unique_ptr<bj_app::GameControllerImpl> PerfectBackjackApp::createGameController() {
    // The model is dereferenced here and for the view, so it has to exist before either is
    // created.
    return std::make_unique<GameControllerImpl>(*getModel());
}

std::unique_ptr<bj_app::ViewControllerImpl> PerfectBackjackApp::createViewController() {
    return std::make_unique<ViewControllerImpl>(*getModel(), *getResourceLoader());
}

core::IApp* createApp() {
    // A plain pointer from `new`: nothing here deletes the app, so that is left to whoever
    // receives it.
    return new PerfectBackjackApp;
}

}  // namespace perfect_blackjack_app
