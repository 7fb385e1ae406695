/*
 * Writes scene descriptions in JSON to a folder, loads them back and checks the resulting nodes by
 * their boxes, pixels or log lines. A test hands its JSON to show, which puts the loaded root on
 * the stage; nodes are then looked up by a path of names such as bar/dot. The folder is the search
 * path while a test runs, so images, includes and timelines are found by bare file name. Expected
 * boxes are plain arithmetic on the JSON, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/loader/SceneLoader.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PercentLayout.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

struct SceneLoaderTest : testing::Test {
    // The search path outlives the fixture, so the destructor empties it and no later test looks
    // in this folder.
    SceneLoaderTest() { files::setSearchPaths({stage.folder()}); }
    ~SceneLoaderTest() override { files::setSearchPaths({}); }

    // Each call overwrites the same Scene.csb. A refused scene gives null and adds nothing to the
    // stage.
    Node* show(std::string_view json) {
        stage.writeFile("Scene.csb", json);
        Node* root = loadSceneFile("Scene.csb");
        if (root) stage.scene().addChild(root);
        return root;
    }
    Rect boxOf(std::string_view path) const { return stage.find(path)->getWorldBox(); }

    test::Stage stage;
};

TEST_F(SceneLoaderTest, PercentLengthsFollowTheParentThroughAnInclude) {
    test::addPlainFrame("dot", kRed, 10, 10);
    stage.writeFile("Part.csb", R"({"type": "Layout", "name": "unnamed", "size": [1, 1], "children": [
        {"type": "Sprite", "name": "dot", "image": "dot", "position": ["50%", 20]}]})");
    // Keys beside the include win over the part's own: bar replaces unnamed, and [1, 1] becomes
    // half of 400 by 40. The dot's middle stands at half of bar's 200, so its box starts at 100 -
    // 5 = 95 and 50 + 20 - 5 = 65.
    Node* root = show(R"({"size": [400, 200], "children": [
        {"include": "Part.csb", "name": "bar", "size": ["50%", 40], "position": [0, "25%"]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(boxOf("bar"), (Rect{{0, 50}, {200, 40}}));
    EXPECT_EQ(boxOf("bar/dot"), (Rect{{95, 65}, {10, 10}}));

    // Now bar is 300 wide and 100 up, which puts the dot at 150 - 5 = 145 and 100 + 20 - 5 = 115.
    root->setContentSize({600, 400});
    ui::doLayout(*root);
    EXPECT_EQ(boxOf("bar/dot"), (Rect{{145, 115}, {10, 10}}));
}

TEST_F(SceneLoaderTest, AWidgetThatTheProgramHasMovedStaysPutWhenItComesOnStageAgain) {
    // Held by a Ptr because the root has no parent to keep it alive between leaving the stage and
    // returning.
    const Ptr root = show(R"({"size": [400, 200], "children": [
        {"type": "Widget", "name": "moved", "position": ["50%", "50%"]}]})");
    stage.find("moved")->setPosition({1, 2});
    root->removeFromParent();
    stage.scene().addChild(root);
    // Working out the percentages again on entry would give {200, 100}.
    EXPECT_EQ(stage.find("moved")->getPosition(), (Vec2{1, 2}));
}

TEST_F(SceneLoaderTest, ALinearLayoutLinesUpFromTheTopWithGravityAndMargin) {
    ASSERT_TRUE(show(R"({"type": "Layout", "layout": "vertical", "size": [100, 100], "children": [
        {"type": "Widget", "name": "a", "size": [20, 10]},
        {"type": "Layout", "name": "b", "size": [20, 30], "gravity": "center", "margin": 5},
        {"type": "Widget", "name": "c", "size": [20, 10], "gravity": "end"}]})"));
    // Counted down from the top at 100: a ends at 90, b at 90 - 5 - 30 = 55 and c at 55 - 10 = 45,
    // so the margin counts above b and not below it. Across, center gives (100 - 20) / 2 = 40 and
    // end gives 100 - 20 = 80.
    EXPECT_EQ(boxOf("a").origin, (Vec2{0, 90}));
    EXPECT_EQ(boxOf("b").origin, (Vec2{40, 55}));
    EXPECT_EQ(boxOf("c").origin, (Vec2{80, 45}));

    stage.find("a")->removeFromParent();
    stage.runFrames();
    EXPECT_EQ(boxOf("c").origin, (Vec2{80, 55}));
}

TEST_F(SceneLoaderTest, ASlicedPictureKeepsItsRim) {
    Image picture = Image::filled(20, 20, kWhite);
    // Red fills the top 6 of 20 rows. Stretched plainly to 200 it would reach 60 down; kept at its
    // own height it stops at y 194, between the two points looked at.
    std::fill_n(picture.pixels.begin(), 20 * 6, kRed);
    ASSERT_TRUE(picture.savePng(stage.folder() + "rim.png"));
    ASSERT_TRUE(show(R"({"type": "ImageView", "image": "rim.png", "slice": [2, 8, 2, 2],
                         "anchor": [0, 0], "size": [200, 200]})"));
    EXPECT_EQ(stage.pixel({100, 197}), kRed);
    EXPECT_EQ(stage.pixel({100, 185}), kWhite);
}

TEST_F(SceneLoaderTest, ATimelinePlaysOnTheNamedNodes) {
    Node* root = show(R"({"children": [{"name": "coin"}], "timeline": {"coin": [
        {"seconds": 0.5, "position": [100, 0]}, {"seconds": 0.5, "scale": 2, "opacity": 51}]}})");
    const auto timeline = loadTimeline("Scene.csb");
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->getDuration(), 1);
    root->runAction(*timeline);
    // A little past the full second, so that the last step has surely ended. The position set by
    // the first step must survive the second, which doesn't mention it.
    stage.runSeconds(1.1f);
    EXPECT_EQ(stage.find("coin")->getPosition(), (Vec2{100, 0}));
    EXPECT_EQ(stage.find("coin")->getScale(), 2);
    EXPECT_EQ(stage.find("coin")->getOpacity(), 51);
}

TEST_F(SceneLoaderTest, ABrokenSceneIsRefusedInOneLineWithItsNameAndThePlace) {
    // The place is a path from the root, where a node without a name goes by its index, as in
    // root/[1]. In the first case the stray 1 follows six characters and a blank, hence column 8.
    // The last case includes itself and so has to run into a depth limit.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\" 1}", "Scene.csb: line 2, column 8"},
        {"[]", "Scene.csb: at root: a node must be an object"},
        {R"({"children": [{}, 7]})", "at root/[1]: a node must be an object"},
        {R"({"children": {}})", R"("children" cannot take this value)"},
        {R"({"type": "Slider"})", R"("type" cannot take "Slider")"},
        {R"({"children": [{"name": "a", "text": "x"}]})", R"(at root/a: this type has no key "text")"},
        {R"({"type": "Button", "image": "gone.png"})", R"("image" cannot take "gone.png")"},
        {R"({"size": [1, "wide%"]})", R"("size" cannot take)"},
        {R"({"position": [1e30, 0]})", R"("position" cannot take)"},
        {R"({"color": "#12345g"})", R"("color" cannot take)"},
        {R"({"opacity": 256})", R"("opacity" cannot take)"},
        {R"({"sheets": ["Gone.plist"]})", "Gone.plist"},
        {R"({"include": "Gone.csb"})", "Gone.csb: no such file"},
        {R"({"include": "Scene.csb"})", "the includes nest too deeply"},
    };
    for (const auto& [json, fault] : cases) {
        const auto linesBefore = stage.logLines().size();
        EXPECT_EQ(show(json), nullptr) << json;
        // Exactly one line per fault, even when it lies in an include or a child. This stops the
        // test on failure, since back() would otherwise show a line of an earlier case.
        ASSERT_EQ(stage.logLines().size(), linesBefore + 1) << json;
        EXPECT_NE(stage.logLines().back().find(fault), std::string::npos) << stage.logLines().back();
    }
}

}  // namespace
}  // namespace kivra
