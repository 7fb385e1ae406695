/*
 * Shows the banner and hides it two frames later, then checks that starts and ends of the
 * animations balance out.
 */
#include <gtest/gtest.h>

#include "engine/loader/SceneLoader.h"
#include "euro_roulette_app/GameSessionInfoWidget.h"
#include "tests/support/Stage.h"

namespace euro_roulette_app {
namespace {

TEST(GameSessionInfoWidget, AHideThatOvertakesTheShowEndsBothAnimations) {
    test::Stage stage;
    roulette_app::LangManager::GetInstance()->loadLanguage("RudoruDivor/EuroRoulette/Localization/",
                                                           common::LanguageTypeApp::en);
    kivra::Node* scene = kivra::loadSceneFile(stage.writeFile(
        "Banner.csb",
        R"({"children": [{"name": "bg", "children": [{"type": "Text", "name": "message"}]}]})"));
    stage.scene().addChild(scene);
    auto* banner = stage.add<GameSessionInfoWidget>();
    ASSERT_TRUE(banner->setWidgetNode(scene));

    // Holds starts minus ends. It must be 1 right after the hide, so the overtaken show and the
    // hide never both count as running, and 0 once a second has passed.
    int running = 0;
    const roulette_app::AnimationCallbacks callbacks{[&] { ++running; }, [&] { --running; }};
    banner->showWithAnimation(callbacks);
    stage.runFrames(2);
    EXPECT_EQ(stage.textOf("message"), "Your game session has started.");
    banner->hideWithAnimation(callbacks);
    EXPECT_EQ(running, 1);
    stage.runSeconds(1);
    EXPECT_EQ(running, 0);
    EXPECT_FALSE(stage.find("message"));
}

}  // namespace
}  // namespace euro_roulette_app
