// Whether a request whose transfer went wrong may be sent again.

#pragma once

#include "engine/http/HttpMessage.h"

namespace http_communication {

/// What is known of a request when its transfer has brought back no 2xx answer.
struct Setback {
    /// False when the server cannot tell the request from its repeat, as with a blackjack turn, which names
    /// no hand.
    bool repeatable = true;
    /// The transfers after the first so far.
    int retries = 0;
    kivra::HttpReach reach = kivra::HttpReach::Unsent;
    /// The status of a whole answer.
    int status = 0;
    /// The first transfer has had its time for an answer.
    bool isOverdue = false;
};

/// Whether a whole answer with this status leaves the request worth sending again: below 400 (-1, a
/// transfer without status, included) and from 500 on; of the 4xx, only 408 and 429.
bool isRetryAllowed(int status);

/// The one place that decides whether a request goes again, 2 s after it failed:
/// - not after five retries, nor once the first transfer has waited its time for an answer;
/// - not when it was refused before sending, as it would be every time (an unknown method, a line break);
/// - always when not a byte of it went out (a refused connection, a name that did not resolve), for the
///   server has not seen it;
/// - not when the server cannot tell it from its repeat and it may have reached the server, whatever came
///   back: a status, a redirect, a cut-off or silence. The server may have carried it out, and only the game
///   can find out how things stand, by joining again;
/// - not when a whole answer calls the request wrong (`isRetryAllowed`): it would be wrong again;
/// - otherwise yes: a transfer cut off or unanswered, a 3xx, 408, 429 or 5xx. The server refuses a
///   second stake and accepts a second finish, so these may come twice.
/// The only other way a request goes again is not a retry: a game message that a regulation held back is
/// sent once more when the player has answered it (`GameNetwork::sendSavedRequest`). Its first answer came
/// whole and carried nothing out, so the repeat is the first that the server acts on.
bool maySendAgain(const Setback& setback, int reconnectAttempts);

/// Whether a request must go out once only, on a connection of its own: when it may not go again once it
/// may have reached the server.
inline bool mustSendOnce(bool repeatable) {
    return !maySendAgain({.repeatable = repeatable, .reach = kivra::HttpReach::Unanswered}, 1);
}

}  // namespace http_communication
