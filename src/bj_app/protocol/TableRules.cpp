/*
 * Reads a table's limits and rules from JSON on top of the defaults.
 */
#include "bj_app/protocol/TableRules.h"

#include <algorithm>

#include "common/json/Json.h"

namespace bj_app {
namespace {

namespace json = common::json;

constexpr int kLowestMinBet = 2;

}  // namespace

bool LimitsState::deserialize(const json::Value& value) {
    if (!slidergame_app::LimitsState::deserialize(value)) return false;
    // The base class has to read first, since its value is what gets raised: 1 becomes 2, 5 stays.
    // Without a readable "MinBet" the base's own minimum stands.
    if (json::get<int>(value, "MinBet")) setMinBet(std::max(getMinBet(), kLowestMinBet));
    return true;
}

bool GameLogic::deserialize(const json::Value& value) {
    json::read(value, "DecksCount", decksCount_);
    if (const json::Value* rules = json::find(value, "GameLogic")) {
        if (const json::Value* dealer = json::find(*rules, "Dealer"))
            json::read(*dealer, "PeeksBJ", peeksBJ_);
        // Set even when the rules name no dealer; a deck count alone does not set it.
        initialized_ = true;
    }
    return value.IsObject();
}

}  // namespace bj_app
