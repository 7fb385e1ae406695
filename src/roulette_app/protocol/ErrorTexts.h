#pragma once

#include <string>

#include "common/protocol/ErrorState.h"

namespace roulette_app {

enum class EGameError { Unexpected = 1000, UnexpectedAction = 1001, WalletActionFailed = 1002 };
enum class EErrorType { None, Network, Game };

// In English, for the tracker and the host. The first two are empty for an id that has no text.
std::string GetGameErrorDesc(EGameError error);
std::string GetCommunicationErrorDesc(int platformErrorId);
std::string GetErrorDescInternal(const common::ErrorState& error);

/// In the player's language; empty for no error. `fontSize`, if given, gets the text's own size, or 0.
std::string GetErrorDesc(EErrorType type, int id, const std::string& description, float* fontSize = nullptr);

}  // namespace roulette_app
