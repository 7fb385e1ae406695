/*
 * Wraps each player request in its message and names the two client callbacks, one for the answer
 * and one for the error, that sendGameMessage is to use. Its bool result is passed straight back
 * to the caller.
 */
#include "bj_app/protocol/BlackJackNetwork.h"

#include "bj_app/protocol/ErrorTexts.h"

namespace bj_app {

bool BlackJackNetwork::requestDeal(const StakeState& stake) {
    DealRequest message;
    // The message takes a list, which here holds a single stake.
    message.setStakes({stake});
    return sendGameMessage(message, &IDataSourceClient::onDeal, &IDataSourceClient::onDealError);
}

bool BlackJackNetwork::requestTurn(ActionType action) {
    TurnRequest message;
    message.setAction(action);
    return sendGameMessage(message, &IDataSourceClient::onTurn, &IDataSourceClient::onTurnError);
}

bool BlackJackNetwork::requestFinishRound() {
    FinishRoundRequest message;
    return sendGameMessage(message, &IDataSourceClient::onFinishRound,
                           &IDataSourceClient::onFinishRoundError);
}

std::string BlackJackNetwork::describe(const common::ErrorState& error) const {
    return GetErrorDescInternal(error);
}

}  // namespace bj_app
