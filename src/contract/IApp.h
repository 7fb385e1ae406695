#pragma once

#include <string>

#include "contract/AppConfig.h"

namespace kivra {
class Node;
}

namespace core {

class ICore;

/// One of the apps that the framework runs side by side. Apps never hold each other: each reaches the
/// rest only through the ICore that it is given in init.
class IApp {
public:
    virtual ~IApp() = default;

    /// The handle outlives the app. An app that returns false is deleted.
    virtual bool init(ICore* core, AppConfig& config) = 0;
    /// Follows init. An app that a scene shows must publish AppStateChanged, or the scene waits for ever.
    virtual bool start() { return true; }
    /// The app's scene was left.
    virtual void pause() {}
    /// The app's scene was entered again.
    virtual void resume() {}
    virtual void hidden(AppHideReason) {}
    /// The app is being closed.
    virtual bool stop() = 0;

    virtual kivra::Node* getPreview() { return nullptr; }
    /// The node to show, without a parent; null for a service.
    virtual kivra::Node* getView() = 0;
    virtual kivra::Node* getView(const std::string& /*sceneName*/) { return getView(); }
    /// The view's rectangle or orientation has changed.
    virtual void updateViewConfig(AppViewConfig& config) = 0;
    /// The app was launched again with other properties.
    virtual void setProperties(const common::StringMap&) {}
};

/// The base of an app that shows nothing.
class ServiceApp : public IApp {
public:
    using IApp::getView;

    bool stop() override { return true; }
    kivra::Node* getView() override { return nullptr; }
    void updateViewConfig(AppViewConfig&) override {}
};

}  // namespace core
