// The whole library ends in the middle of play. It runs without a JVM here, so the leak checker watches too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/jni/NetworkConnectivity.h"
#include "common/language/LanguageListener.h"
#include "core/Core.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "tests/support/LibraryOnStage.h"

namespace startup {
namespace {

struct Game {
    const char* name;
    int id;
    /// What a player taps to place a bet, and then to play it.
    const char* bet;
    const char* play;
};

constexpr Game kGames[] = {
    {"Blackjack", 20207, "AddChipButton", "DealButton"},
    {"PerfectBlackjack", 20216, "AddChipButton", "DealButton"},
    {"Roulette", 20108, "cell_position_container/single_9", "btn_spin"},
    {"EuroRoulette", 20112, "cell_position_container/single_9", "btn_spin"},
};

class Shutdown : public test::LibraryOnStage, public testing::WithParamInterface<Game> {
protected:
    void sitDownAndBet() {
        launch(GetParam().id);
        press(GetParam().bet);
    }

    void endAndExpectNothingLeft() {
        core::uninitCore();
        stage.runFrames();
        EXPECT_EQ(kivra::scheduler().size(), 0u);
        EXPECT_EQ(kivra::events().size(), 0u);

        // Whatever still listened to these would be a deleted object.
        server.releaseLateAnswers();
        common::NetworkConnectivity::notifyNetworkStatus(false);
        common::announceLanguageChange();
        settle();
    }
};

TEST_P(Shutdown, WhileAnAnswerIsAwaitedLeavesNoListenerOrTimer) {
    sitDownAndBet();
    const auto sent = server.requests("message").size();
    server.answerNextLate("message");
    stage.tap(GetParam().play);
    ASSERT_TRUE(stage.waitUntil([&] { return server.requests("message").size() > sent; }));

    endAndExpectNothingLeft();
}

TEST_P(Shutdown, WhileARoundIsShownLeavesNoListenerOrTimer) {
    sitDownAndBet();
    const auto sent = server.requests("message").size();
    press(GetParam().play);
    ASSERT_GT(server.requests("message").size(), sent);

    endAndExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(EveryTable, Shutdown, testing::ValuesIn(kGames),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace startup
