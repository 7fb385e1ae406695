#pragma once

#include <cstdint>

#include "sportService/pods/OutboundPods.h"
#include "sportService/sport/SportBaseMessage.h"

namespace sport_service {

/// A message to the host. Only what has been set is written. The balance is in minor units.
class ToSportMessage : public SportBaseMessage {
public:
    static constexpr std::int64_t kNoBalance = -1;

    const SportError& getError() const { return error_; }
    void setError(SportError value) { error_ = std::move(value); }
    GameStateType getState() const { return state_; }
    void setState(GameStateType value) { state_ = value; }
    int getGameTypeId() const { return gameTypeId_; }
    void setGameTypeId(int value) { gameTypeId_ = value; }
    std::int64_t getBalance() const { return balance_; }
    void setBalance(std::int64_t value) { balance_ = value; }
    PodsArray& getRequestHostAction() { return actions_; }
    void setRequestHostAction(PodsArray value) { actions_ = std::move(value); }
    const TrackerEvent& getTracker() const { return tracker_; }
    void setTracker(TrackerEvent value) { tracker_ = std::move(value); }

private:
    void doSerialize(rapidjson::Document& document) const override;

    SportError error_;
    GameStateType state_ = GameStateType::None;
    int gameTypeId_ = kNoGameType;
    std::int64_t balance_ = kNoBalance;
    PodsArray actions_;
    TrackerEvent tracker_;
};

/// A client has started or resumed and waits for an init.
class ResetMessage : public ToSportMessage {};

/// An error report; it reaches the host even without a game type.
class ErrorMessage : public ToSportMessage {};

}  // namespace sport_service
