// Reads scene files, whose format docs/resources.md describes. A scene, and all that it names, is found
// through the search paths while it loads. A missing or broken one gives one log line with its name and the
// place of the fault.
#pragma once

#include <optional>
#include <string>

#include "engine/actions/Action.h"

namespace kivra {

/// The scene's root, laid out, which lives to the end of the frame; null when the scene is refused.
Node* loadSceneFile(const std::string& file);

/// The scene's timeline, to be run on its root; nothing when the scene is refused or has no timeline.
std::optional<Action> loadTimeline(const std::string& file);

}  // namespace kivra
