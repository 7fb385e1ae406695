// Holds a table at rest against what the server has decided. Each difference fails the test.
#pragma once

#include "tests/whole/Visit.h"

namespace whole {

/// The cards or the number, the total bet, and for a round that is over, the win.
void auditScreen(Visit& visit, const Table& table, const test::Screen& screen);

/// What the host has heard, once a round is finished: the balance, when the finish told it.
void auditHost(Visit& visit);

}  // namespace whole
