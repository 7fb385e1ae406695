#pragma once

#include <optional>
#include <string>

#include "slidergame_app/table/LimitsState.h"

namespace slidergame_app {

struct SliderGameUserData;

/// The limits that one game last had in one currency, kept from one start to the next.
class LimitsCache {
public:
    LimitsCache(std::string currencyCode, int gameTypeId)
        : currencyCode_(std::move(currencyCode)), gameTypeId_(gameTypeId) {}

    std::optional<LimitsState> load() const;
    void save(const LimitsState& limits) const;
    /// Whether the limits differ from those kept, in more than the default chip.
    bool isNeedUpdate(const LimitsState& limits) const;

private:
    SliderGameUserData makeRecord(const LimitsState& limits) const;

    std::string currencyCode_;
    int gameTypeId_;
};

}  // namespace slidergame_app
