#pragma once

#include <cstdint>
#include <string>

#include "common/protocol/ErrorState.h"
#include "sportService/SportTypes.h"

namespace sport_service {

/// What a game tells the host. A report that answers a command is sent only while that command is pending,
/// and then once; those that return a bool say whether they were sent.
class ISportProvider {
public:
    /// In minor units of the player's currency.
    virtual void sendBalance(std::int64_t balance) = 0;
    /// The state goes along unless it is None.
    virtual void requestHostAction(HostActionType action, GameStateType state = GameStateType::None) = 0;
    virtual void requestOpenUrl(const std::string& url) = 0;

    virtual void onLoaded() = 0;
    /// Answers an init.
    virtual bool onInitialized() = 0;
    /// Answers a logout.
    virtual void onLoggedOut() = 0;
    /// Answers a reset.
    virtual void onReset() = 0;
    /// Rounds are not reported while a command is pending.
    virtual void onStartRound() = 0;
    virtual void onEndRound() = 0;
    /// Asks the host to hide the panel.
    virtual void onCloseGame(CloseGameReason reason) = 0;

    virtual void onError(SportErrorType code, const std::string& description) = 0;
    /// Answers an init that asked for the given game.
    virtual bool onInitError(SportErrorType code, const std::string& description, int gameTypeId) = 0;
    /// Answers an init.
    virtual bool onInitError(common::ErrorType type, const common::ErrorState& error) = 0;
    /// Answers a logout.
    virtual bool onLogoutError(common::ErrorType type, const common::ErrorState& error) = 0;
    /// Always sent; it ends whichever command is pending.
    virtual bool onSessionExpired(common::ErrorType type, const common::ErrorState& error) = 0;

protected:
    ~ISportProvider() = default;
};

}  // namespace sport_service
