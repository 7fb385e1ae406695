/*
 * Plays decoded files on a fixed set of SDL_mixer channels. Samples are cached by file name, and
 * each sound being played is a voice, found by its id, that occupies one channel until it is
 * stopped, unloaded or retired. The finish callbacks depend on that table: a voice removed before
 * its channel halts is never reported, while one that ran out is still there for retireEndedVoices
 * to collect.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace kivra::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kNoChannel = -1;
constexpr int kLoopForever = -1;

// Counts up from 0, so it does not yield kInvalidAudioId, which is -1.
AudioId nextId() {
    static AudioId next = 0;
    return next++;
}

// Values outside 0 to 1 are clamped. SDL_mixer's scale ends at 128, so 0.5 becomes 64.
void setChannelVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* decode(const std::string& file) {
    const auto path = files::find(file);
    // Told to close the stream itself, SDL_mixer forgets to when the file is broken.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromFile(path.c_str(), "rb"),
                                                                 SDL_RWclose);
    Mix_Chunk* samples = stream ? Mix_LoadWAV_RW(stream.get(), SDL_FALSE) : nullptr;
    if (!samples)
        logError("audio", "Cannot play {}: {}", file, path.empty() ? "no such file" : Mix_GetError());
    return samples;
}

}  // namespace

// A device that does not open is no error: the mixer stays usable, but load returns null and play
// therefore returns kInvalidAudioId.
Mixer::Mixer(void (*onChannelEnd)(int channel)) {
    open_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
    if (!open_) {
        logInfo("audio", "Playing without sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(onChannelEnd);
}

Mixer::~Mixer() {
    if (!open_) return;
    // Detached first, so that halting channels below no longer calls out. The samples are then
    // freed while the device is still open; as members they would otherwise outlive it.
    Mix_ChannelFinished(nullptr);
    samples_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::load(const std::string& file) {
    if (!open_) return nullptr;
    // A failed decode is stored as null too, so a broken file is read and logged once, until
    // unload forgets it.
    if (!samples_.contains(file)) samples_.try_emplace(file, decode(file), Mix_FreeChunk);
    return samples_.at(file).get();
}

void Mixer::unload(const std::string& file) {
    // The voices go before the samples, so the halted channels have none left to report as
    // finished.
    std::erase_if(voices_, [&](const auto& entry) { return entry.second.file == file; });
    samples_.erase(file);  // Freeing the samples halts their channels.
}

AudioId Mixer::play(const std::string& file, bool loop, float volume) {
    Mix_Chunk* samples = load(file);
    const Voice voice{.channel = freeChannel(), .file = file};
    // With 32 voices present there is no free channel, and the next sound is refused rather than
    // cutting off another.
    if (!samples || voice.channel == kNoChannel) return kInvalidAudioId;

    // Set before the start, so that the sound does not begin at the volume of the channel's
    // previous user.
    setChannelVolume(voice.channel, volume);
    if (Mix_PlayChannel(voice.channel, samples, loop ? kLoopForever : 0) < 0) return kInvalidAudioId;
    // Holds a sound that starts while the mixer is suspended.
    applyPause(voice);
    return voices_.emplace(nextId(), voice).first->first;
}

void Mixer::setPaused(AudioId id, bool paused) {
    if (Voice* voice = find(id)) {
        voice->paused = paused;
        applyPause(*voice);
    }
}

void Mixer::setVolume(AudioId id, float volume) {
    if (const Voice* voice = find(id)) setChannelVolume(voice->channel, volume);
}

void Mixer::setFinishCallback(AudioId id, FinishCallback callback) {
    if (Voice* voice = find(id)) voice->onFinish = std::move(callback);
}

void Mixer::stop(AudioId id) {
    // The voice is taken out before the halt, which triggers the channel-end callback; a stopped
    // sound thus gets no finish callback. An unknown id extracts nothing.
    if (const auto stopped = voices_.extract(id)) Mix_HaltChannel(stopped.mapped().channel);
}

void Mixer::stopAll() {
    while (!voices_.empty()) stop(voices_.begin()->first);
}

// Leaves each voice's own paused flag alone, so lifting the suspension does not resume a sound
// paused by its id.
void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    for (const auto& [id, voice] : voices_) applyPause(voice);
}

std::map<AudioId, Mixer::Voice> Mixer::retireEndedVoices() {
    std::map<AudioId, Voice> ended;
    for (auto next = voices_.begin(); next != voices_.end();) {
        // The iterator moves on first, because extracting an entry invalidates iterators to it for
        // use with this map. A paused channel still counts as playing and stays.
        const auto entry = next++;
        if (!Mix_Playing(entry->second.channel)) ended.insert(voices_.extract(entry));
    }
    return ended;
}

Mixer::Voice* Mixer::find(AudioId id) {
    const auto found = voices_.find(id);
    return found == voices_.end() ? nullptr : &found->second;
}

// Asks the voices, not SDL: a channel whose sound has ended stays taken until its voice is
// retired, so two voices never share one. With 0, 1 and 3 taken the result is 2.
int Mixer::freeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto usesIt = [channel](const auto& entry) { return entry.second.channel == channel; };
        if (std::ranges::none_of(voices_, usesIt)) return channel;
    }
    return kNoChannel;
}

// A channel sounds only when neither its own pause nor the suspension holds it.
void Mixer::applyPause(const Voice& voice) const {
    (voice.paused || suspended_ ? Mix_Pause : Mix_Resume)(voice.channel);
}

}  // namespace kivra::audio
