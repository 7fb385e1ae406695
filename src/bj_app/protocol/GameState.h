// The whole table, as the server sends it after every step of a round. Every member is optional, and lists
// are appended to, so a record is read only once.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "bj_app/protocol/Enumerations.h"
#include "bj_app/protocol/StakeState.h"

namespace bj_app {

/// A card by its code: rank, then suit. A hidden card is "XX".
class HandCardValue {
public:
    explicit HandCardValue(std::string code) : code_(std::move(code)) {}

    const std::string& getValue() const { return code_; }
    void setValue(std::string code) { code_ = std::move(code); }
    const std::string& toString() const { return code_; }

private:
    std::string code_;
};

using CardCodes = std::vector<HandCardValue>;

struct DealerState : common::JsonEntity {
    bool deserialize(const rapidjson::Value& value) override;
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    int cardsSum = 0;
    CardCodes handCards;
};

struct HandState : common::JsonEntity {
    static constexpr int kNoAmount = -1;

    bool deserialize(const rapidjson::Value& value) override;
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    int handId = 0;
    int handStake = 0;
    int handInsurance = kNoAmount;
    int handPayout = kNoAmount;
    int cardsSum = 0;
    HandStatusType handStatus = HandStatusType::Empty;
    CardCodes handCards;
    std::vector<ActionType> actionsDone;
    std::vector<int> splitHistory;
    SideStakes sideStakes;
};

/// One seat.
struct SlotsState : common::JsonEntity {
    bool deserialize(const rapidjson::Value& value) override;
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    int slotId = 0;
    /// By ascending id, each id once.
    std::vector<HandState> hands;
};

struct GameState : common::JsonEntity {
    enum class EStateType { Ordinary = 0, Restored = 1 };
    /// Which answer brought the state.
    enum class EState { None = -1, Cached = 0, Joined = 1, Dealt = 2, Turned = 3, RoundFinished = 4 };

    bool deserialize(const rapidjson::Value& value) override;
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    /// The hands of the first seat, the only one that is played.
    std::span<const HandState> hands() const;
    bool isRestored() const { return stateType == EStateType::Restored; }
    /// Whether a round can go on from here: its current hand is done, or an action that we know is offered.
    bool isPlayable() const;

    EStateType stateType = EStateType::Ordinary;
    EState state = EState::None;
    int currentSlot = 0;
    /// Counted from 1.
    int currentHand = -1;
    std::vector<ActionType> currentActions;
    DealerState dealer;
    std::vector<SlotsState> slots;
};

/// The index of the hand whose turn it is; -1 without hands. When the state names no hand, it is the first
/// one in progress, or else the last.
int getCurrentHandIndex(const GameState& state);

/// The actions of a list that the player can be asked about.
struct Offer {
    explicit Offer(const std::vector<ActionType>& actions);

    bool hasDecision() const { return hit || stand || doubleDown || split; }

    bool hit, stand, doubleDown, split;
    bool insuranceQuestion, evenMoney;
};

}  // namespace bj_app
