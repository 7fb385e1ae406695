/*
 * Checks how the core switches between scenes and what becomes of the apps in them: starting,
 * pausing, sharing, waiting, failing, launching on request and shutting down. The fixture starts
 * the framework with test apps whose properties make them stay silent, fail or lack a view. A test
 * runs a scene or publishes a message, lets frames pass, and then looks at node paths, the calls
 * an app noted and the recorded messages. Apps that stay silent move on when a test reports a
 * state for them.
 */
#include <gmock/gmock.h>

#include "common/commands/Receivers.h"
#include "contract/DialogMessages.h"
#include "contract/FrameworkMessages.h"
#include "core/Core.h"
#include "engine/animation/Transition.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "tests/framework/Framework.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Slow starts without reporting, Broken fails its init and Blind has no view. Only Page and Guest
// have a default scene, and Guest's is built around Wheel. Unnamed differs from Faded just by the
// case of its transition's name, and Instant by a duration of zero.
constexpr char kConfiguration[] = R"({
  "Apps": [
    {"Name": "Bar", "LaunchName": "TestApp"},
    {"Name": "Cards", "LaunchName": "TestApp"},
    {"Name": "Wheel", "LaunchName": "TestApp"},
    {"Name": "Slow", "LaunchName": "TestApp", "Properties": {"start": "silent"}},
    {"Name": "Broken", "LaunchName": "TestApp", "Properties": {"init": "fail"}},
    {"Name": "Blind", "LaunchName": "TestApp", "Properties": {"view": "none"}},
    {"Name": "Page", "LaunchName": "TestApp", "DefaultScene": "Page"},
    {"Name": "Helper", "LaunchName": "TestApp", "Type": "Service"},
    {"Name": "Guest", "LaunchName": "TestApp", "DefaultScene": "Taken"}],
  "View": {"MainScene": "Main", "Scenes": [
    {"Name": "Main", "Children": [{"App": "Bar"}]},
    {"Name": "Cards", "Children": [{"App": "Cards"}, {"App": "Bar"}]},
    {"Name": "Wheel", "Children": [{"App": "Wheel"}, {"App": "Bar"}]},
    {"Name": "Slow", "Children": [{"App": "Slow"}, {"App": "Bar"}]},
    {"Name": "Broken", "Children": [{"App": "Cards"}, {"App": "Broken"}, {"App": "Bar"}]},
    {"Name": "Misnamed", "Children": [{"App": "Cards"}, {"App": "Nobody"}, {"App": "Bar"}]},
    {"Name": "Blind", "Children": [{"App": "Blind"}, {"App": "Bar"}]},
    {"Name": "Page", "Children": [{"App": "Page"}]},
    {"Name": "Twice", "Children": [
      {"Name": "Left", "Children": [{"App": "Cards"}]},
      {"Name": "Right", "Children": [{"App": "cards", "Children": [{"App": "Wheel"}]}]}]},
    {"Name": "Alike", "Children": [
      {"Name": "Left", "Children": [{"Name": "Place", "App": "Cards"}]},
      {"Name": "Place", "Children": [{"Name": "Place", "App": "Wheel"}]}]},
    {"Name": "Taken", "MainLayout": "Wheel", "Children": [{"App": "Wheel"}]},
    {"Name": "Faded", "Transition": {"Name": "CrossFade", "Duration": 0.5}},
    {"Name": "Unnamed", "Transition": {"Name": "crossfade", "Duration": 0.5}},
    {"Name": "Instant", "Transition": {"Name": "CrossFade", "Duration": 0}}]}})";

class ScenesTest : public testing::Test {
protected:
    // Runs after the members are set up, so that a test begins with the main scene on stage.
    ScenesTest() { stage.runFrames(); }

    // Expects the request to be accepted, which does not mean that the scene is shown: Slow is
    // accepted and then waits for its app.
    void run(const std::string& scene) {
        EXPECT_TRUE(core.runScene(scene));
        stage.runFrames();
    }
    std::string back() {
        core.runPreviousScene();
        stage.runFrames();
        return framework.sceneName();
    }
    // Plays the app's part in announcing a state. The app must exist, since the result of find()
    // is dereferenced.
    void report(const std::string& app, AppState state) {
        framework.find(app)->report(state);
        stage.runFrames();
    }

    test::Stage stage;
    test::Framework framework{{}, kConfiguration};
    ICore& core = framework.probe().core();
    // Bound before the constructor's body runs a frame, so Bar has to exist as soon as the
    // framework does. It must not be used once the app is closed.
    test::TestApp& bar = *framework.find("Bar");
};

TEST_F(ScenesTest, LeavingASceneKeepsItsAppsPausedAndASharedAppMovesAlong) {
    auto& entered = framework.probe().record<ActiveSceneChanged>();
    run("Cards");
    test::TestApp& cards = *framework.find("Cards");
    EXPECT_THAT(cards.takeCalls(), ElementsAre("start"));
    bar.takeCalls();

    run("Wheel");
    EXPECT_THAT(cards.takeCalls(), ElementsAre("pause"));
    // Bar is in both scenes, so it is paused on leaving and resumed on arrival, and its one view
    // changes parents.
    EXPECT_THAT(bar.takeCalls(), ElementsAre("pause", "resume"));
    EXPECT_TRUE(stage.find("Wheel/Bar/BarView"));
    EXPECT_FALSE(stage.find("CardsView"));

    run("Cards");
    run("Cards");
    EXPECT_THAT(cards.takeCalls(), ElementsAre("resume"));
    EXPECT_TRUE(stage.find("CardsView"));
    // Cards, Wheel and Cards again make three. Running the scene that is already on stage adds no
    // fourth entry.
    EXPECT_EQ(entered.size(), 3u);
    // Scene names are matched with their case, unlike app names.
    EXPECT_FALSE(core.runScene("cards"));
}

TEST_F(ScenesTest, AViewKeepsItsTimersWhenItMovesToAnotherScene) {
    bool fired = false;
    // The timer is set in Main with a second to go, so it comes due after the view has been taken
    // out of that scene and put into Cards.
    bar.view()->scheduleOnce("slide", 1, [&] { fired = true; });
    run("Cards");
    EXPECT_TRUE(stage.runUntil([&] { return fired; }, 2));
}

TEST_F(ScenesTest, APausedAppReceivesNoCommands) {
    run("Cards");
    common::TopBarCommandReceiver receiver;
    receiver.registerReceiver(framework.coreOf("Cards"));
    receiver.setBackCallback([] { return true; });
    auto* topBar = common::getController<common::ITopBarController>(&core);

    EXPECT_TRUE(topBar->fireBack());
    // Cards is paused here but not closed. Its receiver stays registered, so the command gets
    // through again on return without a new registration.
    run("Wheel");
    EXPECT_FALSE(topBar->fireBack());
    run("Cards");
    EXPECT_TRUE(topBar->fireBack());
    EXPECT_FALSE(core.getController(4));
}

TEST_F(ScenesTest, ASceneWaitsForItsAppsAndAsksForTheLoadingScreenMeanwhile) {
    auto& opened = framework.probe().record<ui_factory_app::CreateDialogRequest>();
    auto& closed = framework.probe().record<ui_factory_app::CloseDialogRequest>();
    run("Slow");
    // Asking again while the scene is still waiting must not open a second loading dialog, as the
    // single recorded request shows.
    run("Slow");
    stage.runSeconds(5);
    EXPECT_EQ(framework.sceneName(), "Main");

    report("Slow", AppState::Loading);
    // Loading is enough for the scene to come on stage with Bar, but Slow's own view stays out
    // until the app reports Running.
    EXPECT_TRUE(stage.find("Slow/Bar/BarView"));
    EXPECT_FALSE(stage.find("SlowView"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].dialogType, "LoadingDialog");
    EXPECT_THAT(closed, IsEmpty());

    report("Slow", AppState::Running);
    EXPECT_TRUE(stage.find("SlowView"));
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(ScenesTest, AnAppThatCannotStartCancelsTheSwitchAndClosesTheAppsMadeForIt) {
    auto& created = framework.probe().record<AppInstanceCreated>();
    run("Broken");

    ASSERT_EQ(created.size(), 1u);
    // Cards stands before Broken in the scene, so it is already made when Broken fails. It has to
    // be closed again, as nothing shows it, while Bar stays because Main still does.
    EXPECT_EQ(created[0].appName, "Cards");
    EXPECT_FALSE(framework.find("Cards"));
    EXPECT_TRUE(stage.find("Main/Bar/BarView"));
    EXPECT_EQ(stage.countLogged("function:addAppInstance"), 1);
}

// A game that starts asks for its init, and the init would run the scene again, for ever.
TEST_F(ScenesTest, ASceneThatNamesAnUnknownAppStartsNoneOfItsApps) {
    auto& created = framework.probe().record<AppInstanceCreated>();
    EXPECT_TRUE(core.runScene("Misnamed"));
    stage.runFrames();

    // Cards comes before the unknown name and is a valid app, yet it is not created either: the
    // names are checked before the first app is made.
    EXPECT_THAT(created, IsEmpty());
    EXPECT_TRUE(stage.find("Main/Bar/BarView"));
    EXPECT_EQ(stage.countLogged("function:canLaunchAll"), 1);
}

TEST_F(ScenesTest, ClosingAnAppThatASceneWaitsForCancelsTheSwitchSoThatItCanBeTriedAgain) {
    run("Slow");
    core.publish<CloseApplicationRequest>("Slow");
    // Needs a fresh Slow. If the cancelled switch were still pending, this request would be taken
    // for the one already waiting and no app would be there to report.
    run("Slow");
    report("Slow", AppState::Running);
    EXPECT_TRUE(stage.find("SlowView"));
}

// The pool knows an app by its name in any case, so a second layout would move its view back and forth at
// each of its reports, and a game reports at each move.
TEST_F(ScenesTest, AnAppThatTwoLayoutsNameInAnyCaseIsShownInTheFirstAndStaysThere) {
    auto& created = framework.probe().record<AppInstanceCreated>();
    run("Twice");
    test::TestApp& cards = *framework.find("Cards");
    // Each report gives the layouts an occasion to place the view again. With two layouts claiming
    // Cards, it would move and the app would note more than its start.
    report("Cards", AppState::Paused);
    report("Cards", AppState::Running);

    EXPECT_THAT(cards.takeCalls(), ElementsAre("start"));
    EXPECT_TRUE(stage.find("Twice/Left/Cards/CardsView"));
    EXPECT_FALSE(stage.find("Right/cards"));
    ASSERT_EQ(created.size(), 1u) << "the layout left out takes its children along";
    EXPECT_EQ(created[0].appName, "Cards");
}

// "Place" occurs at two depths and under two parents, so a layout found by its bare name could be
// the wrong one. After the reports both views must still be under their own parents.
TEST_F(ScenesTest, LayoutsOfOneNameEachShowTheAppThatTheyName) {
    run("Alike");
    report("Cards", AppState::Paused);
    report("Cards", AppState::Running);

    for (const char* app : {"Cards", "Wheel"})
        EXPECT_THAT(framework.find(app)->takeCalls(), ElementsAre("start"));
    EXPECT_TRUE(stage.find("Left/Place/CardsView"));
    EXPECT_TRUE(stage.find("Place/Place/WheelView"));
}

TEST_F(ScenesTest, AnAppIsNotLaunchedIntoAMainLayoutThatShowsAnotherApp) {
    auto& answers = framework.probe().record<LaunchApplicationResponse>();
    core.publish<LaunchApplicationRequest>("Guest", "tag", common::StringMap{});
    stage.runFrames();

    ASSERT_EQ(answers.size(), 1u);
    // An id of 0 marks a launch that did not happen. Guest is in the configuration, but its
    // default scene's main layout already belongs to Wheel.
    EXPECT_EQ(answers[0].app.id, 0);
    EXPECT_FALSE(framework.find("Guest"));
    EXPECT_EQ(framework.sceneName(), "Main");
}

TEST_F(ScenesTest, AnAppWithoutAViewLosesItsSceneAtTheNextReport) {
    run("Cards");
    run("Blind");
    // The report comes from Bar, not from Blind: a report by another app is enough to find the
    // missing view, close Blind and go back to Cards.
    report("Bar", AppState::Paused);

    EXPECT_FALSE(framework.find("Blind"));
    EXPECT_TRUE(stage.find("Cards/Bar/BarView"));
}

TEST_F(ScenesTest, TheHistoryGoesBackFiveScenesAndTheMainSceneEmptiesIt) {
    // Seven scenes are run, so on Wheel the five kept before it are Cards, Wheel, Page, Unnamed
    // and Cards. Main and Instant have dropped out, and the sixth step back stays on Cards.
    for (const char* scene : {"Instant", "Cards", "Wheel", "Page", "Unnamed", "Cards", "Wheel"}) run(scene);
    for (const char* scene : {"Cards", "Unnamed", "Page", "Wheel", "Cards", "Cards"})
        EXPECT_EQ(back(), scene);

    run("Wheel");
    // Without the emptying, going back from Main would lead to Wheel.
    run("Main");
    EXPECT_EQ(back(), "Main");
}

TEST_F(ScenesTest, OnlyAKnownTransitionWithADurationIsPlayed) {
    for (const char* scene : {"Unnamed", "Instant"}) {
        run(scene);
        EXPECT_EQ(stage.scene().getName(), scene);
    }
    run("Faded");
    // While a transition plays, it is itself the running scene. The 0.6 seconds below outlast its
    // 0.5, after which Faded takes its place.
    const auto* transition = dynamic_cast<kivra::Transition*>(&stage.scene());
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->getStyle(), kivra::TransitionStyle::CrossFade);
    stage.runSeconds(0.6f);
    EXPECT_EQ(stage.scene().getName(), "Faded");
}

TEST_F(ScenesTest, ALaunchRequestRunsTheAppsSceneWithTheRequestedProperties) {
    auto& answers = framework.probe().record<LaunchApplicationResponse>();
    const common::StringMap properties{{"url", "https://example.test"}};
    // The four cases are an app with a default scene, a service that needs none, a name missing
    // from the configuration, and a known app without a default scene. The answers come in the
    // order of the requests.
    for (const char* app : {"Page", "Helper", "Unknown", "Cards"}) {
        core.publish<LaunchApplicationRequest>(app, "tag", properties);
    }
    stage.runFrames();

    EXPECT_TRUE(stage.find("PageView"));
    EXPECT_EQ(framework.find("Page")->config().properties, properties);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].app.id, framework.coreOf("Page")->getDescriptor().id);
    EXPECT_EQ(answers[0].properties, properties);
    EXPECT_EQ(answers[1].app.name, "Helper");
    EXPECT_EQ(answers[2].app.id, 0);
    // A failed launch still returns the name and the tag, so the sender can tell which request it
    // belongs to.
    EXPECT_EQ(answers[2].appName + answers[2].tag, "Unknowntag");
    EXPECT_EQ(answers[3].app.id, 0) << "it has no default scene";
}

TEST_F(ScenesTest, ReadyAndCloseRequestsAreAnsweredWhetherOrNotTheAppRuns) {
    auto& ready = framework.probe().record<AppReadyResponse>();
    auto& closed = framework.probe().record<CloseApplicationResponse>();
    // The first round meets a running Bar. Its close request is handled before the second round's
    // messages, which therefore find no app.
    for (int round = 0; round < 2; ++round) {
        core.publish<AppReadyRequest>("bar");
        core.publish<CloseApplicationRequest>("bar", "tag");
    }
    stage.runFrames();

    EXPECT_FALSE(stage.find("BarView"));
    ASSERT_EQ(ready.size() + closed.size(), 4u);
    EXPECT_TRUE(ready[0].ready);
    EXPECT_FALSE(ready[1].ready);
    EXPECT_EQ(closed[0].app.name, "Bar");
    EXPECT_EQ(closed[1].app.id, 0);
    // With no app left to describe, the answer repeats the name as it was asked, in lower case,
    // where the first one gave the configured "Bar".
    EXPECT_EQ(closed[1].appName + closed[1].tag, "bartag");
}

TEST_F(ScenesTest, AShutdownRequestEndsTheDirector) {
    core.publish<ShutdownRequest>();
    stage.runFrames();
    EXPECT_TRUE(kivra::director().hasEnded());
}

TEST_F(ScenesTest, EndingTheFrameworkLeavesNoAppViewListenerOrTimer) {
    run("Cards");
    // Slow never reports, so the shutdown comes in the middle of a switch, with a scene still
    // waiting.
    run("Slow");
    const kivra::Ptr<kivra::Node> view = bar.view();
    view->schedule("tick", 1, [](float) { FAIL(); });
    framework.find("Cards")->view()->keep(kivra::events().onCustom("event", 1, [] { FAIL(); }));
    core.publish<MemoryWarning>();

    uninitCore();
    stage.runSeconds(2);

    EXPECT_FALSE(isCoreInitialized());
    EXPECT_FALSE(framework.find("Bar"));
    // The one reference left is the test's own `view`. A higher count would mean that a scene, a
    // timer or a listener still holds the node.
    EXPECT_EQ(view->getReferenceCount(), 1);
    EXPECT_EQ(kivra::scheduler().size(), 0u);
    EXPECT_EQ(kivra::events().size(), 0u);
}

}  // namespace
}  // namespace core
