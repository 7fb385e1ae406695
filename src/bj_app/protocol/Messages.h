// The blackjack game's requests, and the answers that carry its entities.
#pragma once

#include "bj_app/protocol/GameState.h"
#include "bj_app/protocol/TableRules.h"
#include "network/thin_client/protocol/Configuration.h"
#include "network/thin_client/protocol/Table.h"

namespace bj_app {

/// A game message, whose body ends with its code.
class CodedRequest : public thin_client::GameRequest {
public:
    bool serialize(std::string& text) const final;

protected:
    explicit CodedRequest(int code) { setCode(code); }
    CodedRequest(int code, int playerId, std::string_view token) : CodedRequest(code) {
        setAuthData(playerId, token);
    }

    virtual void writeMembers(rapidjson::Document& /*document*/, rapidjson::Value& /*body*/) const {}
};

class DealRequest : public CodedRequest {
public:
    static constexpr int kCode = 10001;

    DealRequest() : CodedRequest(kCode) {}
    DealRequest(int playerId, std::string_view token) : CodedRequest(kCode, playerId, token) {}

    std::vector<StakeState>& getStakes() { return stakes_; }
    void setStakes(std::vector<StakeState> stakes) { stakes_ = std::move(stakes); }

private:
    void writeMembers(rapidjson::Document& document, rapidjson::Value& body) const override;

    std::vector<StakeState> stakes_;
};

class TurnRequest : public CodedRequest {
public:
    static constexpr int kCode = 10002;

    TurnRequest() : CodedRequest(kCode) {}
    TurnRequest(int playerId, std::string_view token) : CodedRequest(kCode, playerId, token) {}

    ActionType getAction() const { return action_; }
    void setAction(ActionType action) { action_ = action; }
    /// A turn names no hand, so its repeat would be played on whichever hand is next.
    bool isRepeatable() const override { return false; }

private:
    void writeMembers(rapidjson::Document& document, rapidjson::Value& body) const override;

    ActionType action_ = ActionType::None;
};

class FinishRoundRequest : public CodedRequest {
public:
    static constexpr int kCode = 10003;

    FinishRoundRequest() : CodedRequest(kCode) {}
    FinishRoundRequest(int playerId, std::string_view token) : CodedRequest(kCode, playerId, token) {}
};

/// The answer to a game message. Unless it finishes the round, it is a game error when it has no state that
/// the round can go on from.
class StateResponse : public thin_client::GameResponse {
public:
    bool deserializeResponse(const rapidjson::Value& root) override;

    const GameState& getGameState() const { return gameState_; }
    void setGameState(GameState state) { gameState_ = std::move(state); }

protected:
    StateResponse(int code, GameState::EState step) : step_(step) { setCode(code); }

private:
    GameState::EState step_;
    GameState gameState_;
};

struct DealResponse : StateResponse {
    DealResponse() : StateResponse(20001, GameState::EState::Dealt) {}
};

struct TurnResponse : StateResponse {
    TurnResponse() : StateResponse(20002, GameState::EState::Turned) {}
};

/// Its state has no cards.
struct FinishRoundResponse : StateResponse {
    FinishRoundResponse() : StateResponse(20003, GameState::EState::RoundFinished) {}
};

/// It is a game error when it restores hands that the round cannot go on from.
class JoinResponse : public thin_client::JoinResponse {
public:
    bool deserializeResponse(const rapidjson::Value& root) override;
    bool hasDisconnectionData() const override { return disconnectionData_.isRestored(); }

    const LimitsState& getLimitsState() const { return limits_; }
    void setLimitsState(LimitsState limits) { limits_ = std::move(limits); }
    const GameState& getDisconnectionData() const { return disconnectionData_; }
    void setDisconnectionData(GameState state) { disconnectionData_ = std::move(state); }

private:
    LimitsState limits_;
    GameState disconnectionData_;
};

/// It is checked against the running game's keys.
class ConfigurationResponse : public thin_client::ConfigurationResponse {
public:
    bool deserialize(const std::string& text) override;

    const GameLogic& getGameLogic() const { return gameLogic_; }
    void setGameLogic(GameLogic logic) { gameLogic_ = std::move(logic); }

private:
    GameLogic gameLogic_;
};

}  // namespace bj_app
