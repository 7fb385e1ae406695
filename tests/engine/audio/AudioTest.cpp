#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

constexpr std::int16_t kLevel = 8000;

/// Half a second at one steady level, in the device's own format.
std::string steadyTone() {
    const std::vector<std::int16_t> samples(44100, kLevel);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
    const auto format = word(0x0002'0001) + word(44100) + word(44100 * 4) + word(0x0010'0004);
    return "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + format + "data" + word(bytes) +
           std::string(reinterpret_cast<const char*>(samples.data()), bytes);
}

/// Plays on SDL's disk device, which writes what would be heard to a file.
struct AudioTest : testing::Test {
    AudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    }
    ~AudioTest() override {
        audio::shutDown();
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

    AudioId playAndWatch(bool loop = false, float volume = 1) {
        const AudioId id = audio::play(tone, loop, volume);
        audio::setFinishCallback(id,
                                 [this](AudioId ended, const std::string&) { finished.push_back(ended); });
        return id;
    }

    void waitFor(AudioId id) {
        ASSERT_TRUE(stage.waitUntil([&] { return std::ranges::count(finished, id) > 0; }));
    }

    int loudestHeard() const {
        audio::shutDown();
        const auto bytes = files::read(recording);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return std::ranges::max(samples);
    }

    test::Stage stage;
    const std::string recording = stage.folder() + "heard.raw";
    const std::string tone = stage.writeFile("tone.wav", steadyTone());
    std::vector<AudioId> finished;
};

TEST_F(AudioTest, ASoundIsHeardAtItsVolume) {
    waitFor(playAndWatch(false, 0.5f));
    EXPECT_NEAR(loudestHeard(), kLevel / 2, 50);
}

TEST_F(AudioTest, OnlyASoundThatReachesItsEndFinishes) {
    audio::preload(tone);
    audio::pauseAll();
    playAndWatch(true);
    audio::stop(playAndWatch());
    const AudioId paused = playAndWatch();
    audio::pause(paused);
    const AudioId plain = playAndWatch();
    audio::resumeAll();

    waitFor(plain);
    EXPECT_EQ(finished, std::vector{plain});
    audio::resume(paused);
    waitFor(paused);
    EXPECT_EQ(finished, (std::vector{plain, paused}));
}

TEST_F(AudioTest, AMissingOrBrokenSoundIsLoggedOnce) {
    for (const auto& file : {std::string("missing.mp3"), stage.writeFile("broken.mp3", "not a sound")}) {
        EXPECT_EQ(audio::play(file), kInvalidAudioId);
        EXPECT_EQ(audio::play(file), kInvalidAudioId);
        EXPECT_EQ(stage.countLogged(file), 1) << file;
    }
}

TEST_F(AudioTest, WithoutADeviceAllIsSilent) {
    setenv("SDL_AUDIODRIVER", "no such device", true);
    EXPECT_EQ(playAndWatch(), kInvalidAudioId);
    audio::pauseAll();
    audio::uncache(tone);
    audio::stopAll();
}

}  // namespace
}  // namespace kivra
