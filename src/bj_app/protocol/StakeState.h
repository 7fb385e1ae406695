// What the player bets with a deal, and what becomes of the side bets.
#pragma once

#include "common/protocol/JsonEntity.h"

namespace bj_app {

/// A side bet as the server reports it.
struct SideStake : common::JsonEntity {
    bool deserialize(const rapidjson::Value& value) override;

    bool finished = false;
    int amount = 0;
    /// Includes the amount.
    int payout = 0;
};

/// The two pair bets: "1" is the dealer's pair and "2" the player's. They leave as amounts and come back
/// as results.
struct SideStakes : common::JsonEntity {
    bool deserialize(const rapidjson::Value& value) override;
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    int dealersPair = 0;
    int playersPair = 0;
    SideStake dealersResult;
    SideStake playersResult;
};

struct StakeState : common::JsonEntity {
    bool deserialize(const rapidjson::Value& value) override;
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    SideStakes& getSideStakes() { return sideStakes; }

    int slotId = 0;
    int handId = 0;
    int amount = 0;
    SideStakes sideStakes;
};

}  // namespace bj_app
