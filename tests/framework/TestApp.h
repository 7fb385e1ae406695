#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/IApp.h"
#include "contract/ICore.h"
#include "engine/scene/Node.h"

namespace test {

/// A small app that a test steers. Its view is an empty node named "<app>View" that fills its layout. When
/// shown in a scene it reports Running at its start. These properties change it:
///
///     "start": "silent" reports nothing, "loading" reports Loading
///     "init": "fail"    refuses to start
///     "view": "none"    has no view
class TestApp final : public core::IApp {
public:
    /// The living test apps by name.
    using Directory = std::map<std::string, TestApp*>;

    explicit TestApp(Directory& directory) : directory_(directory) {}
    ~TestApp() override;

    core::ICore& core() const { return *core_; }
    const core::AppConfig& config() const { return core_->getAppConfig(); }
    kivra::Node* view() const { return view_; }
    void report(core::AppState state);

    /// A list, valid while the app lives, that gains a copy of each T that other apps publish from now on.
    template <class T>
    std::vector<T>& record() {
        auto heard = std::make_shared<std::vector<T>>();
        subscriptions_.add<T>(*core_, [heard](const T& message) { heard->push_back(message); });
        return *heard;
    }

    /// What the framework called since the last time: "start", "pause", "resume", "stop", "resize" and
    /// "properties".
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

private:
    bool init(core::ICore* core, core::AppConfig& config) override;
    bool start() override;
    void pause() override { calls_.emplace_back("pause"); }
    void resume() override { calls_.emplace_back("resume"); }
    bool stop() override;
    kivra::Node* getView() override { return view_; }
    void updateViewConfig(core::AppViewConfig& config) override;
    void setProperties(const common::StringMap&) override { calls_.emplace_back("properties"); }

    void fit(const core::AppViewConfig& config);

    Directory& directory_;
    core::ICore* core_ = nullptr;
    kivra::Ptr<kivra::Node> view_;
    core::Subscriptions subscriptions_;
    std::vector<std::string> calls_;
};

}  // namespace test
