// The main view in the real framework, where the test can speak for the lobby.

#include <gtest/gtest.h>

#include "contract/LobbyMessages.h"
#include "roulette_app/RouletteApp.h"
#include "roulette_app/view/MainView.h"
#include "tests/framework/Framework.h"

namespace roulette_app {
namespace {

// Counts the calls in place of acting on them, so the test sees how often one message from the
// lobby arrives.
struct CountingView : MainView {
    using MainView::MainView;
    void setScoreboardHeight(int) override { ++heightsHeard; }

    int heightsHeard = 0;
};

struct CountingApp : RouletteApp {
    // The app builds its view through this method, which is how the counting view gets into an
    // otherwise unchanged app.
    MainView* createAppView() override { return kivra::create<CountingView>(*this); }
};

constexpr char kConfiguration[] = R"({
    "Apps": [{"Name": "Roulette", "Type": "Game"}],
    "View": {"MainScene": "Main", "Scenes": [
        {"Name": "Main", "Children": [{"Name": "Screen"}]},
        {"Name": "Table", "Children": [{"App": "Roulette"}]}]}})";

TEST(RouletteView, HearsTheLobbysBarOnceHoweverOftenItIsResumed) {
    test::Stage stage;
    test::Framework framework({{"Roulette", "Roulette", []() -> core::IApp* { return new CountingApp; }}},
                              kConfiguration);
    core::ICore& lobby = framework.probe().core();
    // The table is entered three times and left twice. A view that subscribed afresh on each
    // return would hear the message below three times.
    for (const char* scene : {"Table", "Main", "Table", "Main", "Table"}) {
        lobby.runScene(scene);
        stage.runSeconds(1);
        ASSERT_EQ(framework.sceneName(), scene);
    }

    lobby.publish<slider_lobby::ViewParams>();
    stage.runFrames();
    // The cast holds because CountingApp creates no other kind of view.
    EXPECT_EQ(static_cast<CountingView*>(RouletteApp::getApp()->getView())->heightsHeard, 1);
}

}  // namespace
}  // namespace roulette_app
