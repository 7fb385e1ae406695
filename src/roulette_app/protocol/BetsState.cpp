/*
 * Moves a round's bets between JSON and the list that BetsState keeps, one bet for each array
 * element read or object member written.
 */
#include "roulette_app/protocol/BetsState.h"

#include "common/json/Json.h"

namespace roulette_app {

namespace json = common::json;

// Success means only that the value is an object. Whether the name and amounts were readable is
// checked separately by GameState::isWholeSpin.
bool BetState::deserialize(const json::Value& value) {
    json::read(value, "Name", name_);
    json::read(value, "Value", value_);
    json::read(value, "WinAmount", winAmount_);
    return value.IsObject();
}

bool BetsState::deserialize(const json::Value& value) {
    for (const json::Value& element : json::elements(value)) {
        if (BetState bet; bet.deserialize(element)) bets_.push_back(std::move(bet));
    }
    return value.IsArray() && !bets_.empty();
}

bool BetsState::serialize(json::Document& document, json::Value& value) const {
    // A default-constructed document or value is null, so the caller has to create both with a
    // type first, as StartRoundRequest does.
    if (document.IsNull() || value.IsNull()) return false;
    value.SetObject();
    for (const BetState& bet : bets_) json::add(document, value, bet.getName(), bet.getValue());
    return true;
}

void BetsState::addBet(std::string name, int amount) {
    BetState& bet = bets_.emplace_back();
    bet.setName(std::move(name));
    bet.setValue(amount);
}

}  // namespace roulette_app
