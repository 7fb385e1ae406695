// Reads and writes the blackjack game's messages, and applies one rule of the game while reading.
//
// A deal, turn or restored join is refused when its state is not whole (`isWholeState`: a card, a stake or
// a payout that cannot be read or lies out of range), or leaves the player nothing to do: there is no hand,
// or the current hand is still in progress and no action that the table can ask about is offered
// (`GameState::isPlayable`). A round that a join brings back is held to the same rules as a live one; a join
// without one is never refused. The refusal is the game error "Game state is unavailable", so the answer
// takes the road of any answer that fails: the error handler of its request hears of it, and neither the
// balance nor the table sees that state. The server may have moved the round all the same, so only a new
// join goes on from there. A join whose limits let nobody bet (`LimitsState::isPlayable`) is refused too, as
// "Table limits are unavailable".
//
// Such a state would leave the player without a button to press. The rule sits in the reading, and not in
// the game controller, so that the whole answer fails before the model takes its balance and its round from
// it, and no path of its own is needed to undo them.

#include "bj_app/protocol/Messages.h"

#include "bj_app/BjApp.h"
#include "bj_app/protocol/EntityJson.h"
#include "bj_app/protocol/ErrorTexts.h"
#include "bj_app/protocol/WholeState.h"
#include "engine/files/Json.h"
#include "slidergame_app/table/ErrorTexts.h"

namespace bj_app {
namespace {

bool refuseState(common::JsonResponse& answer) {
    answer.setError(slidergame_app::unusableStateError());
    return false;
}

bool refuseLimits(common::JsonResponse& answer) {
    answer.setError({common::ErrorType::Game, static_cast<int>(ErrorCodeType::Unexpected),
                     "Table limits are unavailable"});
    return false;
}

}  // namespace

bool CodedRequest::serialize(std::string& text) const {
    json::Document document(rapidjson::kObjectType);
    json::Value body(rapidjson::kObjectType);
    writeMembers(document, body);
    write(document, body, "Code", getCode());
    return serializeRequest(document, body, text);
}

void DealRequest::writeMembers(json::Document& document, json::Value& body) const {
    write(document, body, "Stakes", stakes_);
}

void TurnRequest::writeMembers(json::Document& document, json::Value& body) const {
    write(document, body, "Action", action_);
}

bool StateResponse::deserializeResponse(const json::Value& root) {
    if (!GameResponse::deserializeResponse(root)) return false;
    gameState_.state = step_;
    if (step_ == GameState::EState::RoundFinished) return true;

    json::Document game;
    const json::Value* state = getGameResponse(root, game) ? json::findObject(game, "GameState") : nullptr;
    if (state) gameState_.deserialize(*state);
    return (state && isWholeState(*state, gameState_) && gameState_.isPlayable()) || refuseState(*this);
}

bool JoinResponse::deserializeResponse(const json::Value& root) {
    if (!thin_client::JoinResponse::deserializeResponse(root)) return false;
    readEntity(root, "Limits", limits_);
    if (!limits_.isPlayable()) return refuseLimits(*this);

    json::Document game;
    if (!kivra::parseJson(common::deserializeJsonString(root, "GameState"), game)) return true;
    const json::Value* interrupted = json::findObject(game, "DisconnectionData");
    if (!interrupted) return true;
    disconnectionData_.deserialize(*interrupted);
    disconnectionData_.stateType = GameState::EStateType::Restored;
    disconnectionData_.state = GameState::EState::Joined;
    return (isWholeState(*interrupted, disconnectionData_) && disconnectionData_.isPlayable()) ||
           refuseState(*this);
}

bool ConfigurationResponse::deserialize(const std::string& text) {
    if (!thin_client::ConfigurationResponse::deserialize(text) || !BjApp::getApp()) return false;
    const json::Value* logic = BjApp::getApp()->validatedGameLogic(*this);
    return logic && gameLogic_.deserialize(*logic);
}

}  // namespace bj_app
