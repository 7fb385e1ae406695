/*
 * Carries out what the properties ask for and logs the framework's calls for takeCalls. The app
 * stands in the shared directory from its init to its destructor, so the directory must outlive
 * it.
 */
#include "tests/framework/TestApp.h"

#include "contract/FrameworkMessages.h"

namespace test {

TestApp::~TestApp() {
    // Goes by pointer and not by name: a later app may have taken over the name, and an app that
    // never got its init has no core_ to ask for one.
    std::erase_if(directory_, [this](const auto& entry) { return entry.second == this; });
}

void TestApp::report(core::AppState state) {
    core_->publish<core::AppStateChanged>(state);
}

bool TestApp::init(core::ICore* core, core::AppConfig& config) {
    core_ = core;
    const std::string& name = core->getDescriptor().name;
    directory_[name] = this;
    if (config.properties.getValue("view") != "none") {
        view_ = kivra::create<kivra::Node>();
        view_->setName(name + "View");
        view_->setAnchorPoint(kivra::kAnchorMiddle);
        fit(config.viewConfig);
    }
    // A refusal comes last, after the directory entry and the view are made.
    return config.properties.getValue("init") != "fail";
}

bool TestApp::start() {
    calls_.emplace_back("start");
    const std::string& manner = config().properties.getValue("start");
    // An empty scene name means that the app runs as a service, which has no state to report.
    if (manner == "silent" || config().viewConfig.sceneName.empty()) return true;
    report(manner == "loading" ? core::AppState::Loading : core::AppState::Running);
    return true;
}

bool TestApp::stop() {
    calls_.emplace_back("stop");
    return true;
}

void TestApp::updateViewConfig(core::AppViewConfig& config) {
    calls_.emplace_back("resize");
    if (view_) fit(config);
}

void TestApp::fit(const core::AppViewConfig& config) {
    view_->setContentSize({static_cast<float>(config.width), static_cast<float>(config.height)});
}

}  // namespace test
