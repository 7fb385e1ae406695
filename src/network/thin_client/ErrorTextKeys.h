// The localisation keys of the texts that the plain game model shows for errors.

#pragma once

#include <string>

#include "common/protocol/ErrorState.h"

namespace thin_client {

inline constexpr char kGameErrorKey[] = "GAME_ERROR";
inline constexpr char kConnectingFailedKey[] = "CONNECTING_FAILED";
inline constexpr char kInsufficientFundsErrorKey[] = "INSUFFICIENT_FUNDS_ERROR";

/// Empty for an error that is not shown.
std::string getErrorTextKey(const common::ErrorState& error);
std::string getNetworkErrorTextKey(int errorId);
/// The error's own key and, after a ";", the one to fall back on.
std::string getPlatformErrorTextKey(int errorId);
std::string getGameErrorTextKey();

}  // namespace thin_client
