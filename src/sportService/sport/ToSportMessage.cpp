/*
 * Writes a message's fields into the JSON document, after those of the base class, and leaves out
 * a state, balance or game type that still has its default.
 */
#include "sportService/sport/ToSportMessage.h"

#include "common/json/Json.h"

namespace sport_service {

namespace json = common::json;

void ToSportMessage::doSerialize(rapidjson::Document& document) const {
    SportBaseMessage::doSerialize(document);
    error_.serialize(document, document);
    if (state_ != GameStateType::None) json::add(document, document, "GameState", wireText(state_));
    // Zero is a real balance and is written as {"Value": 0}; kNoBalance, being -1, is left out.
    if (balance_ >= 0) {
        rapidjson::Value balance;
        json::add(document, balance, "Value", balance_);
        json::add(document, document, "Balance", std::move(balance));
    }
    actions_.serialize(document, document);
    tracker_.serialize(document, document);
    if (gameTypeId_ != kNoGameType) json::add(document, document, "GameType", gameTypeId_);
}

}  // namespace sport_service
