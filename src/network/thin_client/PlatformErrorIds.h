// The ids of the platform's errors that a game answers in a way of its own.

#pragma once

namespace thin_client::platform_error {

/// An answer may carry any other id too.
enum PlatformError : int {
    kAuthenticationFailed = 2,
    kSessionNotFound = 5,
    kSessionBusy = 7,
    kInsufficientFunds = 8,
    kBlockedCountry = 15,
    kGameNotFound = 16,
    kInsufficientBalance = 17,
    kClosedByPlayer = 20,
    kClosedByAgent = 21,
    kCoolOffPeriod = 22,
    kLocationNotValid = 27,
    kSessionTimeLimit = 32,
    kFraudUser = 33,
    kGamingBlocked = 34,
    /// Not now: a stake while the player's last round is still open, or a move without a round.
    kWrongRoundState = 38,
    /// From here to kSessionLimitReached: the daily, weekly and monthly limits, each as an error and a
    /// warning.
    kFirstSpendingLimit = 39,
    kSessionLimitReached = 45,
    kJackpotWinning = 49,
    kAlreadyLoggedIn = 64,
    /// The description is the operator's own message to the player.
    kOperatorMessage = 70,
    /// The same, but the game is over.
    kFirstFinalOperatorMessage = 71,
    kLastFinalOperatorMessage = 76,
};

constexpr bool isLackOfFunds(int id) {
    return id == kInsufficientFunds || id == kInsufficientBalance;
}

}  // namespace thin_client::platform_error

namespace common {
using thin_client::platform_error::PlatformError;
}
