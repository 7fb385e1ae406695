#pragma once

#include <list>
#include <string>

#include "common/protocol/JsonEntity.h"

namespace roulette_app {

/// One bet of a round.
class BetState : public common::JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getValue() const { return value_; }
    void setValue(int amount) { value_ = amount; }
    /// What the bet pays back, its stake included; 0 when it lost.
    int getWinAmount() const { return winAmount_; }
    void setWinAmount(int amount) { winAmount_ = amount; }

private:
    std::string name_;
    int value_ = 0;
    int winAmount_ = 0;
};

/// The bets of a round. They go out as an object of name and amount, and come back as an array.
class BetsState : public common::JsonEntity {
public:
    /// Appends the array's bets. False when there is none then.
    bool deserialize(const rapidjson::Value& value) override;
    /// Replaces the value. False when it or the document is null.
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    const std::list<BetState>& getBets() const { return bets_; }
    void setBets(std::list<BetState> bets) { bets_ = std::move(bets); }
    void addBet(std::string name, int amount);

private:
    std::list<BetState> bets_;
};

}  // namespace roulette_app
