#pragma once

#include "sandbox/server/Casino.h"

namespace table_server {

/// Serves a page for each of the two web games, at `/games/<game type>`, and names it in the game's
/// configuration. The pages stand in for the operator's: they have the links that the library acts on,
/// and no game.
void addWebGames(Casino& casino);

}  // namespace table_server
