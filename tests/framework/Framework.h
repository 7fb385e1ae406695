// The real application framework, running inside the test's own process.
//
//     test::Stage stage;
//     test::Framework framework({{"Lobby", "Lobby", &slider_lobby::createApp}}, configuration);
//     auto& infos = framework.probe().record<GameInfoData>();
//     framework.probe().core().publish<LobbyInfoData>(...);
//     stage.runFrames();

#pragma once

#include <string>
#include <vector>

#include "core/apps/AppRegInfo.h"
#include "tests/framework/TestApp.h"
#include "tests/support/Stage.h"

namespace test {

/// Starts the framework with the real command channels, and ends it when it goes. Declare it after the
/// Stage. Besides the given registry, the launch name "TestApp" makes a TestApp under any configured name.
class Framework {
public:
    /// One scene, "Main", with one empty layout, "Screen"; the named apps run as services.
    static std::string withServices(const std::vector<std::string>& names);
    /// The same, with one app shown in the layout.
    static std::string withApp(const std::string& app, const std::vector<std::string>& services = {});

    explicit Framework(core::AppRegistry registry = {},
                       const std::string& configuration = withServices({"core.Network"}));
    Framework(const Framework&) = delete;
    ~Framework();

    /// Whether the framework accepted the configuration and has a scene.
    bool started() const { return started_; }

    /// The test's own seat on the bus: a service that is there before any other, so it misses nothing as
    /// long as it records before the first frame.
    TestApp& probe() { return *find("Probe"); }
    /// Launches one more TestApp as a service, for code under test that needs a core of its own.
    TestApp& launch(const std::string& name);
    /// The living TestApp of that name, or null.
    TestApp* find(const std::string& name);
    /// The handle of any living app, or null.
    core::ICore* coreOf(const std::string& name) const;
    /// Empty before the first scene is entered.
    std::string sceneName() const;

private:
    core::AppCreator testAppCreator();

    TestApp::Directory testApps_;
    bool started_ = false;
};

}  // namespace test
