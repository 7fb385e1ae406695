// Regulations as a careless server and a hasty host bring them.
#pragma once

#include "tests/whole/Visit.h"

namespace whole {

/// The next stake meets a regulation whose records, and perhaps the next poll's updates, lack members or
/// carry them in another type.
void regulateOddly(Visit& visit);

/// Logs the player out just before or after a dialog's button is pressed, in the same frame or a few later.
void logOutAtTheAnswer(Visit& visit);

/// Sends the host's logout, once what was sent before it has arrived, and closes the ledger's session as soon
/// as the library has acknowledged it.
void logOut(Visit& visit);

}  // namespace whole
