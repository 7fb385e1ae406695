/*
 * Plays short looping sounds through the wrapper and checks the effect on the mixer itself. After
 * each step the busy channels are listed as loud, silent or paused, which shows what mute, pause
 * and stop reach. Music and effects have separate controls, and muting covers both.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "common/sound/SoundManagerWrapper.h"
#include "tests/support/Stage.h"

namespace common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Eight-bit mono at 8 kHz, 256 samples long.
std::string wave() {
    using namespace std::string_literals;
    // The suffix makes a std::string of the whole literal; as a plain C string it would end at the
    // first zero byte.
    return "RIFF\x24\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\0\x01\0\0"s +
           std::string(256, 'x');
}

/// What the mixer's busy channels are doing.
std::vector<std::string> channels() {
    std::vector<std::string> states;
    // An argument of -1 asks for the number of channels without changing it, and the same goes for
    // the volume below.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        // A paused channel still counts as playing, so it gets past this check and is listed.
        if (!Mix_Playing(channel)) continue;
        states.push_back(Mix_Paused(channel) ? "paused" : Mix_Volume(channel, -1) > 0 ? "loud" : "silent");
    }
    return states;
}

class Sound : public testing::Test {
protected:
    test::Stage stage;
    const std::string music = stage.writeFile("music.wav", wave());
    const std::string effect = stage.writeFile("effect.wav", wave());
    std::optional<SoundManagerWrapper> sound{std::in_place};
};

TEST_F(Sound, MutingSilencesWhatPlaysAndNewMusicButNotNewEffects) {
    sound->playBackgroundMusic(music, true);
    sound->playEffect(effect, true);
    sound->setMute(true);
    EXPECT_THAT(channels(), ElementsAre("silent", "silent"));

    sound->playBackgroundMusic(music, true);
    sound->playEffect(effect, true);
    // Muting again while muted changes nothing, so the new effect stays loud.
    sound->setMute(true);
    // Three channels and not four: the new music replaced the old. The order is left open, since
    // the replaced music may end up on another channel.
    EXPECT_THAT(channels(), UnorderedElementsAre("silent", "silent", "loud"));
    sound->setMute(false);
    EXPECT_THAT(channels(), ElementsAre("loud", "loud", "loud"));
}

TEST_F(Sound, EffectsPauseAndStopWithoutTheMusic) {
    sound->playBackgroundMusic(music, true);
    const kivra::AudioId first = sound->playEffect(effect, true);
    sound->playEffect(effect, true);
    sound->stopEffect(first);
    sound->pauseAllEffects();
    EXPECT_THAT(channels(), ElementsAre("loud", "paused"));

    sound->resumeAllEffects();
    sound->pauseBackgroundMusic();
    EXPECT_THAT(channels(), ElementsAre("paused", "loud"));
    sound->stopAllEffects();
    // The music survives and is still paused, so stopping effects does not resume it.
    EXPECT_THAT(channels(), ElementsAre("paused"));
    // Destroying the wrapper must also free the channel of the paused music.
    sound.reset();
    EXPECT_THAT(channels(), IsEmpty());
}

}  // namespace
}  // namespace common
