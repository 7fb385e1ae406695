#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace slidergame_app {

/// An amount in minor units. A single stake or payout travels in 32 bits; whatever is summed or
/// doubled is held in this type, where that cannot overflow.
using Money = std::int64_t;

/// The amount as it travels. One that does not fit becomes the nearest that does.
constexpr int toWireAmount(Money amount) {
    return static_cast<int>(
        std::clamp<Money>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace slidergame_app
