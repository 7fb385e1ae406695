// What the tracker and the host are told about an error, in English.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/language/LanguageManager.h"
#include "common/protocol/ErrorState.h"

namespace slidergame_app {

/// The platform error whose text the games spell differently: "cancelled" here.
inline constexpr int kTransactionAlreadyCancelled = 36;

/// The text of a platform error; empty for an id that has none.
std::string GetCommunicationErrorDesc(int errorId);

/// The error's own description, or else a text for its type and id; empty when there is no error.
/// `gameText` gives the texts that a game has for itself, and is asked before the platform's table.
std::string describeError(const common::ErrorState& error, const std::function<std::string(int)>& gameText);

/// An error in the player's language: the operator's own message if it is one, or else the text of
/// "ERROR_NETWORK" or "ERROR_<id>", or else that of "ERROR_GENERIC" with the id. `fontSize` is the one that
/// goes with the text.
std::string localizeError(const common::ErrorState& error, const common::LanguageManager& texts,
                          float& fontSize);

/// Whether the player's session is gone, so that only a new login helps.
bool isSessionExpiry(const common::ErrorState& error);

/// What a table makes of an answer that holds a state it cannot show whole: the answer fails with this error,
/// so that nothing of it is taken.
common::ErrorState unusableStateError();
bool isUnusableState(const common::ErrorState& error);
/// Whether a game message that ended in this error may have moved the round on the server unseen: its answer
/// was lost on the way, or could not be used. Only a new join then tells how the round stands.
bool leavesRoundUnknown(const common::ErrorState& error);

/// Keeps the host from hearing of one error over and over.
class RepeatedErrorFilter {
public:
    /// True when the last error had this id and is at most 300 seconds old. Either way this is now the last.
    bool isErrorRepeatedTooFast(int errorId, std::int64_t nowInSeconds);
    void forget() { lastId_ = 0; }

private:
    int lastId_ = -1;
    std::int64_t lastTime_ = 0;
};

}  // namespace slidergame_app
