#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace common {

/// A game's way to the engine's audio: one background track and any number of effects. Destroying it
/// stops all of the engine's audio.
class SoundManagerWrapper {
public:
    /// As a volume: silent while muted, else full.
    static constexpr float kCurrentVolume = -1;

    SoundManagerWrapper() = default;
    SoundManagerWrapper(const SoundManagerWrapper&) = delete;
    SoundManagerWrapper& operator=(const SoundManagerWrapper&) = delete;
    ~SoundManagerWrapper();

    /// Replaces the track that is playing.
    void playBackgroundMusic(const std::string& path, bool loop, float volume = kCurrentVolume);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgorundSoundOnPause() const { return backgroundPaused_; }

    /// Starts at full volume even while muted: whether to play is the caller's choice.
    kivra::AudioId playEffect(const std::string& path, bool loop = false);
    void preloadEffect(const std::string& path);
    /// Ignores the background track's id.
    void stopEffect(kivra::AudioId id);
    void unloadEffect(const std::string& path);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setFinishCallback(kivra::AudioId id, kivra::audio::FinishCallback callback);

    /// The record of effects that the operations above act on. None of these starts or stops a sound.
    void addEffectPathAndId(const std::string& path, kivra::AudioId id);
    void removeEffectById(kivra::AudioId id);
    void removeEffectByPath(const std::string& path);

    /// Acts on what is playing now.
    void setMute(bool mute);
    bool isMute() const { return mute_; }
    float getCurrentVolume() const { return mute_ ? 0.0f : 1.0f; }

private:
    struct Effect {
        kivra::AudioId id;
        std::string path;
    };

    std::vector<Effect> effects_;
    bool backgroundPaused_ = false;
    bool mute_ = false;
    kivra::AudioId backgroundId_ = kivra::kInvalidAudioId;
};

}  // namespace common
