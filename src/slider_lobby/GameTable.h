// All that the lobby knows of the games.

#pragma once

#include <span>
#include <string_view>

#include "contract/GameTypes.h"

namespace slider_lobby {

inline constexpr char kLoadingScene[] = "SceneLoading";

struct Game {
    ESMItem item;
    const char* name;
    /// These three are null for a game that cannot be played here.
    const char* scene = nullptr;
    const char* button = nullptr;
    const char* logo = nullptr;
    /// A page brings its own logo, help and sound switch.
    bool isWebPage = false;
};

/// In the order of the bar.
std::span<const Game> games();
/// Null for an unknown id.
const Game* findGame(ESMItem item);

bool isGameScene(ESMItem item);
bool isWebPageScene(std::string_view scene);
/// Empty for an unknown id.
std::string_view getGameName(ESMItem item);

}  // namespace slider_lobby
