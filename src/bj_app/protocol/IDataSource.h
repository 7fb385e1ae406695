// What the blackjack model and its network say to each other.
#pragma once

#include "bj_app/protocol/Messages.h"
#include "slidergame_app/table/ITableData.h"

namespace bj_app {

class IDataSourceClient : public virtual slidergame_app::ITableDataClient {
public:
    virtual void onConfiguration(const ConfigurationResponse& answer) = 0;
    virtual void onJoin(const JoinResponse& answer) = 0;
    /// The join restores a round, which `onJoin` takes once the player has been told of it; until then the
    /// lobby's bar shows what it holds at stake.
    virtual void showRestoredStakes(const JoinResponse& answer) = 0;
    virtual void onDeal(const DealResponse& answer) = 0;
    virtual void onTurn(const TurnResponse& answer) = 0;
    virtual void onFinishRound(const FinishRoundResponse& answer) = 0;
    virtual void onDealError(const common::ErrorState& error) = 0;
    virtual void onTurnError(const common::ErrorState& error) = 0;
    virtual void onFinishRoundError(const common::ErrorState& error) = 0;
};

/// A game message is refused while the answer to the last one is awaited.
class IDataSourceProvider : public slidergame_app::ITableDataProvider {
public:
    /// The client is not owned.
    virtual void registerClient(IDataSourceClient* client) = 0;
    virtual bool requestDeal(const StakeState& stake) = 0;
    virtual bool requestTurn(ActionType action) = 0;
    virtual bool requestFinishRound() = 0;
};

}  // namespace bj_app
