#pragma once

#include <functional>
#include <string>

namespace kivra {

/// Names one playing of a sound. An id is never used twice.
using AudioId = int;
inline constexpr AudioId kInvalidAudioId = -1;

}  // namespace kivra

/// Plays sound files, several at once. The device opens on first use; without one nothing plays and nothing
/// fails. An id that is invalid or has ended is ignored everywhere. Main thread only.
namespace kivra::audio {

using FinishCallback = std::function<void(AudioId id, const std::string& file)>;

/// Starts a sound at a volume from 0 to 1. kInvalidAudioId when it cannot play; a missing or broken file is
/// logged once.
AudioId play(const std::string& file, bool loop = false, float volume = 1);
void pause(AudioId id);
void resume(AudioId id);
void stop(AudioId id);
void setVolume(AudioId id, float volume);
/// Called on the main thread when the sound reaches its end; not when it is stopped.
void setFinishCallback(AudioId id, FinishCallback callback);

/// Holds every sound while the app is in the background. A sound paused by its id stays paused after
/// resumeAll.
void pauseAll();
void resumeAll();
void stopAll();

/// Decodes the file now, so that playing it later starts at once.
void preload(const std::string& file);
/// Stops the file's sounds and frees its samples.
void uncache(const std::string& file);

/// Stops everything and closes the device, as the engine does when it ends.
void shutDown();

}  // namespace kivra::audio
