// What a table game's model and its network say to each other, whatever the game. Each game adds its own
// messages to both.
#pragma once

#include <string>
#include <vector>

#include "common/protocol/ErrorState.h"

namespace common {
class GameApiResponse;
}

namespace thin_client {
class LoginResponse;
}

namespace slidergame_app {

/// Each request returns whether it was sent; one that was not is never answered.
class ITableDataProvider {
public:
    virtual ~ITableDataProvider() = default;

    /// Answers that are still on their way are dropped.
    virtual void unregisterClient() = 0;
    virtual void disconnect() = 0;
    virtual bool requestConfiguration(std::vector<std::string> keys) = 0;
    virtual bool requestLogin() = 0;
    virtual bool requestJoin() = 0;
    /// Nobody hears its answer.
    virtual bool requestLeave() = 0;
    /// A game message dropped since the last join may have been carried out by the server.
    virtual bool hasDroppedAMessageThatMayHaveArrived() const = 0;
};

/// A virtual base. A game's client adds `onConfiguration` and `onJoin`, with its own answer classes.
class ITableDataClient {
public:
    virtual ~ITableDataClient() = default;

    virtual void onLogin(const thin_client::LoginResponse& answer) = 0;
    virtual void onLoginError(const common::ErrorState& error) = 0;
    virtual void onJoinError(const common::ErrorState& error) = 0;
    virtual void onConfigurationError(const common::ErrorState& error) = 0;
    /// A game message has failed. Its error handler hears of it next.
    virtual void onRefusal(const common::GameApiResponse& answer) = 0;
};

}  // namespace slidergame_app
