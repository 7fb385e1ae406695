#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contract/IApp.h"
#include "contract/ICore.h"
#include "core/config/CoreConfiguration.h"
#include "core/ui/ViewManagerAppProxy.h"

namespace core {

class CoreImpl;

/// One running app as the framework holds it, and at the same time that app's handle on the framework.
class AppNode final : public ICore {
public:
    AppNode(CoreImpl& framework, std::unique_ptr<IApp> app, AppDescriptor descriptor, AppConfig config,
            AppType type);
    /// Deletes the app, then the listeners that it left on the bus.
    ~AppNode() override;

    int addDataListener(IDataListener* listener) override;
    bool removeDataListener(int listenerId) override;
    void publishData(std::shared_ptr<IData> data) override;
    const AppDescriptor& getDescriptor() const override { return descriptor_; }
    const AppConfig& getAppConfig() const override { return config_; }
    bool runScene(const std::string& sceneName) override;
    void runPreviousScene() override;
    void runMainScene() override;
    IViewManager* getViewManager() override { return &viewManager_; }
    ICommandController* getController(int commandId) override;
    bool registerCommandReceiver(int commandId, ICommandReceiver* receiver) override;
    bool unregisterCommandReceiver(ICommandReceiver* receiver) override;

    /// Another app's view config; null when it does not run.
    const AppViewConfig* getAppConfig(const AppDescriptor& other) const;

    bool init();
    void start() { app_->start(); }
    void stop();
    /// The app hears each of these four only when it changes something.
    void pause();
    void resume();
    void updateViewConfig(AppViewConfig viewConfig);
    void setProperties(const common::StringMap& properties);

    kivra::Node* requestView(const std::string& sceneName) { return app_->getView(sceneName); }
    kivra::Node* requestPreview() { return app_->getPreview(); }

    int id() const { return descriptor_.id; }
    const std::string& name() const { return descriptor_.name; }
    AppType getAppType() const { return type_; }
    AppState getState() const { return state_; }
    /// False when that is the state already.
    bool setState(AppState state);
    /// Whether the app's scene was left. It is independent of the state that the app reports.
    bool isPaused() const { return paused_; }
    ViewType getViewType() const { return viewType_; }
    void setViewType(ViewType viewType) { viewType_ = viewType; }
    bool isWebView() const { return webView_; }
    void setWebView(bool webView) { webView_ = webView; }

private:
    void enableCommandReceivers(bool enable);

    CoreImpl& framework_;
    std::unique_ptr<IApp> app_;
    AppDescriptor descriptor_;
    AppConfig config_;
    AppState state_ = AppState::Downloading;
    bool paused_ = false;
    ViewType viewType_ = ViewType::None;
    AppType type_;
    ViewManagerAppProxy viewManager_{framework_};
    bool webView_ = false;
    std::vector<ICommandReceiver*> receivers_;
};

using AppNodePtr = std::shared_ptr<AppNode>;

}  // namespace core
