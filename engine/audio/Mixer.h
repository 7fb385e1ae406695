#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace kivra::audio {

/// The open sound device, with the decoded files and the voices that are playing them.
class Mixer {
public:
    /// One playing of a file, on a channel of its own.
    struct Voice {
        int channel = 0;
        std::string file;
        bool paused = false;
        FinishCallback onFinish;
    };

    /// `onChannelEnd` is called on the device's thread, and must lead to retireEndedVoices on the main one.
    explicit Mixer(void (*onChannelEnd)(int channel));
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Null without a device, and for a file that cannot be decoded.
    Mix_Chunk* load(const std::string& file);
    void unload(const std::string& file);

    AudioId play(const std::string& file, bool loop, float volume);
    void setPaused(AudioId id, bool paused);
    void setVolume(AudioId id, float volume);
    void setFinishCallback(AudioId id, FinishCallback callback);
    void stop(AudioId id);
    void stopAll();

    /// Holds all voices, also those started meanwhile.
    void setSuspended(bool suspended);

    /// Forgets the voices that have reached their end, and hands them over.
    std::map<AudioId, Voice> retireEndedVoices();

private:
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Voice* find(AudioId id);
    int freeChannel() const;
    void applyPause(const Voice& voice) const;

    bool open_ = false;
    bool suspended_ = false;
    std::map<std::string, Samples> samples_;
    std::map<AudioId, Voice> voices_;
};

}  // namespace kivra::audio
