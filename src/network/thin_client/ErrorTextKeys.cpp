/*
 * Turns an error into the key of its text by way of its type: network errors choose between two
 * keys, platform errors get a key built from their id, and game errors share a single one.
 */
#include "network/thin_client/ErrorTextKeys.h"

#include "contract/HttpMessages.h"
#include "network/thin_client/PlatformErrorIds.h"

namespace thin_client {
namespace {

const char* fallbackKeyOf(int errorId) {
    using namespace platform_error;
    switch (errorId) {
        case kAuthenticationFailed: return "LOGOUT_BY_TIMEOUT";
        case kSessionNotFound:
        case kSessionBusy: return kConnectingFailedKey;
        case kInsufficientFunds:
        case kInsufficientBalance: return kInsufficientFundsErrorKey;
        case kJackpotWinning: return "JP_WINNING_ERROR";
        case kAlreadyLoggedIn: return "ERROR_GAME_SERVER_GET_MESSAGE__64";
        default: return kGameErrorKey;
    }
}

}  // namespace

std::string getErrorTextKey(const common::ErrorState& error) {
    // An id of zero means that nothing went wrong, whatever the type says, so this comes before
    // the type is looked at.
    if (error.getErrorId() == 0) return "";
    switch (error.getErrorType()) {
        case common::ErrorType::Network: return getNetworkErrorTextKey(error.getErrorId());
        case common::ErrorType::Platform: return getPlatformErrorTextKey(error.getErrorId());
        case common::ErrorType::Game: return getGameErrorTextKey();
        default: return "";
    }
}

std::string getNetworkErrorTextKey(int errorId) {
    return errorId == http_communication::kNoStatus ? "NETWORK_ERROR" : kConnectingFailedKey;
}

std::string getPlatformErrorTextKey(int errorId) {
    // For kJackpotWinning the second part is JP_WINNING_ERROR; an id that fallbackKeyOf() does not
    // list ends in GAME_ERROR, so there is always something to fall back on.
    return "GAME_PLATFOM_ERROR_" + std::to_string(errorId) + ";" + fallbackKeyOf(errorId);
}

std::string getGameErrorTextKey() {
    return kGameErrorKey;
}

}  // namespace thin_client
