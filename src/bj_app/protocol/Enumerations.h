#pragma once

#include <string>

namespace bj_app {

/// What the player may do, or did. The server's lists may hold other values, which nobody acts on.
enum class ActionType {
    None = 0,
    Hit = 3,
    Stand = 4,
    Double = 5,
    Split = 6,
    TakeInsurance = 9,
    NoInsurance = 10,
    EvenMoney = 11,
};

enum class HandStatusType {
    Empty = 0,
    InProgress = 1,
    Complete = 2,
    Win = 3,
    Lost = 4,
    Push = 5,
    Surrender = 6,
    Blackjack = 7,
    Charlie = 8,
    OtherWin = 9,  ///< The protocol has no name for it.
};

/// For log lines.
std::string HandStatusTypeToStr(HandStatusType status);

}  // namespace bj_app
