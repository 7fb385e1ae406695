/*
 * Checks how a JSON configuration becomes scenes, layouts and running apps. The first cases send a
 * single scene through the reader and look at its layouts; the later ones start a whole framework
 * on a text and look at which apps run, which scene shows and what was logged. Bad input has to be
 * refused or skipped while the program goes on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Core.h"
#include "core/config/CoreConfigReader.h"
#include "tests/framework/Framework.h"

namespace core {
namespace {

// Splices the members in after the name, so they must form a valid, non-empty list. The scene is
// copied out of the local configuration, where "s" finds "S" because the lookup ignores case.
SceneConfig readScene(const std::string& members) {
    CoreConfiguration configuration;
    CoreConfigReader::read(R"({"View": {"Scenes": [{"Name": "S", )" + members + "}]}}", configuration);
    return *configuration.scenes.find("s");
}

std::string namesOf(const LayoutSet& layouts) {
    std::string names;
    for (const LayoutConfig& layout : layouts) names += layout.name;
    return names;
}

TEST(ConfigurationTest, ALayoutsFractionsTakeOneNumberForBothAxes) {
    // One number serves both axes, a third is ignored, an empty list gives 0, and null leaves 1.
    const std::pair<std::string, kivra::Vec2> cases[] = {
        {"[0.5]", {0.5f, 0.5f}}, {"[0.25, 1, 9]", {0.25f, 1}}, {"[]", {0, 0}}, {"null", {1, 1}}};
    for (const auto& [text, size] : cases) {
        const SceneConfig scene = readScene(R"("Children": [{"SizePercent": )" + text + "}]");
        EXPECT_EQ(scene.layouts.begin()->size, size) << text;
    }
}

TEST(ConfigurationTest, ALayoutIsNamedAfterItsAppOrElseNumbered) {
    // Four children make three layouts, because "a" repeats "A" but for its case. The nameless
    // ones are numbered in sequence, and only the difference is checked, so the case does not
    // depend on where the numbers start.
    const SceneConfig scene = readScene(R"("Children": [{"App": "A"}, {"Name": "a"}, {}, {}])");
    const std::vector<LayoutConfig> layouts(scene.layouts.begin(), scene.layouts.end());
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(layouts[0].name, "A");
    EXPECT_TRUE(layouts[0].autolaunch);
    EXPECT_EQ(std::stoi(layouts[2].name), std::stoi(layouts[1].name) + 1);
}

TEST(ConfigurationTest, ASceneChoosesItsLayoutsByOrientation) {
    const std::string any = R"("Children": [{"Name": "any"}])";
    const std::string tall = R"("Portrait": {"Children": [{"Name": "tall"}]})";
    const std::string wide = R"("Landscape": {"Children": [{"Name": "wide"}]})";
    // Children at the scene's own level serve both directions unless Orientation narrows them, and
    // a block for one direction takes their place there.
    const struct {
        std::string members, portrait, landscape;
    } cases[] = {
        {any, "any", "any"},
        {tall, "tall", ""},
        {wide, "", "wide"},
        {tall + "," + wide, "tall", "wide"},
        {any + "," + wide, "any", "wide"},
        {any + R"(, "Orientation": "Landscape")", "", "any"},
    };
    for (const auto& each : cases) {
        const SceneConfig scene = readScene(each.members);
        EXPECT_EQ(namesOf(scene.layoutsFor(Orientation::PortraitUpsideDown)), each.portrait) << each.members;
        EXPECT_EQ(namesOf(scene.layoutsFor(Orientation::LandscapeRight)), each.landscape) << each.members;
    }
}

TEST(ConfigurationTest, LaunchesTheAppsThatAlwaysRunInOrderEachInItsOwnFolders) {
    test::Stage stage;
    // The second "first" repeats a name, "always" in lower case is not the launch type, and one
    // entry has no LaunchName; none of them runs or uses up an id. The folders are named after
    // LaunchName, not Name.
    test::Framework framework({}, R"({"Apps": [
        {"Name": "First", "LaunchName": "TestApp", "LaunchType": "Always", "Properties": {"a": "1"}},
        {"Name": "first", "LaunchName": "TestApp", "LaunchType": "Always", "Properties": {"a": "2"}},
        {"Name": "Lazy", "LaunchName": "TestApp", "LaunchType": "always"},
        {"Name": "Unregistered", "LaunchType": "Always"},
        {"Name": "Second", "LaunchName": "TestApp", "LaunchType": "Always"}]})");

    const AppConfig& config = framework.find("First")->config();
    EXPECT_EQ(config.properties.toString(), "[a: 1]");
    EXPECT_EQ(config.commonPath, "RudoruDivor/TestApp");
    EXPECT_EQ(config.writablePath, stage.folder() + "TestApp");
    EXPECT_EQ(config.viewConfig.height, 976);
    EXPECT_EQ(framework.coreOf("second")->getDescriptor().id,
              framework.coreOf("First")->getDescriptor().id + 1);
    EXPECT_FALSE(framework.coreOf("Lazy"));
    EXPECT_FALSE(framework.coreOf("core.Network"));
}

TEST(ConfigurationTest, ALaterMergeAddsAndMovesTheMainSceneButRedefinesNothing) {
    test::Stage stage;
    test::Framework framework;
    EXPECT_FALSE(mergeAppConfig("{"));
    // Main exists already, so its new child is not taken in and A does not start, while the
    // unknown scene New is added and becomes the main one.
    EXPECT_TRUE(mergeAppConfig(R"({"Apps": [{"Name": "A", "LaunchName": "TestApp"}],
        "View": {"MainScene": "New", "Scenes": [{"Name": "Main", "Children": [{"App": "A"}]}, {"Name": "New"}]}})"));

    framework.probe().core().runMainScene();
    stage.runFrames();
    EXPECT_EQ(framework.sceneName(), "New");

    framework.probe().core().runScene("Main");
    stage.runFrames();
    EXPECT_EQ(framework.sceneName(), "Main");
    EXPECT_FALSE(framework.find("A"));
}

TEST(ConfigurationTest, AnUnusableTextIsRefusedWithAnAssertionLineAndOnlyTheNetworkRuns) {
    // Nesting a million deep must not exhaust the stack. The last text is valid JSON but no
    // object, so it passes the reader and is refused by initCore.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"Apps\": [", "src/core/config/CoreConfigReader.cpp function:read line:"},
        {std::string(1'000'000, '['), "function:read"},
        {"[1, 2]", "src/core/Core.cpp function:initCore line:"},
    };
    for (const auto& [text, line] : cases) {
        test::Stage stage;
        test::Framework framework({}, text);
        stage.runFrames();
        EXPECT_FALSE(framework.started());
        EXPECT_EQ(stage.countLogged(line), 1) << line;
        EXPECT_TRUE(framework.coreOf("core.Network"));
    }
}

TEST(ConfigurationTest, AnyValueInAnyPlaceIsSurvived) {
    test::Stage stage;
    // Each "@" in turn takes a stray value; the others keep the good one that follows them.
    const std::string pattern = R"({"Apps": @[@{"Name": @"A", "LaunchName": @"TestApp", "LaunchType": @"",
        "ViewType": @"", "DefaultScene": @"S", "Type": @"Game", "Orientation": @"", "Properties": @{"k": @"v"}}],
      "View": @{"MainScene": @"S", "Scenes": @[@{"Name": @"S", "MainLayout": @"L", "Orientation": @"",
        "Transition": @{"Name": @"Fade", "Duration": @1}, "Landscape": @{"Children": @[]},
        "Children": @[@{"Name": @"L", "App": @"A", "AutolaunchApp": @true, "Properties": @{},
          "PosPercent": @[@0], "SizePercent": @[@1], "Children": @[]}]}]}})";
    for (auto at = pattern.find('@'); at != pattern.npos; at = pattern.find('@', at + 1)) {
        for (const char* stray : {"null", "true", "-1e300", "\"x\"", "[[]]", "{\"x\": 1}"}) {
            // The good value stays in the text, as a further element or under a name that nothing reads.
            const bool element = pattern[at - 1] == '[';
            // The index belongs to the marked pattern, so the stray value goes in before the other
            // marks are erased. With null, "Name": @"A" becomes "Name": null, "unread": "A", and
            // [@0] becomes [null, 0].
            std::string text = pattern;
            text.replace(at, 1, fmt::format(fmt::runtime(element ? "{}, " : "{}, \"unread\": "), stray));
            std::erase(text, '@');

            test::Framework framework({}, text);
            stage.runFrames(2);
        }
    }
    // Shows that each text was valid JSON, so the stray values were put to the test and not the
    // parser.
    EXPECT_EQ(stage.countLogged("function:read"), 0);
}

TEST(ConfigurationTest, ABadRegistryRowIsSkippedAndTheFirstOfANameStays) {
    test::Stage stage;
    int made = 0;
    const AppCreator counting = [&] { return ++made, nullptr; };
    const AppCreator never = []() -> IApp* { std::abort(); };
    // The empty name, the missing creator and the last row for A are refused, which makes three
    // lines. A row without a creator does not claim its name, so the counting one is registered;
    // its null result is logged, and the framework starts all the same.
    test::Framework framework({{"", "", never}, {"A", "", nullptr}, {"A", "", counting}, {"A", "", never}},
                              test::Framework::withServices({"A"}));

    EXPECT_TRUE(framework.started());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(stage.countLogged("function:registerApp"), 3);
    EXPECT_EQ(stage.countLogged("function:createAppInstance"), 1);
}

}  // namespace
}  // namespace core
