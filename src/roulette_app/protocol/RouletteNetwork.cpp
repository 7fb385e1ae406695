/*
 * Sends the two spin requests as game messages, each paired with the client methods that take its
 * answer and its error.
 */
#include "roulette_app/protocol/RouletteNetwork.h"

#include "roulette_app/protocol/ErrorTexts.h"

namespace roulette_app {

bool RouletteNetwork::requestStartSpin(const Bets& bets) {
    StartRoundRequest request(bets);
    return sendGameMessage(request, &IDataSourceClient::onStartSpin, &IDataSourceClient::onStartError);
}

bool RouletteNetwork::requestFinishSpin() {
    FinishRoundRequest request;
    if (!sendGameMessage(request, &IDataSourceClient::onFinishSpin, &IDataSourceClient::onFinishError))
        return false;
    // Read straight after a successful send; a failed one leaves the earlier request on record for
    // isFinishing.
    finishRequest_ = lastGameMessage();
    return true;
}

std::string RouletteNetwork::describe(const common::ErrorState& error) const {
    return GetErrorDescInternal(error);
}

}  // namespace roulette_app
