/*
 * Fits the shared table connection with blackjack's message types, and adds the requests to deal,
 * act and finish a round, along with the wording of errors.
 */
#pragma once

#include "bj_app/protocol/IDataSource.h"
#include "slidergame_app/table/TableNetwork.h"

namespace bj_app {

/// The blackjack games' line to the game server.
class BlackJackNetwork : public slidergame_app::TableNetwork<IDataSourceProvider, IDataSourceClient,
                                                             ConfigurationResponse, JoinResponse> {
public:
    bool requestDeal(const StakeState& stake) override;
    bool requestTurn(ActionType action) override;
    bool requestFinishRound() override;

private:
    std::string describe(const common::ErrorState& error) const override;
};

}  // namespace bj_app
