// The whole library ends in the middle of play. It runs without a JVM here, so the leak checker watches too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/jni/NetworkConnectivity.h"
#include "common/language/LanguageListener.h"
#include "common/model/BindingsInfo.h"
#include "common/model/CommonModel.h"
#include "core/Core.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/http/HttpClient.h"
#include "sportService/SportConnector.h"
#include "startup/AppDelegate.h"
#include "startup/AppRegistry.h"
#include "tests/support/InitMessage.h"
#include "tests/support/Stage.h"
#include "tests/support/TableServer.h"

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

class Shutdown : public testing::TestWithParam<Game> {
protected:
    ~Shutdown() override {
        core::uninitCore();
        // The session lasts as long as the process, and its endpoints are those of this test's server.
        common::CommonModel::write(nullptr, common::BindingsInfo());
    }

    /// Gives the server all the time that it needs, and then the game a second.
    void settle() {
        for (int frame = 0; frame < 60; ++frame) {
            stage.runFrames();
            ASSERT_TRUE(stage.waitUntil([] { return !kivra::HttpClient::isAnyTransferInFlight(); }));
        }
    }

    void sitDownAndBet() {
        AppDelegate(appRegistry()).applicationDidFinishLaunching();
        settle();
        const test_support::InitMessage init{.game = GetParam().id, .gameBaseUrl = server.baseUrl()};
        sport_service::SportConnector::GetInstance()->messageFromSport(init.json());
        settle();
        stage.tap(GetParam().bet);
        settle();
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

    test_support::TableServer server;
    test::Stage stage;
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
    stage.tap(GetParam().play);
    settle();
    ASSERT_GT(server.requests("message").size(), sent);

    endAndExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(EveryTable, Shutdown, testing::ValuesIn(kGames),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace startup
