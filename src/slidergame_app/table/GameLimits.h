#pragma once

#include <cstddef>
#include <vector>

namespace slidergame_app {

class LimitsState;

/// A full set of chips.
inline constexpr std::size_t kChipCount = 5;

/// The limits and the chips that a game plays with.
class GameLimits {
public:
    /// Takes over a table's limits. The chips are the first five distinct values from the last one at or
    /// below `smallestBet`; when those are too few, simply the first five. A short list stays short, and
    /// a default index that names no chip leaves the present one.
    void update(const LimitsState& limits, int smallestBet);

    int getMinStake() const { return minStake_; }
    void setMinStake(int amount) { minStake_ = amount; }
    int getMaxStake() const { return maxStake_; }
    void setMaxStake(int amount) { maxStake_ = amount; }
    int getMinSideStake() const { return minSideStake_; }
    void setMinSideStake(int amount) { minSideStake_ = amount; }
    int getMaxSideStake() const { return maxSideStake_; }
    void setMaxSideStake(int amount) { maxSideStake_ = amount; }
    int getDefaultChipIndex() const { return defaultChipIndex_; }
    void setDefaultChipIndex(int index) { defaultChipIndex_ = index; }
    const std::vector<int>& getChipsValues() const { return chipsValues_; }
    void setChipsValues(std::vector<int> values) { chipsValues_ = std::move(values); }

private:
    int minStake_ = 0;
    int maxStake_ = 0;
    int minSideStake_ = 0;
    int maxSideStake_ = 0;
    int defaultChipIndex_ = 0;
    std::vector<int> chipsValues_;
};

}  // namespace slidergame_app
