#pragma once

#include "bj_app/game/GameControllerImpl.h"

namespace perfect_blackjack_app {

/// Sends the pair bets with the deal, and has each settled on screen as soon as the server has.
class GameControllerImpl : public bj_app::GameControllerImpl {
public:
    using bj_app::GameControllerImpl::GameControllerImpl;

    void onConfiguration() override;
    void Reset() override;
    bool OnDeal() override;
    bool On2xbet() override;
    void OnNewStake() override;

protected:
    void updateModel() override;
    void handleSideStakes(const bj_app::GameState& state) override;
    void updateSideStakes(const bj_app::HandState& hand) override;
    void updatePlayerHandValue() override;

private:
    void forgetSideStakes();
    void settleDealersPair();

    /// As the server last reported them.
    bj_app::SideStakes sideStakes_;
    bool dealersPairSettled_ = false;
};

}  // namespace perfect_blackjack_app
