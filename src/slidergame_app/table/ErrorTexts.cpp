/*
 * Finds the words for an error and sorts errors by what they mean for the table. The English text
 * and the player's text come from two separate chains of fallbacks, each ending in a general
 * phrase, so an error always yields some text in English unless its id is 0. The checks for an
 * expired session and an unknown round look at type and id together. Only the filter for repeated
 * errors keeps state between calls.
 */
#include "slidergame_app/table/ErrorTexts.h"

#include <utility>

#include "network/thin_client/PlatformErrorIds.h"

namespace slidergame_app {
namespace {

using common::ErrorType;
using namespace thin_client::platform_error;

// Ids 52 to 62, both ends included, share one text and are therefore absent from the table below,
// which goes from 51 to 63.
constexpr int kFirstGeoComplyError = 52;
constexpr int kLastGeoComplyError = 62;
constexpr std::int64_t kRepeatSeconds = 300;
/// No server's error has this id.
constexpr int kUnusableStateId = -1;

// Ids 10 to 14 have no entry, so looking them up gives an empty text and describeError ends in its
// general phrase.
constexpr std::pair<int, const char*> kPlatformTexts[] = {
    {0, "Operation succeeded"},
    {1, "System error"},
    {2, "Authentication failed"},
    {3, "Game type is not supported"},
    {4, "Operator is not supported"},
    {5, "Session is not found"},
    {6, "Missing mandatory fields"},
    {7, "Session is busy"},
    {8, "Insufficient funds"},
    {9, "Wallet unknown"},
    {15, "Blocked country"},
    {16, "Game is not found"},
    {17, "Insufficient Balance"},
    {18, "Currency is not Supported"},
    {19, "Bet is not found"},
    {20, "Service closure by player"},
    {21, "Service closure by agent"},
    {22, "Service closure cool of period"},
    {23, "DidOda error"},
    {24, "Invalid skin"},
    {25, "Invalid currency"},
    {26, "Geo comply no location"},
    {27, "Geo comply not valid"},
    {28, "Invalid bet amount"},
    {29, "Bet already settled"},
    {30, "Failed bet Cancel"},
    {31, "Transaction is not found"},
    {32, "Session time limit crossed"},
    {33, "Fraud user"},
    {34, "Gaming blocked"},
    {35, "Transaction has sub transactions"},
    {36, "Transaction already cancelled"},
    {37, "Invalid request"},
    {38, "Game is not over"},
    {39, "Daily spending limit exceeded error"},
    {40, "Daily spending limit exceeded warn"},
    {41, "Weekly spending limit exceeded error"},
    {42, "Weekly spending limit exceeded warn"},
    {43, "Monthly spending limit exceeded error"},
    {44, "Monthly spending limit exceeded warn"},
    {45, "Session limit reached"},
    {46, "Failed create id"},
    {47, "Duplicate transaction request"},
    {48, "Jp contribution error"},
    {49, "Jp winning error"},
    {50, "Jp get amounts error"},
    {51, "Invalid transaction id"},
    {63, "Reconnection currency changed"},
    {64, "User already loggedIn"},
};

}  // namespace

std::string GetCommunicationErrorDesc(int errorId) {
    if (errorId >= kFirstGeoComplyError && errorId <= kLastGeoComplyError) return "GeoComply not valid";
    for (const auto& [id, text] : kPlatformTexts) {
        if (id == errorId) return text;
    }
    return {};
}

std::string describeError(const common::ErrorState& error, const std::function<std::string(int)>& gameText) {
    // Id 0 counts as no error here, so the table's "Operation succeeded" is not reached this way.
    if (!error.isError() || error.getErrorId() == 0) return {};
    if (!error.getErrorDesc().empty()) return error.getErrorDesc();

    const ErrorType type = error.getErrorType();
    if (type == ErrorType::Network) return "Network error";
    std::string text;
    // Only platform and game errors are looked up by id; other types go on to the general phrase.
    if (type == ErrorType::Platform || type == ErrorType::Game) {
        // The game's answer comes first, so it can replace a platform text. gameText must hold a
        // function, since calling an empty std::function throws.
        text = gameText(error.getErrorId());
        if (text.empty()) text = GetCommunicationErrorDesc(error.getErrorId());
    }
    return text.empty() ? "Unexpected error" : text;
}

std::string localizeError(const common::ErrorState& error, const common::LanguageManager& texts,
                          float& fontSize) {
    // Stays 0 when there is no error and when the operator's own message is returned, as neither
    // comes with a size.
    fontSize = 0;
    if (!error.isError()) return {};
    const int id = error.getErrorId();
    // An operator's message without a description is treated like other errors and looked up by
    // its id.
    if (id >= kOperatorMessage && id <= kLastFinalOperatorMessage && !error.getErrorDesc().empty())
        return error.getErrorDesc();

    const bool isNetwork = error.getErrorType() == ErrorType::Network;
    const std::string text =
        texts.getStringByKey(isNetwork ? "ERROR_NETWORK" : "ERROR_" + std::to_string(id), fontSize);
    // Without a text for "ERROR_8", error 8 gets the generic text followed by " [8]". The second
    // lookup is handed fontSize too, so that the size belongs to the text that is returned.
    return text.empty() ? texts.getStringByKey("ERROR_GENERIC", fontSize) + " [" + std::to_string(id) + "]"
                        : text;
}

bool isSessionExpiry(const common::ErrorState& error) {
    const int id = error.getErrorId();
    // A network error may carry the same number without meaning that the session is gone, so its
    // id does not count.
    return error.getErrorType() != ErrorType::Network &&
           (id == kAuthenticationFailed || id == kSessionNotFound);
}

common::ErrorState unusableStateError() {
    // isUnusableState recognizes this error by its type and id, so these must change together in
    // both places.
    return {ErrorType::Game, kUnusableStateId, "Game state is unavailable"};
}

bool isUnusableState(const common::ErrorState& error) {
    return error.getErrorType() == ErrorType::Game && error.getErrorId() == kUnusableStateId;
}

bool leavesRoundUnknown(const common::ErrorState& error) {
    return error.getErrorType() == ErrorType::Network || isUnusableState(error);
}

bool RepeatedErrorFilter::isErrorRepeatedTooFast(int errorId, std::int64_t nowInSeconds) {
    // Each call restarts the time, even a repeated one: an error seen at 0, 200 and 400 seconds
    // passes only at 0. Another id in between also ends the repetition, so 8, 9, 8 all pass.
    const bool isRepeated = errorId == lastId_ && nowInSeconds - lastTime_ <= kRepeatSeconds;
    lastId_ = errorId;
    lastTime_ = nowInSeconds;
    return isRepeated;
}

}  // namespace slidergame_app
