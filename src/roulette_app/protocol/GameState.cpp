/*
 * Reads what the server says of a round, with its spin result and number statistics, and judges
 * whether the spin is complete. GameState reads its status fields first, because they decide
 * whether the parts stand in the state itself or under names of their own. Reading skips over
 * gaps, so code that relies on the spin calls isWholeSpin afterwards with the same JSON.
 */
#include "roulette_app/protocol/GameState.h"

#include <algorithm>

#include "common/json/Json.h"

namespace roulette_app {

namespace json = common::json;

namespace {

/// With this status, as in a started round, the result's members stand in the state itself.
constexpr int kFlatStatus = 2;

}  // namespace

bool HotColdNumbersData::deserialize(const json::Value& value) {
    json::read(value, "TotalRounds", totalRounds_);
    if (const json::Value* sectors = json::findObject(value, "Sectors")) {
        // Counts are fetched by key, not by the order of the members. With the keys "0" to "36"
        // there are 37 members, so the loop asks for 0 to 36 and each index in the vector equals
        // its number.
        for (unsigned number = 0; number < sectors->MemberCount(); ++number) {
            if (const auto count = json::get<int>(*sectors, std::to_string(number)))
                sectors_.push_back(*count);
        }
    }
    return value.IsObject();
}

bool SpinResult::deserialize(const json::Value& value) {
    json::read(value, "Sector", sector_);
    json::read(value, "RoundWin", roundWin_);
    json::read(value, "RoundBet", roundBet_);
    if (const json::Value* bets = json::findArray(value, "Bets")) bets_.deserialize(*bets);
    return value.IsObject();
}

// The getter is passed in, so stakes and wins share one loop. emplace leaves an existing name
// alone, which is why the first of two equal names counts.
Bets SpinResult::amounts(int (BetState::*amount)() const) const {
    Bets amounts;
    for (const BetState& bet : bets_.getBets()) amounts.emplace(bet.getName(), (bet.*amount)());
    return amounts;
}

bool GameState::deserialize(const json::Value& value) {
    if (!value.IsObject()) return false;
    json::read(value, "Mode", mode_);
    json::read(value, "GameStatus", gameStatus_);
    json::read(value, "RoundStarted", roundStarted_);

    // Needs the status and the started flag read above. Status 2, or any status with the round
    // started, means flat; status 0 without a started round means the parts are looked up by name.
    const bool isFlat = gameStatus_ == kFlatStatus || roundStarted_;
    // In a flat state both parts are given the same object, and each picks out its own members.
    const auto readPart = [&](const char* name, JsonEntity& part) {
        if (const json::Value* source = isFlat ? &value : json::findObject(value, name))
            part.deserialize(*source);
    };
    readPart("SpinResult", spinResult_);
    readPart("HotColdNumbersData", hotColdData_);
    return true;
}

// Relies on the fields that deserialize has filled, so it must be called after it and with the
// same value, or it may look in the wrong place.
const json::Value* GameState::findSpinResult(const json::Value& value) const {
    const bool isFlat = gameStatus_ == kFlatStatus || roundStarted_;
    return isFlat ? &value : json::findObject(value, "SpinResult");
}

bool GameState::isWholeSpin(const json::Value& value) const {
    // Absent, or a 32-bit amount of 0 or more.
    const auto isAmount = [](const json::Value& owner, const char* name) {
        const json::Value* member = json::find(owner, name);
        // An absent member becomes 0 and passes, while one that is present but unreadable leaves
        // the optional empty and fails.
        const auto amount = member ? json::as<int>(*member) : 0;
        return amount && *amount >= 0;
    };
    const auto isBet = [&](const json::Value& bet) {
        return json::get<std::string>(bet, "Name") && isAmount(bet, "Value") && isAmount(bet, "WinAmount");
    };
    const json::Value* spin = value.IsObject() ? findSpinResult(value) : nullptr;
    // Unlike the amounts, the sector may not be absent. Its range is not tested here, since that
    // depends on the wheel in play.
    if (!spin || !json::get<int>(*spin, "Sector")) return false;
    const json::Value* bets = json::find(*spin, "Bets");
    // A spin without "Bets" is still whole, but one bad bet in the array rejects the entire spin.
    return isAmount(*spin, "RoundWin") && isAmount(*spin, "RoundBet") &&
           (!bets || (bets->IsArray() && std::ranges::all_of(json::elements(*bets), isBet)));
}

bool GameState::serialize(json::Document& document, json::Value& value) const {
    return !document.IsNull() && !value.IsNull();
}

}  // namespace roulette_app
