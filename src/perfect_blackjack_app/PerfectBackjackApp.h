#pragma once

#include "bj_app/BjApp.h"

namespace perfect_blackjack_app {

/// Blackjack with two side bets: that the player's first two cards are a pair, and that the dealer's are.
class PerfectBackjackApp : public bj_app::BjApp {
public:
    int getGameTypeId() const override;

protected:
    std::unique_ptr<bj_app::AppModelImpl> createAppModel(bj_app::IDataSourceProvider& network) override;
    std::unique_ptr<bj_app::GameControllerImpl> createGameController() override;
    std::unique_ptr<bj_app::ViewControllerImpl> createViewController() override;
};

core::IApp* createApp();

}  // namespace perfect_blackjack_app
