#include <gmock/gmock.h>

#include <cstdlib>

#include "common/commands/ControllerFactory.h"
#include "core/Core.h"
#include "core/CoreImpl.h"
#include "tests/framework/Framework.h"

namespace core {
namespace {

using kivra::director;

// A program without an application object of its own hands the engine to the framework's.
TEST(CoreApplicationTest, RunsTheEngineUntilItEndsWithTheMainSceneOnStage) {
    test::Stage stage;  // resources, a writable folder and the log; its view gives way to the framework's
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    test::TestApp::Directory apps;
    const AppRegistry registry{{"TestApp", "TestApp", [&apps] { return new test::TestApp(apps); }}};
    const auto factory = std::make_shared<common::ControllerFactory>();
    int launches = 0;
    kivra::Size viewSize;
    bool mainSceneComes = false;
    const auto onLaunched = [&] {
        ++launches;
        viewSize = director().getVisibleSize();
        EXPECT_TRUE(isCoreInitialized());
        CoreImpl::instance().pushToQueue([&] {
            mainSceneComes = director().getDestinationScene() == CoreImpl::instance().getScene();
            director().end();
        });
    };

    EXPECT_FALSE(initCore({720, 1280}, onLaunched, registry, "", factory));
    EXPECT_EQ(launches, 0);
    EXPECT_TRUE(initCore({720, 1280}, onLaunched, registry, test::Framework::withApp("TestApp"), factory));

    EXPECT_EQ(launches, 1);
    EXPECT_EQ(viewSize, (kivra::Size{720, 1280}));
    EXPECT_TRUE(mainSceneComes);
    EXPECT_TRUE(apps.contains("TestApp"));
    EXPECT_EQ(stage.countLogged("function:initCore"), 1);
    uninitCore();
}

}  // namespace
}  // namespace core
