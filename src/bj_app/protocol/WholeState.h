// Whether a game state holds, readable and in range, everything of it that the table shows or counts: the
// cards, the stakes, the statuses and, once the round is over, every payout.
//
// The entities read what they can and leave the rest at its defaults, as a record should. A table that
// showed such a record would show cards, totals or wins that the server never sent, so an answer whose state
// is not whole fails instead, before anything of it is taken.
#pragma once

#include "common/json/Json.h"

namespace bj_app {

struct GameState;

/// `state` is the JSON object that `read` was read from.
bool isWholeState(const common::json::Value& state, const GameState& read);

}  // namespace bj_app
