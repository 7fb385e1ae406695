/*
 * Forwards sound calls to one Mixer that is created by the first play or preload. Until then, and
 * again after shutDown, the other calls find no mixer and do nothing. Ended sounds are noticed on
 * the device's thread but reported on the main thread through the scheduler.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/base/Scheduler.h"

namespace kivra::audio {
namespace {

// Only shutDown closes the device: destructors that run at exit still call in here.
Mixer* mixer = nullptr;

// May run after shutDown, as it was queued earlier, hence the null check. The ended voices have
// already left the mixer, so a callback may play or stop sounds without disturbing this loop.
void reportEndedVoices() {
    if (!mixer) return;
    for (const auto& [id, voice] : mixer->retireEndedVoices()) {
        if (voice.onFinish) voice.onFinish(id, voice.file);
    }
}

Mixer& openMixer() {
    if (!mixer) mixer = new Mixer([](int /*channel*/) { scheduler().runOnMainThread(reportEndedVoices); });
    return *mixer;
}

}  // namespace

AudioId play(const std::string& file, bool loop, float volume) {
    return openMixer().play(file, loop, volume);
}

void pause(AudioId id) {
    if (mixer) mixer->setPaused(id, true);
}

void resume(AudioId id) {
    if (mixer) mixer->setPaused(id, false);
}

void stop(AudioId id) {
    if (mixer) mixer->stop(id);
}

void setVolume(AudioId id, float volume) {
    if (mixer) mixer->setVolume(id, volume);
}

void setFinishCallback(AudioId id, FinishCallback callback) {
    if (mixer) mixer->setFinishCallback(id, std::move(callback));
}

void pauseAll() {
    if (mixer) mixer->setSuspended(true);
}

void resumeAll() {
    if (mixer) mixer->setSuspended(false);
}

void stopAll() {
    if (mixer) mixer->stopAll();
}

void preload(const std::string& file) {
    openMixer().load(file);
}

void uncache(const std::string& file) {
    if (mixer) mixer->unload(file);
}

void shutDown() {
    // The pointer is cleared before the mixer is destroyed, so a call made meanwhile finds none. A
    // later play opens a new one.
    delete std::exchange(mixer, nullptr);
}

}  // namespace kivra::audio
