#pragma once

#include "common/protocol/ErrorState.h"

namespace sport_service {
class ISportDataClient;
}

namespace slidergame_app {

/// The concrete game's model, as the slider base sees it.
class ISliderGameClient {
public:
    virtual ~ISliderGameClient() = default;

    virtual void run() = 0;
    virtual void resume() = 0;
    /// The player has changed from play chips to real money.
    virtual void restart() = 0;

    virtual void onPopupActionCancel() = 0;
    virtual void onPopupActionOK() = 0;
    virtual void onPopupActionCloseGame() = 0;
    virtual void onPopupActionDeposit() = 0;
    virtual void onPopupActionRetry() = 0;
    virtual void onPopupActionRelogin() = 0;

    /// The popup for either error is open already.
    virtual void onRegulationError(const common::ErrorState& error) = 0;
    virtual void onConnectionError(const common::ErrorState& error) = 0;

    /// Whether there is a table that the player could go back to from an error.
    virtual bool isUIEnabled() const { return false; }
    /// False while a popup is open.
    virtual void enableUI(bool /*enable*/) {}

    /// Who takes the host's messages for the game; null when nobody does.
    virtual sport_service::ISportDataClient* getSportDataClient() = 0;
};

}  // namespace slidergame_app
