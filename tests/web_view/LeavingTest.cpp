/*
 * Checks the ways out of an open web page: the top bar's back, the back key, launches of the
 * cashier and the lobby, and the home button. The WebApp fixture opens the app, and each action
 * settles before the test looks at the page, the scene or the messages it caused.
 */
#include "common/commands/Controllers.h"
#include "tests/web_view/WebApp.h"

namespace web_view {
namespace {

class Leaving : public WebApp {
protected:
    /// Opens the app on a blue page that was reached from a red one.
    void openWithHistory(const std::string& properties) {
        open(properties);
        follow(site.put("/second", test::linkTo("", "blue")));
    }
    // The second page is blue, so red in the middle means that the history has gone back a step.
    bool showsFirstPage() { return isOpen() && stage.pixel(kMiddle) == kivra::kRed; }

    common::ITopBarController& topBar() { return *common::getController<common::ITopBarController>(&core()); }
    bool topBarBack() {
        const bool handled = topBar().fireBack();
        settle();
        return handled;
    }
    void pressBack() {
        stage.pressBack();
        settle();
    }
};

TEST_F(Leaving, TheTopBarsBackGoesThroughTheHistoryAndThenCloses) {
    openWithHistory("");
    EXPECT_FALSE(topBar().fireHome());
    EXPECT_TRUE(topBarBack());
    EXPECT_TRUE(showsFirstPage());
    // With the history used up, the press reports false, yet the app is gone after settling.
    EXPECT_FALSE(topBarBack());
    EXPECT_FALSE(isOpen());

    // Here the first press closes the app although a page is left in the history, and it reports
    // true.
    openWithHistory(R"("backEnable": "0")");
    EXPECT_TRUE(topBarBack());
    EXPECT_FALSE(isOpen());
}

TEST_F(Leaving, TheBackKeyGoesThroughTheHistoryAndThenToThePreviousScene) {
    openWithHistory("");
    pressBack();
    EXPECT_TRUE(showsFirstPage());
    pressBack();
    EXPECT_EQ(framework->sceneName(), "Before");
    EXPECT_FALSE(isOpen());

    // Either property makes the first press skip the history, but game mode leads to Main instead
    // of the scene before.
    for (const auto& [properties, scene] :
         {std::pair{R"("backEnable": "0")", "Before"}, std::pair{R"("gameMode": "1")", "Main"}}) {
        openWithHistory(properties);
        pressBack();
        EXPECT_EQ(framework->sceneName(), scene);
    }
}

TEST_F(Leaving, TheCashierClosesAGameAndTheLobbyAnyPage) {
    const auto launch = [this](const char* app) {
        core().publish<core::LaunchApplicationRequest>(app, "", common::StringMap{{"urlName", "DEPOSIT"}});
        settle();
    };
    open();
    launch("Unknown");
    EXPECT_TRUE(isOpen());
    launch("BalancePage");
    EXPECT_FALSE(isOpen());

    // Outside game mode the cashier leaves the page open; it closes once the lobby reports
    // Running.
    open("");
    launch("BalancePage");
    EXPECT_TRUE(isOpen());
    framework->launch("Lobby").report(core::AppState::Running);
    settle();
    EXPECT_FALSE(isOpen());
}

TEST_F(Leaving, TheHomeButtonStandsBelowThePage) {
    open(R"("goHomeVisible": "1")");
    auto& wentHome = probe().record<GoHome>();
    load(site.put("/", ""));
    ASSERT_TRUE(showsPage());
    // The page starts at 97, the height of the home panel, and takes the remaining 879 of 976.
    EXPECT_EQ(stage.find("WebView/page")->getWorldBox(), (kivra::Rect{{0, 97}, {640, 879}}));
    EXPECT_FLOAT_EQ(stage.find("panel/home")->getWorldBox().size.height, 97);
    stage.tap("panel/home");
    settle();
    EXPECT_EQ(wentHome.size(), 1u);
}

}  // namespace
}  // namespace web_view
