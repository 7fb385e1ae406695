// What the game server says about a round.
#pragma once

#include <vector>

#include "roulette_app/Bets.h"
#include "roulette_app/protocol/BetsState.h"

namespace roulette_app {

/// The server's statistics of the numbers. No rule of the game uses them.
class HotColdNumbersData : public common::JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;

    int getTotalRounds() const { return totalRounds_; }
    void setTotalRounds(int rounds) { totalRounds_ = rounds; }
    const std::vector<int>& getSectors() const { return sectors_; }
    void setSectors(std::vector<int> sectors) { sectors_ = std::move(sectors); }

private:
    int totalRounds_ = 0;
    std::vector<int> sectors_;
};

class SpinResult : public common::JsonEntity {
public:
    /// The sector of a result that names none. Nothing is shown for it.
    static constexpr int kNoSector = -1;

    bool deserialize(const rapidjson::Value& value) override;

    /// The winning number.
    int getSector() const { return sector_; }
    void setSector(int sector) { sector_ = sector; }
    int getRoundWin() const { return roundWin_; }
    void setRoundWin(int amount) { roundWin_ = amount; }
    int getRoundBet() const { return roundBet_; }
    void setRoundBet(int amount) { roundBet_ = amount; }
    const BetsState& getBetsState() const { return bets_; }
    void setBetsState(BetsState bets) { bets_ = std::move(bets); }

    /// What each bet staked, and what it won. Of two bets with one name the first counts.
    Bets getStakes() const { return amounts(&BetState::getValue); }
    Bets getWinningBets() const { return amounts(&BetState::getWinAmount); }

private:
    Bets amounts(int (BetState::*amount)() const) const;

    int sector_ = kNoSector;
    int roundWin_ = 0;
    int roundBet_ = 0;
    BetsState bets_;
};

class GameState : public common::JsonEntity {
public:
    /// How far the round has come. The model keeps it; the server never sends it.
    enum class EStateType {
        None = -1,
        Cached = 0,  ///< The table is shown with the cached limits, before the join.
        Betting = 1,
        SpinStarted = 2,
        RoundFinished = 3,
    };

    bool deserialize(const rapidjson::Value& value) override;
    /// Writes nothing. False when the document or the value is null.
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;
    /// Whether the state, once read from `value`, holds a spin whose number, win, stake and bets are all
    /// there, readable and in range. The reading skips what it cannot read, which the table must not show in
    /// place of the server's result.
    bool isWholeSpin(const rapidjson::Value& value) const;

    EStateType getState() const { return state_; }
    void setState(EStateType state) { state_ = state; }
    int getGameStatus() const { return gameStatus_; }
    void setGameStatus(int status) { gameStatus_ = status; }
    bool getRoundStarted() const { return roundStarted_; }
    void setRoundStarted(bool started) { roundStarted_ = started; }
    int getMode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }
    const SpinResult& getSpinResult() const { return spinResult_; }
    void setSpinResult(SpinResult result) { spinResult_ = std::move(result); }
    const HotColdNumbersData& getHotColdData() const { return hotColdData_; }
    void setHotColdData(HotColdNumbersData data) { hotColdData_ = std::move(data); }

private:
    /// Where the spin's result stands in `value`, as the status says; null when it is not there.
    const rapidjson::Value* findSpinResult(const rapidjson::Value& value) const;

    EStateType state_ = EStateType::None;
    int gameStatus_ = 0;
    bool roundStarted_ = false;
    int mode_ = 0;
    SpinResult spinResult_;
    HotColdNumbersData hotColdData_;
};

}  // namespace roulette_app
