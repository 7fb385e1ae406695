/*
 * Launches the application on a test stage and checks what runs afterwards, what is left when the
 * configuration is missing, and how it behaves in the background. Each test calls the
 * application's callbacks itself and then runs frames, in which queued work is carried out. The
 * last test launches nothing and compares the registry with the configuration file.
 */
#include <gmock/gmock.h>

#include "core/Core.h"
#include "core/CoreImpl.h"
#include "core/config/CoreConfigReader.h"
#include "engine/files/Files.h"
#include "startup/AppDelegate.h"
#include "startup/AppRegistry.h"
#include "tests/support/Stage.h"

namespace startup {
namespace {

class StartupTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the core shuts down while the stage and the
    // application still exist.
    ~StartupTest() override { core::uninitCore(); }

    test::Stage stage{{720, 1280}};
    AppDelegate application{appRegistry()};
};

TEST_F(StartupTest, StartsEveryServiceAndTheLobbyInTheHostsView) {
    EXPECT_TRUE(application.applicationDidFinishLaunching());
    stage.runFrames(2);

    EXPECT_EQ(stage.scene().getName(), "SceneLoading");
    EXPECT_EQ(stage.scene().getContentSize(), (kivra::Size{720, 1280}));
    for (const char* app :
         {"core.Network", "RegulationService", "SportService", "UIFactory", "SliderLobby"}) {
        EXPECT_TRUE(core::CoreImpl::instance().getAppNode(app)) << app;
    }
    EXPECT_FALSE(core::CoreImpl::instance().getAppNode("core.AssetsManager"));
    EXPECT_EQ(stage.countLogged(" function:"), 0);
}

TEST_F(StartupTest, DoesNotClaimToLaunchWithoutItsConfigurationAndLivesOn) {
    // Points the resources at the stage's own folder, where the launch finds no configuration.
    kivra::files::setResourceFolder(stage.folder());

    EXPECT_FALSE(application.applicationDidFinishLaunching());
    // The host may go on calling after a failed launch, so these calls must do no harm without a
    // core.
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    stage.runFrames();

    EXPECT_FALSE(core::isCoreInitialized());
    EXPECT_EQ(stage.countLogged("function:initCore"), 0);
    EXPECT_EQ(stage.countLogged("the engine does not start"), 1);
}

TEST_F(StartupTest, NothingRunsInTheBackground) {
    application.applicationDidFinishLaunching();
    application.applicationDidEnterBackground();
    bool ran = false;
    // The job must be held back, not lost: it stays undone for a whole second in the background
    // and runs once frames follow the return.
    core::CoreImpl::instance().pushToQueue([&] { ran = true; });
    stage.runSeconds(1);
    EXPECT_FALSE(ran);

    application.applicationWillEnterForeground();
    stage.runFrames();
    EXPECT_TRUE(ran);
}

TEST_F(StartupTest, EveryRegisteredAppIsConfiguredUnderItsExactName) {
    core::CoreConfiguration configuration;
    ASSERT_TRUE(core::CoreConfigReader::readFromFile("RudoruDivor/AppConfig.json", configuration));
    std::vector<std::string> configured;
    for (const core::AppCfg& app : configuration.apps) configured.push_back(app.launchName);
    std::vector<std::string> registered{"core.Network"};
    for (const core::AppRegInfo& app : appRegistry()) registered.push_back(app.name);

    // The configuration may list more apps than are registered, but not fewer. Names are compared
    // exactly, including case.
    EXPECT_THAT(configured, testing::IsSupersetOf(registered));
}

}  // namespace
}  // namespace startup
