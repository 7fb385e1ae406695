// The ids of the platform's errors that a game answers in a way of its own.

#pragma once

namespace thin_client::platform_error {

inline constexpr int kAuthenticationFailed = 2;
inline constexpr int kSessionNotFound = 5;
inline constexpr int kSessionBusy = 7;
inline constexpr int kInsufficientFunds = 8;
inline constexpr int kBlockedCountry = 15;
inline constexpr int kGameNotFound = 16;
inline constexpr int kInsufficientBalance = 17;
inline constexpr int kClosedByPlayer = 20;
inline constexpr int kClosedByAgent = 21;
inline constexpr int kCoolOffPeriod = 22;
inline constexpr int kLocationNotValid = 27;
inline constexpr int kSessionTimeLimit = 32;
inline constexpr int kFraudUser = 33;
inline constexpr int kGamingBlocked = 34;
/// From here to kSessionLimitReached: the daily, weekly and monthly limits, each as an error and a warning.
inline constexpr int kFirstSpendingLimit = 39;
inline constexpr int kSessionLimitReached = 45;
inline constexpr int kJackpotWinning = 49;
inline constexpr int kAlreadyLoggedIn = 64;
/// The description is the operator's own message to the player.
inline constexpr int kOperatorMessage = 70;
/// The same, but the game is over.
inline constexpr int kFirstFinalOperatorMessage = 71;
inline constexpr int kLastFinalOperatorMessage = 76;

constexpr bool isLackOfFunds(int id) {
    return id == kInsufficientFunds || id == kInsufficientBalance;
}

}  // namespace thin_client::platform_error
