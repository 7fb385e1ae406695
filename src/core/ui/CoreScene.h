#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/config/CoreConfiguration.h"
#include "core/ui/AppLayout.h"
#include "engine/scene/Layer.h"

namespace core {

class AppNode;
class AppPool;

/// A configured scene. From back to front it holds the tree of layouts, the overlay apps and the topmost
/// node, all inside one content node that can be lifted clear of the keyboard.
class CoreScene final : public kivra::Scene {
public:
    struct Entrance {
        std::string transitionName;
        double duration = 0;
    };

    explicit CoreScene(std::string name);

    /// Builds the layouts for the scene's orientation and size, in place of those that it has.
    void initLayouts(const SceneConfig& config);
    void removeAllLayouts();
    /// Whether the size has changed since the layouts were built.
    bool isLayoutsUpdateNeeded() const { return getContentSize() != layoutsSize_; }

    /// Parents before children.
    const std::vector<AppLayout*>& getLayouts() const { return layouts_; }
    /// Each gives null when there is none. An app's name is in any case, as the pool knows it, so that one
    /// app never has two layouts in a scene; a layout's name is exact.
    AppLayout* getAppLayout(const std::string& appName) const;
    AppLayout* getAppLayoutByName(const std::string& layoutName) const;
    /// Where the app is shown: the layout that names it, or else the layout of that name when it names no
    /// app. Layout names may repeat in the tree, and an app never takes the layout of another.
    AppLayout* getLayoutForApp(const std::string& appName, const std::string& layoutName) const;
    AppLayout* getMainLayout() const { return mainLayout_; }
    AppLayout* getFirstLayout() const { return layouts_.empty() ? nullptr : layouts_.front(); }

    AppViewConfig getAppViewConfig(const AppLayout& layout) const;
    /// Refuses a view that is a scene itself.
    bool addAppView(AppViewData data, AppLayout& layout);

    /// Visits the living apps that the layouts name.
    void forEachApp(const AppPool& apps, const std::function<void(AppNode&)>& visit) const;
    /// Resumes the scene's apps and shows the overlay apps.
    void onActive(const AppPool& apps);
    /// Pauses the scene's apps and gives up the overlay apps' views.
    void onInactive(const AppPool& apps);
    bool isActive() const { return active_; }
    /// Takes the view of an overlay app off for good.
    void discardOverlay(const std::string& appName);

    void addChildToTopmost(kivra::Node* node) { topmost_->addChild(node); }
    void removeChildFromTopmost(kivra::Node* node) { topmost_->removeChild(node, /*cleanup=*/false); }

    void setContentSize(kivra::Size size) override;
    kivra::Vec2 getContentPos() const { return content_->getPosition(); }
    void setContentPos(kivra::Vec2 position);
    void moveContentTo(kivra::Vec2 position, float duration);

    Orientation getOrientation() const { return orientation_; }
    /// False when that is the orientation already.
    bool setOrientation(Orientation orientation);
    const Entrance& getEntrance() const { return entrance_; }
    void setEntrance(Entrance entrance) { entrance_ = std::move(entrance); }

private:
    void initLayouts(const LayoutSet& layouts, kivra::Node& parent);
    AppLayout& addLayout(const LayoutConfig& config, kivra::Node& parent);
    void setAppsPause(const AppPool& apps, bool pause) const;
    void addOverlays(const AppPool& apps);
    void removeOverlays();
    void updateChildsSize();
    void updateOverlaysSize();

    kivra::Node* content_ = kivra::create<Node>();
    kivra::Node* layoutsNode_ = kivra::create<Node>();
    kivra::Node* overlaysNode_ = kivra::create<Node>();
    kivra::Node* topmost_ = kivra::create<Node>();
    Entrance entrance_;
    std::vector<AppLayout*> layouts_;
    std::vector<AppLayout*> overlays_;
    AppLayout* mainLayout_ = nullptr;
    kivra::Size layoutsSize_;
    Orientation orientation_ = Orientation::Portrait;
    bool active_ = false;
};

}  // namespace core
