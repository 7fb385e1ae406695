/*
 * Runs the core framework in the test's process, with a configuration written as JSON text and
 * TestApps beside the registry's own apps. Each TestApp enters itself in testApps_ during its
 * init, and find, launch and probe look it up there. The running apps are reached through the
 * CoreImpl instance, which every Framework object shares.
 */
#include "tests/framework/Framework.h"

#include <fmt/format.h>

#include "common/commands/ControllerFactory.h"
#include "core/Core.h"
#include "core/CoreImpl.h"

namespace test {

std::string Framework::withServices(const std::vector<std::string>& names) {
    return withApp("", names);
}

// withServices passes an empty app, which still gives an entry with an empty name and a layout
// without an app. Names go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string Framework::withApp(const std::string& app, const std::vector<std::string>& services) {
    std::string apps = fmt::format(R"({{"Name": "{}"}})", app);
    for (const std::string& name : services) {
        const char* view = name == "UIFactory" ? "Overlay" : "";
        apps += fmt::format(R"(, {{"Name": "{}", "LaunchType": "Always", "ViewType": "{}"}})", name, view);
    }
    return fmt::format(R"({{"Apps": [{}], "View": {{"MainScene": "Main", "Scenes": [
        {{"Name": "Main", "MainLayout": "Screen", "Children": [{{"Name": "Screen", "App": "{}"}}]}}]}}}})",
                       apps, app);
}

Framework::Framework(core::AppRegistry registry, const std::string& configuration) {
    registry.push_back({"TestApp", "TestApp", testAppCreator()});
    // Comes before initCore, so the probe is subscribed to nothing yet but already there when the
    // configured services start.
    launch("Probe");
    started_ = core::initCore(registry, configuration, std::make_shared<common::ControllerFactory>());
}

Framework::~Framework() {
    // Must happen in this body: a dying TestApp erases itself from testApps_, which is destroyed
    // right after it.
    core::uninitCore();
    kivra::releaseFrameObjects();
}

TestApp& Framework::launch(const std::string& name) {
    core::CoreImpl& framework = core::CoreImpl::instance();
    framework.appFactory().registerApp(name, name, testAppCreator());
    framework.appManager().launchService(name, {});
    // Relies on launchService running init before it returns, since only init fills the directory.
    return *find(name);
}

TestApp* Framework::find(const std::string& name) {
    return testApps_.contains(name) ? testApps_.at(name) : nullptr;
}

core::ICore* Framework::coreOf(const std::string& name) const {
    return core::CoreImpl::instance().getAppNode(name).get();
}

std::string Framework::sceneName() const {
    return core::CoreImpl::instance().viewManager().getCurrentSceneName();
}

core::AppCreator Framework::testAppCreator() {
    return [this] { return new TestApp(testApps_); };
}

}  // namespace test
