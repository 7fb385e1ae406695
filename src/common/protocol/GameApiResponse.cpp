/*
 * Turns a game answer's envelope into fields. The base class looks for an error in the envelope
 * first, the other members are read whatever it found, and the error inside the game's own JSON
 * text is looked for last. Both texts that hold JSON are parsed into documents of their own.
 */
#include "common/protocol/GameApiResponse.h"

#include "common/json/Json.h"
#include "engine/files/Json.h"

namespace common {

bool ProviderData::deserialize(const rapidjson::Value& value) {
    json::read(value, "PartnerSessionId", partnerSessionId_);
    json::read(value, "ParticipationId", participationId_);
    return value.IsObject();
}

bool GameApiResponse::deserializeResponse(const rapidjson::Value& root) {
    const bool accepted = JsonResponse::deserializeResponse(root);
    // No wallet holds less than nothing.
    if (const auto balance = json::get<std::int64_t>(root, "Balance"); balance && *balance >= 0)
        setBalance(*balance);
    json::read(root, "ProviderGameId", providerGameId_);
    json::read(root, "GameId", gameId_);
    readProviderData(root);
    readStatusInfo(root);
    // An error of the envelope wins: when `accepted` is false, the nested text is not looked at
    // and cannot replace the error already set.
    return accepted && !readGameError(root);
}

void GameApiResponse::readProviderData(const rapidjson::Value& root) {
    json::Document data;
    if (kivra::parseJson(deserializeJsonString(root, "ProviderData"), data)) providerData_.deserialize(data);
}

void GameApiResponse::readStatusInfo(const rapidjson::Value& root) {
    for (const json::Value& element : json::elements(root, "StatusInfo")) {
        if (StatusInfo status; status.deserialize(element))
            statusInfoData_.infos.push_back(status.getStatusInfo());
    }
}

bool GameApiResponse::readGameError(const rapidjson::Value& root) {
    ErrorState error;
    if (!getError(deserializeJsonString(root, "GameResponce"), error)) return false;
    // The nested error's own description is preferred; the envelope's fills in only when that is
    // empty.
    if (error.getErrorDesc().empty()) error.setErrorDesc(deserializeJsonString(root, "ErrorDesc"));
    // `getError` has just stored the type from `getResponseErrorType`, so this must come after it.
    error.setErrorType(ErrorType::Game);
    setError(error);
    return true;
}

}  // namespace common
