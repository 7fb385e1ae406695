/*
 * Reads and writes a stake together with its side bets. The two directions share their keys but
 * not their fields: writing sends the pair amounts as plain numbers, while reading expects an
 * object under the same key and fills the results. A stake that is written and read back therefore
 * does not regain its pair amounts.
 */
#include "bj_app/protocol/StakeState.h"

#include "bj_app/protocol/EntityJson.h"

namespace bj_app {
namespace {

constexpr char kDealersPair[] = "1";
constexpr char kPlayersPair[] = "2";

}  // namespace

bool SideStake::deserialize(const json::Value& value) {
    json::read(value, "Finished", finished);
    json::read(value, "Amount", amount);
    json::read(value, "Payout", payout);
    return value.IsObject();
}

bool SideStakes::deserialize(const json::Value& value) {
    readEntity(value, kDealersPair, dealersResult);
    readEntity(value, kPlayersPair, playersResult);
    return value.IsObject();
}

bool SideStakes::serialize(json::Document& document, json::Value& value) const {
    if (!isWritable(document, value)) return false;
    // A pair that was not bet on is left out instead of sent as 0: amounts of 5 and 0 give only
    // the key "1" with 5.
    if (dealersPair > 0) write(document, value, kDealersPair, dealersPair);
    if (playersPair > 0) write(document, value, kPlayersPair, playersPair);
    return true;
}

bool StakeState::deserialize(const json::Value& value) {
    json::read(value, "SlotId", slotId);
    json::read(value, "HandId", handId);
    json::read(value, "Amount", amount);
    readEntity(value, "SideStakes", sideStakes);
    return value.IsObject();
}

bool StakeState::serialize(json::Document& document, json::Value& value) const {
    if (!isWritable(document, value)) return false;
    write(document, value, "SlotId", slotId);
    write(document, value, "HandId", handId);
    write(document, value, "Amount", amount);
    write(document, value, "SideStakes", sideStakes);
    return true;
}

}  // namespace bj_app
