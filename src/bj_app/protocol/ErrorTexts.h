#pragma once

#include <string>

#include "slidergame_app/table/ErrorTexts.h"

namespace bj_app {

/// The errors of the blackjack server's own.
enum class ErrorCodeType {
    Unexpected = 1000,
    UnknownSlot = 1001,
    UnknownHand = 1002,
    StakeAboveLimit = 1003,
    StakeBelowLimit = 1004,
    UnknownAction = 1005,
    NoActiveHand = 1008,
    IllegalAction = 1009,
    WalletFailed = 1010,
    SideStakeFailed = 1011,
};

using slidergame_app::GetCommunicationErrorDesc;

/// Empty for an id that has no text.
std::string GetGameErrorDesc(ErrorCodeType code);
/// For the tracker and the host.
std::string GetErrorDescInternal(const common::ErrorState& error);
/// For the player, in the running game's language.
std::string GetErrorDesc(common::ErrorType type, int id, const std::string& description, float& fontSize);

}  // namespace bj_app
