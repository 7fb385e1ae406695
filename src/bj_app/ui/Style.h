// The fonts of the blackjack table, and the colours of its results.
#pragma once

#include <optional>

#include "bj_app/protocol/Enumerations.h"
#include "engine/base/Color.h"

namespace bj_app {

inline constexpr char kRegularFont[] = "RudoruDivor/fonts/RobotoCondensed-Regular.ttf";
inline constexpr char kLightFont[] = "RudoruDivor/fonts/RobotoCondensed-Light.ttf";

constexpr kivra::Color getWinColor() {
    return {110, 222, 73};
}

constexpr kivra::Color getLostColor() {
    return {209, 47, 47};
}

constexpr kivra::Color getPushColor() {
    return {19, 135, 214};
}

constexpr kivra::Color getBJColor() {
    return {255, 179, 25};
}

/// None for a status that is no result.
constexpr std::optional<kivra::Color> resultColor(HandStatusType status) {
    switch (status) {
        case HandStatusType::Win:
        case HandStatusType::OtherWin: return getWinColor();
        case HandStatusType::Lost: return getLostColor();
        case HandStatusType::Push: return getPushColor();
        case HandStatusType::Blackjack:
        case HandStatusType::Charlie: return getBJColor();
        default: return std::nullopt;
    }
}

}  // namespace bj_app
