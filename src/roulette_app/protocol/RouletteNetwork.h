/*
 * Fits the shared table network with the roulette's own provider, client and response types, and
 * adds the spin requests.
 */
#pragma once

#include "roulette_app/protocol/IDataSource.h"
#include "roulette_app/protocol/Messages.h"
#include "slidergame_app/table/TableNetwork.h"

namespace roulette_app {

/// The roulette's adapter to the game server.
class RouletteNetwork : public slidergame_app::TableNetwork<IDataSourceProvider, IDataSourceClient,
                                                            ConfigurationResponse, JoinResponse> {
public:
    bool requestStartSpin(const Bets& bets) override;
    bool requestFinishSpin() override;
    bool isFinishing() const override { return isAwaitingAnswer(finishRequest_); }

private:
    std::string describe(const common::ErrorState& error) const override;

    // Set only when a finish request has been sent; starting a spin leaves it as it is.
    int finishRequest_ = kNoRequest;
};

}  // namespace roulette_app
