#pragma once

#include <optional>
#include <string>

#include "contract/AppConfig.h"
#include "contract/KivraPtr.h"
#include "engine/scene/Node.h"

namespace core {

/// An app's view and whose it is.
struct AppViewData {
    kivra_ptr<kivra::Node> view;
    int appId = 0;
    std::string appName;
};

/// A rectangle, given in fractions of its parent, that hosts at most one app's view at its middle. Nested
/// layouts draw above that view, and the layout's overlay above them all.
class AppLayout final : public kivra::Node {
public:
    explicit AppLayout(std::string name);

    /// The app that the configuration names for this layout; empty for none.
    const std::string& getAppName() const { return appName_; }
    void setAppName(std::string name) { appName_ = std::move(name); }
    bool isAutolaunch() const { return autolaunch_; }
    void setAutolaunch(bool autolaunch) { autolaunch_ = autolaunch; }

    /// False without a view, or when one is hosted already.
    bool addAppView(AppViewData data);
    /// Gives up the hosted view, whose actions and timers wait for its next place. False when there is
    /// none, or when `view` is another.
    bool removeAppView(const kivra::Node* view = nullptr);
    const std::optional<AppViewData>& getAppView() const { return hosted_; }
    /// The parent of the hosted view.
    kivra::Node* getRootNode() const { return root_; }

    void addOverlayNode(kivra::Node* node) { overlay_->addChild(node); }
    void removeOverlayNode(kivra::Node* node, bool cleanup = true);

    void setPositionPercent(kivra::Vec2 fraction) { positionFraction_ = fraction; }
    void setSizePercent(kivra::Vec2 fraction) { sizeFraction_ = fraction; }
    /// Takes its fractions of the parent's present size.
    void updateSizeAndPosition();
    /// The rectangle only; the scene knows the rest.
    AppViewConfig getAppViewConfig() const;

private:
    void updateAppNodePosition();

    std::string appName_;
    bool autolaunch_ = false;
    std::optional<AppViewData> hosted_;
    kivra::Node* root_ = kivra::create<Node>();
    kivra::Node* overlay_ = kivra::create<Node>();
    kivra::Vec2 positionFraction_{0, 0};
    kivra::Vec2 sizeFraction_{1, 1};
};

}  // namespace core
