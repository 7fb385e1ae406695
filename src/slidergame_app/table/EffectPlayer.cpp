/*
 * Preloads a game's effects, plays them by file name while enabled, and unloads them at the end.
 */
#include "slidergame_app/table/EffectPlayer.h"

#include <algorithm>

namespace slidergame_app {

EffectPlayer::EffectPlayer(std::vector<std::string> files, Locator locate)
    : files_(std::move(files)), locate_(std::move(locate)) {}

EffectPlayer::~EffectPlayer() {
    sound_.stopAllEffects();
    // Goes by the recorded paths and does not ask the locator again, whose answer depends on the
    // running game.
    for (const std::string& path : loadedPaths_) sound_.unloadEffect(path);
}

void EffectPlayer::init() {
    for (const std::string& file : files_) {
        std::string path = getPath(file);
        // Files can share a path, as they do when the locator answers kNoLoader, and a second init
        // meets paths that are already loaded.
        if (std::ranges::count(loadedPaths_, path) > 0) continue;
        sound_.preloadEffect(path);
        loadedPaths_.push_back(std::move(path));
    }
}

void EffectPlayer::disable() {
    enabled_ = false;
    sound_.stopAllEffects();
}

void EffectPlayer::play(const std::string& file) {
    if (!enabled_) return;
    const kivra::AudioId id = sound_.playEffect(getPath(file));
    // The record of effects would otherwise grow with every sound of a long session.
    sound_.setFinishCallback(id, [this, id](auto&&...) { sound_.removeEffectById(id); });
}

}  // namespace slidergame_app
