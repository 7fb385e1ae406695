/*
 * Builds the request texts for the game server and reads its answers. An answer goes through its
 * base class first, and its roulette part is read only if that succeeds. A spin, live or restored,
 * is accepted only when GameState finds it whole and its sector lies on the wheel; otherwise the
 * answer gets an error and fails. Join answers must also bring playable limits.
 */
#include "roulette_app/protocol/Messages.h"

#include "common/json/Json.h"
#include "engine/files/Json.h"
#include "roulette_app/RouletteApp.h"
#include "roulette_app/protocol/ErrorTexts.h"
#include "slidergame_app/table/ErrorTexts.h"

namespace roulette_app {

namespace json = common::json;

namespace {

bool isOnWheel(int sector) {
    const RouletteApp* app = RouletteApp::getApp();
    // Without an app there is no wheel to ask, so only negative sectors are refused, among them
    // SpinResult::kNoSector, which is -1.
    return app ? app->isOnWheel(sector) : sector >= 0;
}

/// Whether the table can show the spin as the server sent it, on its own wheel.
bool isWholeSpin(const GameState& read, const json::Value& source) {
    return read.isWholeSpin(source) && isOnWheel(read.getSpinResult().getSector());
}

}  // namespace

StartRoundRequest::StartRoundRequest(const Bets& bets) {
    setCode(kStartRound);
    for (const auto& [name, amount] : bets) bets_.addBet(name, slidergame_app::toWireAmount(amount));
    // The server takes no spin without a bet, so a watch spin names a token one.
    if (bets.empty()) bets_.addBet(getBetName(EBetId::Zero), 1);
    // Taken from the argument because bets_ is no longer empty here: for a watch spin it already
    // holds the token bet.
    setWatchMode(bets.empty());
}

bool StartRoundRequest::serialize(std::string& text) const {
    json::Document document(rapidjson::kObjectType);
    json::Value bets(rapidjson::kObjectType);
    if (!bets_.serialize(document, bets)) return false;
    json::Value body;
    json::add(document, body, "Code", getCode());
    json::add(document, body, "Bets", std::move(bets));
    json::add(document, body, "Mode", mode_);
    return serializeRequest(document, body, text);
}

bool FinishRoundRequest::serialize(std::string& text) const {
    json::Document document(rapidjson::kObjectType);
    json::Value body;
    // The body names no round, only the code, so the moment at which the request arrives decides
    // which round it settles.
    json::add(document, body, "Code", getCode());
    return serializeRequest(document, body, text);
}

bool StartRoundResponse::deserializeResponse(const json::Value& root) {
    if (!GameResponse::deserializeResponse(root)) return false;
    json::Document state;
    // The order matters: the check looks for the spin where the status fields point, and
    // deserialize has to fill those first.
    if (getGameResponse(root, state) && gameState_.deserialize(state) && isWholeSpin(gameState_, state))
        return true;
    setError(slidergame_app::unusableStateError());
    return false;
}

bool JoinResponse::deserializeResponse(const json::Value& root) {
    if (!thin_client::JoinResponse::deserializeResponse(root)) return false;
    if (const json::Value* limits = json::find(root, "Limits")) limits_.deserialize(*limits);
    // Tested before any restored round is read, so a join without playable limits fails even if it
    // carries an unfinished spin.
    if (!limits_.isPlayable()) {
        setError({common::ErrorType::Game, static_cast<int>(EGameError::Unexpected),
                  "Table limits are unavailable"});
        return false;
    }

    json::Document state;
    // The state is JSON text inside the JSON answer and needs a parse of its own. If that fails,
    // the join still succeeds, with no statistics and no round to restore.
    if (!kivra::parseJson(json::get<std::string>(root, "GameState").value_or(""), state)) return true;
    if (const json::Value* statistics = json::find(state, "InterSessionData"))
        hotColdData_.deserialize(*statistics);
    const json::Value* spin = json::find(state, "DisconnectionData");
    if (!spin) return true;
    disconnectionData_.deserialize(*spin);
    // A restored spin is held to the rules of a live one.
    if (!hasDisconnectionData() || isWholeSpin(disconnectionData_, *spin)) return true;
    setError(slidergame_app::unusableStateError());
    return false;
}

bool ConfigurationResponse::deserialize(const std::string& text) {
    const RouletteApp* app = RouletteApp::getApp();
    // The base has to read the answer before the app can judge it below, and without an app there
    // is nothing to judge it, so the answer fails.
    if (!thin_client::ConfigurationResponse::deserialize(text) || !app) return false;
    const json::Value* logic = app->validatedGameLogic(*this);
    return logic && gameLogic_.deserialize(*logic);
}

}  // namespace roulette_app
