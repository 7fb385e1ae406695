#pragma once

#include <vector>

#include "common/protocol/JsonEntity.h"

namespace slidergame_app {

/// A table's limits as the join answer brings them and the limits cache keeps them.
class LimitsState : public common::JsonEntity {
public:
    bool deserialize(const rapidjson::Value& value) override;
    /// False when the document or the value is null.
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    /// The chip that is selected at first.
    int getDefaultBetIndex() const { return defaultBetIndex_; }
    void setDefaultBetIndex(int index) { defaultBetIndex_ = index; }
    int getMaxBet() const { return maxBet_; }
    void setMaxBet(int amount) { maxBet_ = amount; }
    int getMaxSideBet() const { return maxSideBet_; }
    void setMaxSideBet(int amount) { maxSideBet_ = amount; }
    int getMinBet() const { return minBet_; }
    void setMinBet(int amount) { minBet_ = amount; }
    int getMinSideBet() const { return minSideBet_; }
    void setMinSideBet(int amount) { minSideBet_ = amount; }
    /// The chip values that the table may use, smallest first.
    const std::vector<int>& getBetsArray() const { return betsArray_; }
    void setBetsArray(std::vector<int> values) { betsArray_ = std::move(values); }

    /// Whether the limits let a player bet: the last ones read had a whole minimum and maximum stake and a
    /// list of chips, and now the minimum is above 0 and not above the maximum, and some chip is above 0.
    bool isPlayable() const;

private:
    int defaultBetIndex_ = 0;
    int maxBet_ = 0;
    int maxSideBet_ = 0;
    int minBet_ = 0;
    int minSideBet_ = 0;
    std::vector<int> betsArray_;
    bool isComplete_ = false;
};

}  // namespace slidergame_app
