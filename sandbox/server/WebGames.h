#pragma once

#include "sandbox/server/Casino.h"

namespace table_server {

/// Serves a page for each of the two web games, at `/games/<game type>`, and names it in the game's
/// configuration. The pages stand in for the operator's: they have the links that the library acts on,
/// and no game.
///
/// A test puts pages of the operator's own at `/site/<path>` with the control "page":
/// {"Path", "Html"}, {"Path", "Location"} for a redirect, {"Path", "RedirectsTo"} for a redirect to
/// wherever the query's argument of that name says, or {"Path", "PassesQueryTo"} for a redirect to that URL
/// with the query that the page was asked with.
void addWebGames(Casino& casino);

}  // namespace table_server
