// The table's rules as the configuration service gives them: above all, which numbers each bet covers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/protocol/JsonEntity.h"

namespace roulette_app {

/// The numbers that one bet covers.
class BetConfig : public common::JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;

    const std::vector<int>& getBet() const { return numbers_; }
    void setBet(std::vector<int> numbers) { numbers_ = std::move(numbers); }

private:
    std::vector<int> numbers_;
};

/// Every bet that the table offers, by name.
using BetLayout = std::map<std::string, BetConfig>;

/// The numbers of the wheel by their colour.
struct NumberColours {
    std::vector<int> red;
    std::vector<int> black;
    std::vector<int> zero;

    enum class Type { Unknown = -1, Red = 0, Zero = 1, Black = 2 };

    bool isComplete() const { return !red.empty() && !black.empty() && !zero.empty(); }
    Type getSectorType(int number) const;
};

class BetsConfig : public common::JsonEntity {
public:
    /// Reads the known families of bets, each as far as its names are numbered without a gap.
    bool deserialize(const rapidjson::Value& value) override;

    const BetLayout& getBets() const { return bets_; }
    void setBets(BetLayout bets) { bets_ = std::move(bets); }
    bool isExist(const std::string& name) const { return bets_.contains(name); }
    /// Covers nothing when there is no such bet.
    BetConfig getBetConfig(const std::string& name) const;

    /// How many different numbers the bets cover, which tells the wheel.
    int countSectors() const;
    NumberColours getColours() const;

private:
    /// False when the layout has no array of that name.
    bool readBet(const rapidjson::Value& layout, const std::string& name);
    std::vector<int> numbersOf(const std::string& first, const std::string& second) const;

    BetLayout bets_;
};

class GameLogic : public common::JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;
    bool serialize(rapidjson::Document&, rapidjson::Value&) const override { return false; }

    int getBaseMultiplier() const { return baseMultiplier_; }
    void setBaseMultiplier(int multiplier) { baseMultiplier_ = multiplier; }
    bool getEnableHotColdNumbers() const { return enableHotColdNumbers_; }
    void setEnableHotColdNumbers(bool enable) { enableHotColdNumbers_ = enable; }
    const BetsConfig& getBetsConfig() const { return betsConfig_; }
    void setBetsConfig(BetsConfig config) { betsConfig_ = std::move(config); }

private:
    int baseMultiplier_ = 0;
    bool enableHotColdNumbers_ = false;
    BetsConfig betsConfig_;
};

}  // namespace roulette_app
