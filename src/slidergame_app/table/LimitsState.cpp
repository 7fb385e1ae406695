/*
 * Reads a table's limits from JSON and writes them back under the same keys, so that a saved
 * record can be read again. Reading also notes whether the essential fields were present, and the
 * check for playable limits joins that note with the present values.
 */
#include "slidergame_app/table/LimitsState.h"

#include <algorithm>

#include "common/json/Json.h"

namespace slidergame_app {

namespace json = common::json;

bool LimitsState::deserialize(const json::Value& value) {
    const json::Value* chips = json::find(value, "BetsArray");
    // The setters leave this flag alone, so limits filled only by them are not playable, whatever
    // their numbers.
    isComplete_ =
        json::get<int>(value, "MinBet") && json::get<int>(value, "MaxBet") && chips && chips->IsArray();
    json::read(value, "DefaultBetIndex", defaultBetIndex_);
    json::read(value, "MaxBet", maxBet_);
    json::read(value, "MaxSideBet", maxSideBet_);
    json::read(value, "MinBet", minBet_);
    json::read(value, "MinSideBet", minSideBet_);
    common::deserializeJsonIntArray(value, "BetsArray", betsArray_);
    return value.IsObject();
}

bool LimitsState::isPlayable() const {
    const bool hasChip = std::ranges::any_of(betsArray_, [](int chip) { return chip > 0; });
    // A minimum of 5, a maximum of 100 and chips {0, 5} pass; a minimum of 200 fails against that
    // maximum.
    return isComplete_ && minBet_ > 0 && minBet_ <= maxBet_ && hasChip;
}

bool LimitsState::serialize(json::Document& document, json::Value& value) const {
    if (document.IsNull() || value.IsNull()) return false;
    json::add(document, value, "MinBet", minBet_);
    json::add(document, value, "MaxBet", maxBet_);
    json::add(document, value, "MinSideBet", minSideBet_);
    json::add(document, value, "MaxSideBet", maxSideBet_);
    json::add(document, value, "DefaultBetIndex", defaultBetIndex_);
    json::Value bets(rapidjson::kArrayType);
    for (const int bet : betsArray_) bets.PushBack(bet, document.GetAllocator());
    json::add(document, value, "BetsArray", std::move(bets));
    return true;
}

}  // namespace slidergame_app
