// What the model and the game-server adapter say to each other.
#pragma once

#include "roulette_app/Bets.h"
#include "slidergame_app/table/ITableData.h"

namespace roulette_app {

class ConfigurationResponse;
class FinishRoundResponse;
class JoinResponse;
class StartRoundResponse;

class IDataSourceClient : public virtual slidergame_app::ITableDataClient {
public:
    virtual void onConfiguration(const ConfigurationResponse& answer) = 0;
    virtual void onJoin(const JoinResponse& answer) = 0;
    /// The join restores a round, which `onJoin` takes once the player has been told of it; until then the
    /// lobby's bar shows what it holds at stake.
    virtual void showRestoredStakes(const JoinResponse& answer) = 0;
    virtual void onStartSpin(const StartRoundResponse& answer) = 0;
    virtual void onFinishSpin(const FinishRoundResponse& answer) = 0;
    virtual void onStartError(const common::ErrorState& error) = 0;
    virtual void onFinishError(const common::ErrorState& error) = 0;
};

class IDataSourceProvider : public slidergame_app::ITableDataProvider {
public:
    /// The client is not owned.
    virtual void registerClient(IDataSourceClient* client) = 0;
    /// Without bets it is a watch spin.
    virtual bool requestStartSpin(const Bets& bets) = 0;
    virtual bool requestFinishSpin() = 0;
    /// From the finish's request until its answer, its failure or a disconnect. It may be sent again
    /// meanwhile, and would then settle the round of a spin that had left in the meantime.
    virtual bool isFinishing() const = 0;
};

}  // namespace roulette_app
