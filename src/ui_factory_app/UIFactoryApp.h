#pragma once

#include <memory>

#include "common/queues/AsyncQueue.h"
#include "contract/IApp.h"
#include "contract/Singleton.h"

namespace common {
class IResourceLoader;
}

namespace ui_factory_app {

class Connector;
class ViewController;

/// The dialog service: it shows dialogs on behalf of the other apps, which ask over the bus or through the
/// custom dialog's command channel. Its view is a layer above every scene.
class UIFactoryApp : public Singleton<UIFactoryApp>, public core::IApp {
public:
    using IApp::getView;

    UIFactoryApp();
    ~UIFactoryApp() override;

    bool init(core::ICore* core, core::AppConfig& config) override;
    bool stop() override { return true; }
    kivra::Node* getView() override;
    void updateViewConfig(core::AppViewConfig& config) override;

    /// Each is null until `init` has made it.
    core::ICore* getCore() const { return core_; }
    Connector* getConnector() const { return connector_.get(); }
    ViewController* getViewController() const { return viewController_.get(); }
    const common::IResourceLoader* getLoader() const { return loader_.get(); }

    const core::AppViewConfig& getViewConfig() const { return viewConfig_; }
    core::Orientation getOrientation() const { return viewConfig_.orientation; }
    /// Where the answers to button presses wait for the next frame.
    common::AsyncQueue& getQueue() { return queue_; }

private:
    bool initLoader();
    bool initLocalizator();
    bool initViewController();
    bool initConnector();

    core::ICore* core_ = nullptr;
    core::AppViewConfig viewConfig_;
    std::unique_ptr<common::IResourceLoader> loader_;
    std::unique_ptr<ViewController> viewController_;
    std::unique_ptr<Connector> connector_;
    common::AsyncQueue queue_;
};

/// The one instance, made by the first call.
core::IApp* createApp();

}  // namespace ui_factory_app
