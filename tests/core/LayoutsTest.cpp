/*
 * Checks how scenes from a JSON configuration become nodes on an offscreen stage: the box an app's
 * view gets, the effect of a new screen size, the stacking of overlays and dialogs, and the lift
 * that the keyboard gives a field. The fixture brings the framework up on a 640x976 portrait
 * stage, and the tests act through the core or its view manager. They read the result back from
 * node boxes, stacking order, recorded messages and the calls noted by a test app. Scene switches
 * and messages need frames to run before their effect can be checked.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "contract/DialogMessages.h"
#include "contract/FrameworkMessages.h"
#include "core/CoreImpl.h"
#include "engine/ui/TextField.h"
#include "tests/framework/Framework.h"

namespace core {
namespace {

using kivra::Rect;
using testing::ElementsAre;

// In Main, Game is named twice in portrait, while Side has a place in landscape alone. Tall is
// limited to portrait, Wide has no portrait section, and Glass is an overlay that no scene names.
// The boxes and paths expected below follow from these fractions and names.
constexpr char kConfiguration[] = R"({
  "Apps": [
    {"Name": "Game", "LaunchName": "TestApp"},
    {"Name": "Side", "LaunchName": "TestApp"},
    {"Name": "Tall", "LaunchName": "TestApp", "Orientation": "Portrait"},
    {"Name": "Glass", "LaunchName": "TestApp", "LaunchType": "Always", "ViewType": "Overlay"}],
  "View": {"MainScene": "Main", "Scenes": [
    {"Name": "Main", "MainLayout": "Screen",
     "Portrait": {"Children": [{"Name": "Screen", "Children": [
       {"App": "Game", "PosPercent": [0.5, 0], "SizePercent": [0.5, 1]},
       {"Name": "Again", "App": "Game", "Children": [{"Name": "Below"}]}]}]},
     "Landscape": {"Children": [{"Name": "Screen", "Children": [
       {"App": "Game", "SizePercent": [0.75, 1]},
       {"App": "Side", "PosPercent": [0.75, 0], "SizePercent": [0.25, 1]}]}]}},
    {"Name": "Tall", "Children": [{"App": "Tall"}]},
    {"Name": "Wide", "Landscape": {"Children": [{"App": "Side"}]}}]}})";

class LayoutsTest : public testing::Test {
protected:
    LayoutsTest() { stage.runFrames(); }

    // The new view is open before the message goes out, so whoever handles ScreenSizeChanged can
    // already read the new size from the director.
    void resizeScreen(kivra::Size size) {
        kivra::director().setView(nullptr);
        kivra::director().setView(kivra::View::open({.size = size, .offscreen = true}));
        core.publish<ScreenSizeChanged>();
        stage.runFrames();
    }
    void run(const std::string& scene) {
        core.runScene(scene);
        stage.runFrames();
    }
    // A path without a node gives an empty box, so a missing view fails the comparison instead of
    // dereferencing null.
    Rect boxOf(const std::string& path) const {
        const kivra::Node* node = stage.find(path);
        return node ? node->getWorldBox() : Rect{};
    }
    // The leading '#' is what lets stacking() pick out the tests' own nodes among the layout
    // nodes.
    static kivra::Ptr<kivra::Node> makeNode(const std::string& name) {
        auto* node = kivra::create<kivra::Node>();
        node->setName("#" + name);
        return node;
    }
    /// The apps' views and the test's own nodes, from back to front.
    std::vector<std::string> stacking() const {
        std::vector<std::string> names;
        for (const kivra::NodeReport& report : stage.dump()) {
            const std::string& name = report.node->getName();
            if (name.starts_with('#') || name.ends_with("View")) names.push_back(name);
        }
        return names;
    }

    // Members are built in this order and destroyed in reverse, so the stage is there before the
    // framework starts and outlasts it.
    test::Stage stage{{640, 976}};
    test::Framework framework{{}, kConfiguration};
    ICore& core = framework.probe().core();
    IViewManager& views = *core.getViewManager();
};

TEST_F(LayoutsTest, AnAppIsShownOnceInItsFractionOfTheScreen) {
    // PosPercent 0.5 of 640 puts the left edge at 320, and SizePercent 0.5 makes the view 320
    // wide.
    EXPECT_EQ(boxOf("GameView"), (Rect{{320, 0}, {320, 976}}));
    const AppViewConfig& place = framework.find("Game")->config().viewConfig;
    EXPECT_EQ(std::tuple(place.x, place.y, place.width, place.height), std::tuple(320, 0, 320, 976));
    EXPECT_EQ(place.sceneName, "Main");
    // The second layout for Game is left out together with its child, although the child names no
    // app.
    EXPECT_FALSE(stage.find("Again"));
    EXPECT_FALSE(stage.find("Below"));
}

TEST_F(LayoutsTest, ANewScreenSizeRebuildsTheLayoutsAroundTheLivingApps) {
    const auto dialog = makeNode("dialog");
    views.openSystemDialog(dialog, DialogType::Local);
    test::TestApp& game = *framework.find("Game");
    game.takeCalls();

    resizeScreen({1000, 600});

    // One resize and no pause or start: the app lives on while the layouts around it are replaced.
    EXPECT_THAT(game.takeCalls(), ElementsAre("resize"));
    EXPECT_EQ(game.config().viewConfig.orientation, Orientation::LandscapeLeft);
    // The landscape section now applies: 0.75 of 1000 is 750 for Game, and Side takes the
    // remaining 250.
    EXPECT_EQ(boxOf("GameView"), (Rect{{0, 0}, {750, 600}}));
    EXPECT_EQ(boxOf("SideView"), (Rect{{750, 0}, {250, 600}}));
    EXPECT_EQ(boxOf("GlassView"), (Rect{{0, 0}, {1000, 600}}));
    EXPECT_TRUE(stage.find("Screen/#dialog"));
}

TEST_F(LayoutsTest, TheRotationDialogIsAskedForOnceWhileAnAppCannotBeShownAsTheDeviceIsHeld) {
    run("Tall");
    auto& opened = framework.probe().record<ui_factory_app::CreateDialogRequest>();
    auto& closed = framework.probe().record<ui_factory_app::CloseDialogRequest>();

    resizeScreen({976, 640});
    // Still wider than tall, so Tall still cannot be shown, but the request already made must not
    // be repeated.
    resizeScreen({1000, 640});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].dialogType, "RotationDialog");
    EXPECT_EQ(closed.size(), 0u);

    resizeScreen({640, 976});
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(LayoutsTest, ALandscapeSceneIsBuiltForTheScreenTurned) {
    run("Wide");
    // The screen stays 640x976. The layout is built with the sides swapped, while the scene itself
    // keeps the screen's size.
    EXPECT_EQ(boxOf("SideView").size, (kivra::Size{976, 640}));
    EXPECT_EQ(stage.scene().getContentSize(), (kivra::Size{640, 976}));
}

TEST_F(LayoutsTest, OverlaysStackInOrderAndTheGlobalOnesFollowTheScene) {
    const auto global = makeNode("global");
    const auto badge = makeNode("badge");
    views.addNodeToGlobalOverlay(global, 0);
    views.openSystemDialog(makeNode("dialog"), DialogType::Local);
    views.addNodeToAppOverlay(badge, "game");
    views.addNodeToAppOverlay(makeNode("lost"), "Side");
    // "game" reaches Game in spite of its case. "#lost" appears nowhere because Side has no view
    // in the portrait layout.
    EXPECT_THAT(stacking(), ElementsAre("GameView", "#badge", "#dialog", "GlassView", "#global"));

    views.removeNodeFromAppOverlay(badge, "Game");
    EXPECT_FALSE(badge->getParent());
    run("Tall");
    // The local dialog goes with the scene it was opened in, while the overlay app and the global
    // node come along.
    EXPECT_THAT(stacking(), ElementsAre("TallView", "GlassView", "#global"));

    views.removeNodeFromGlobalOverlay(global);
    core.publish<CloseApplicationRequest>("Glass");
    stage.runFrames();
    EXPECT_THAT(stacking(), ElementsAre("TallView"));
}

TEST_F(LayoutsTest, TheKeyboardLiftsAFieldThatItWouldCover) {
    auto* field = kivra::create<kivra::ui::TextField>();
    field->setPosition({100, 100});
    framework.find("Game")->view()->addChild(field);
    field->setFocused(true);
    SceneManager& scenes = CoreImpl::instance().viewManager().scenes();
    const KeyboardNotice keyboard{.end = {{0, 0}, {640, 400}}, .duration = 0.25f};

    for (int notice = 0; notice < 2; ++notice) {
        scenes.keyboardWillShow(keyboard);
        stage.runSeconds(1);
        // The keyboard covers heights 0 to 400, so the field's middle goes to the centre of the
        // free strip, (400 + 976) / 2 = 688. The second notice must leave it there and not lift it
        // again.
        EXPECT_NEAR(field->getWorldBox().middle().y, (400 + 976) / 2, 0.5);
    }
    scenes.keyboardWillHide(keyboard);
    stage.runSeconds(1);
    EXPECT_NEAR(field->getWorldBox().middle().y, 100, 0.5);
}

TEST_F(LayoutsTest, OneLocalDialogIsOpenAtATime) {
    const auto first = makeNode("first");
    const auto second = makeNode("second");

    // A refused dialog must not occupy the single place, or the local one opened next would be
    // turned away.
    EXPECT_FALSE(views.openSystemDialog(first, DialogType::Global));
    EXPECT_TRUE(views.openSystemDialog(first, DialogType::Local));
    EXPECT_FALSE(views.openSystemDialog(second, DialogType::Local));
    EXPECT_FALSE(views.closeSystemDialog(second));
    EXPECT_TRUE(views.closeSystemDialog(first));
    EXPECT_TRUE(views.openSystemDialog(second, DialogType::Local));
    EXPECT_THAT(stacking(), ElementsAre("GameView", "#second", "GlassView"));
}

}  // namespace
}  // namespace core
