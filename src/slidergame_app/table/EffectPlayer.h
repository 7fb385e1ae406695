#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/sound/SoundManagerWrapper.h"

namespace slidergame_app {

/// Plays a game's sound effects while the player has sound on. A game derives from it and gives each of
/// its effects a name.
class EffectPlayer {
public:
    /// The path that stands for any file while no game is there to find it.
    static constexpr char kNoLoader[] = "LoaderNotInitialized";

    /// Gives a file's path in the folders of the game that is running.
    using Locator = std::function<std::string(const std::string& file)>;

    EffectPlayer(std::vector<std::string> files, Locator locate);
    ~EffectPlayer();

    /// Preloads the running game's effects.
    void init();
    void enable() { enabled_ = true; }
    /// Also stops what is playing.
    void disable();
    void setEnabled(bool enabled) { enabled ? enable() : disable(); }
    bool isEnabled() const { return enabled_; }

    std::string getPath(const std::string& file) const { return locate_(file); }

protected:
    /// Once, and only while enabled.
    void play(const std::string& file);

private:
    std::vector<std::string> files_;
    Locator locate_;
    common::SoundManagerWrapper sound_;
    std::vector<std::string> loadedPaths_;
    bool enabled_ = true;
};

}  // namespace slidergame_app
