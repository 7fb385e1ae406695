#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "tests/support/BlackjackTable.h"
#include "tests/support/LibraryOnStage.h"

namespace bj_app {
namespace {

using test::BlackjackTable;

/// The table plays on SDL's disk device, which writes what would be heard to a file.
class Sound : public test::LibraryOnStage {
protected:
    Sound() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "3", true);
        launch(BlackjackTable::kBlackjack);
    }
    ~Sound() override {
        kivra::audio::shutDown();
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

    /// Whether the device plays anything but silence for what happens, with the game at a standstill around
    /// it.
    bool isHeard(const std::function<void()>& event) {
        const std::size_t start = playOut();
        event();
        playOut();
        return kivra::files::read(recording_).find_first_not_of('\0', start) != std::string::npos;
    }

    bool isAChipHeard() {
        return isHeard([&] { press("AddChipButton"); });
    }

private:
    /// Lets the device play for longer than any effect lasts, and gives the length of the recording.
    std::size_t playOut() {
        constexpr std::size_t kTwoSeconds = 2 * 44100 * 4;
        const std::size_t end = std::filesystem::file_size(recording_) + kTwoSeconds;
        EXPECT_TRUE(stage.waitUntil([&] { return std::filesystem::file_size(recording_) >= end; }));
        return end;
    }

    const std::string recording_ = stage.folder() + "heard.raw";
};

TEST_F(Sound, ChipsButtonsAndCardsAreHeardButNotTheChoiceOfAChip) {
    server.controlGame(BlackjackTable::kBlackjack, R"({"Shoe":"TH 9C KD 8S"})");
    EXPECT_FALSE(isHeard([&] { press("ChipButton3"); }));
    EXPECT_TRUE(isAChipHeard());
    EXPECT_TRUE(isHeard([&] { stage.tap("DealButton"); })) << "the click";
    EXPECT_TRUE(isHeard([&] { settle(4); })) << "the deal";
    press("btn_stand", 4);
    stage.tap("NewStakeButton");
    EXPECT_TRUE(isHeard([&] { settle(4); })) << "the cards being collected";
    EXPECT_EQ(stage.countLogged(".mp3"), 0);
}

TEST_F(Sound, MuteHoldsAtEveryTableAndAHiddenPanelIsSilent) {
    press("btn_mute");
    EXPECT_FALSE(isAChipHeard());
    press("btn_slider_perfect_blackjack", 2);
    EXPECT_FALSE(isAChipHeard());
    press("btn_mute");
    EXPECT_TRUE(isAChipHeard());

    send(R"({"MsgID":"2","GameState":{"Visible":"hide"}})");
    EXPECT_FALSE(isAChipHeard());
    send(R"({"MsgID":"3","GameState":{"Visible":"show"}})");
    EXPECT_TRUE(isAChipHeard());
}

}  // namespace
}  // namespace bj_app
