#pragma once

#include "network/thin_client/protocol/Configuration.h"
#include "network/thin_client/protocol/Login.h"
#include "network/thin_client/protocol/Table.h"

namespace thin_client {

/// Hears every answer of the game server before the callback of its request does.
class IGameNetworkClient {
public:
    virtual void onConfig(const ConfigurationResponse& answer) = 0;
    virtual void onLogin(const LoginResponse& answer) = 0;
    virtual void onJoin(const JoinResponse& answer) = 0;
    virtual void onGameMsg(const GameResponse& answer) = 0;
    /// A game message was answered with an error; `handleError` follows.
    virtual void onGameMsgError(const GameResponse& answer) = 0;
    virtual void onLeave(const common::JsonResponse& answer) = 0;

    virtual void handleError(const common::ErrorState& error) = 0;
    virtual void handleConnectionError(const common::ErrorState& error) = 0;

    /// Returns true and sets `hold` when the answer starts a regulation.
    virtual bool checkRegulation(const GameResponse& answer, bool& hold) = 0;
    /// A join has brought back an interrupted round. Its callback waits for
    /// `GameNetwork::onJoinResponseHandled`. Returns whether the player is being told.
    virtual bool handleRestoredSession() = 0;

protected:
    ~IGameNetworkClient() = default;
};

}  // namespace thin_client
