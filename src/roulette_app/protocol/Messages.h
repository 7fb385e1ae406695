// The roulette's requests to the game server, and its answers.
#pragma once

#include "network/thin_client/protocol/Configuration.h"
#include "network/thin_client/protocol/Table.h"
#include "roulette_app/protocol/GameLogic.h"
#include "roulette_app/protocol/GameState.h"
#include "slidergame_app/table/LimitsState.h"

namespace roulette_app {

using LimitsState = slidergame_app::LimitsState;

enum MessageCode { kStartRound = 1001, kFinishRound = 1002, kRoundStarted = 2001, kRoundFinished = 2002 };

class StartRoundRequest : public thin_client::GameRequest {
public:
    /// Without bets it is a watch spin, which stakes nothing.
    explicit StartRoundRequest(const Bets& bets);

    bool serialize(std::string& text) const override;

    int getMode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }
    const BetsState& getBets() const { return bets_; }
    void setBets(BetsState bets) { bets_ = std::move(bets); }

private:
    BetsState bets_;
    int mode_ = 0;
};

class FinishRoundRequest : public thin_client::GameRequest {
public:
    FinishRoundRequest() { setCode(kFinishRound); }

    bool serialize(std::string& text) const override;
};

class StartRoundResponse : public thin_client::GameResponse {
public:
    StartRoundResponse() { setCode(kRoundStarted); }

    /// An answer that names no number of the running game's wheel is a game error.
    bool deserializeResponse(const rapidjson::Value& root) override;

    const GameState& getGameState() const { return gameState_; }
    void setGameState(GameState state) { gameState_ = std::move(state); }

private:
    GameState gameState_;
};

class FinishRoundResponse : public thin_client::GameResponse {
public:
    FinishRoundResponse() { setCode(kRoundFinished); }
};

class JoinResponse : public thin_client::JoinResponse {
public:
    bool deserializeResponse(const rapidjson::Value& root) override;
    bool hasDisconnectionData() const override { return disconnectionData_.getRoundStarted(); }

    const LimitsState& getLimitsState() const { return limits_; }
    void setLimitsState(LimitsState limits) { limits_ = std::move(limits); }
    /// The spin that was left unfinished, if its round has started.
    const GameState& getDisconnectionData() const { return disconnectionData_; }
    void setDisconnectionData(GameState state) { disconnectionData_ = std::move(state); }
    const HotColdNumbersData& getHotColdData() const { return hotColdData_; }
    void setHotColdData(HotColdNumbersData data) { hotColdData_ = std::move(data); }

private:
    LimitsState limits_;
    GameState disconnectionData_;
    HotColdNumbersData hotColdData_;
};

class ConfigurationResponse : public thin_client::ConfigurationResponse {
public:
    /// Fails, with the app's error, when the answer lacks something that the running game needs.
    bool deserialize(const std::string& text) override;

    const GameLogic& getGameLogic() const { return gameLogic_; }
    void setGameLogic(GameLogic logic) { gameLogic_ = std::move(logic); }

private:
    GameLogic gameLogic_;
};

}  // namespace roulette_app
