/*
 * Plays one background track and any number of effects through the engine's audio. The track is
 * known by `backgroundId_`, and effects by a list of id and path, which the bulk pause, resume,
 * stop and mute calls walk. Starting a track stops the previous one first.
 */
#include "common/sound/SoundManagerWrapper.h"

#include <utility>

namespace common {

namespace audio = kivra::audio;
using kivra::AudioId;
using kivra::kInvalidAudioId;

SoundManagerWrapper::~SoundManagerWrapper() {
    audio::stopAll();
}

void SoundManagerWrapper::playBackgroundMusic(const std::string& path, bool loop, float volume) {
    stopBackgroundMusic();
    // A negative volume asks for the current one; 0 is a real volume and is passed on.
    backgroundId_ = audio::play(path, loop, volume < 0 ? getCurrentVolume() : volume);
}

void SoundManagerWrapper::stopBackgroundMusic(bool /*releaseData*/) {
    backgroundPaused_ = false;
    // The id is swapped out before the stop, so the wrapper no longer refers to the old track
    // while the engine stops it.
    audio::stop(std::exchange(backgroundId_, kInvalidAudioId));
}

void SoundManagerWrapper::pauseBackgroundMusic() {
    backgroundPaused_ = true;
    audio::pause(backgroundId_);
}

void SoundManagerWrapper::resumeBackgroundMusic() {
    backgroundPaused_ = false;
    audio::resume(backgroundId_);
}

AudioId SoundManagerWrapper::playEffect(const std::string& path, bool loop) {
    const AudioId id = audio::play(path, loop);
    addEffectPathAndId(path, id);
    return id;
}

void SoundManagerWrapper::preloadEffect(const std::string& path) {
    audio::preload(path);
}

void SoundManagerWrapper::stopEffect(AudioId id) {
    // The background track is not an effect and has its own stop, which also resets its paused
    // flag.
    if (id == backgroundId_) return;
    removeEffectById(id);
    audio::stop(id);
}

void SoundManagerWrapper::unloadEffect(const std::string& path) {
    removeEffectByPath(path);
    audio::uncache(path);
}

void SoundManagerWrapper::pauseAllEffects() {
    for (const Effect& effect : effects_) audio::pause(effect.id);
}

void SoundManagerWrapper::resumeAllEffects() {
    for (const Effect& effect : effects_) audio::resume(effect.id);
}

void SoundManagerWrapper::stopAllEffects() {
    // Takes the list out first, so `effects_` is already empty, and free to change, while the
    // engine stops each sound.
    for (const Effect& effect : std::exchange(effects_, {})) audio::stop(effect.id);
}

void SoundManagerWrapper::setFinishCallback(AudioId id, audio::FinishCallback callback) {
    audio::setFinishCallback(id, std::move(callback));
}

void SoundManagerWrapper::addEffectPathAndId(const std::string& path, AudioId id) {
    // A failed play leaves no entry.
    if (id != kInvalidAudioId) effects_.push_back({id, path});
}

void SoundManagerWrapper::removeEffectById(AudioId id) {
    std::erase_if(effects_, [id](const Effect& effect) { return effect.id == id; });
}

void SoundManagerWrapper::removeEffectByPath(const std::string& path) {
    // One path may have several entries: an effect played three times has three ids, and all are
    // dropped.
    std::erase_if(effects_, [&path](const Effect& effect) { return effect.path == path; });
}

void SoundManagerWrapper::setMute(bool mute) {
    // Setting the same state again returns here and leaves the volumes untouched.
    if (std::exchange(mute_, mute) == mute) return;
    for (const Effect& effect : effects_) audio::setVolume(effect.id, getCurrentVolume());
    audio::setVolume(backgroundId_, getCurrentVolume());
}

}  // namespace common
