#include "core/ui/CoreScene.h"

#include <algorithm>
#include <utility>

#include "common/text/Utils.h"
#include "core/apps/AppPool.h"
#include "engine/actions/Actions.h"

namespace core {

CoreScene::CoreScene(std::string name) {
    setName(std::move(name));
    addChild(content_);
    for (Node* layer : {layoutsNode_, overlaysNode_, topmost_}) content_->addChild(layer);
    updateChildsSize();
}

void CoreScene::initLayouts(const SceneConfig& config) {
    removeAllLayouts();
    initLayouts(config.layoutsFor(orientation_), *layoutsNode_);
    mainLayout_ = getAppLayoutByName(config.mainLayout);
    layoutsSize_ = getContentSize();
}

void CoreScene::initLayouts(const LayoutSet& layouts, Node& parent) {
    for (const LayoutConfig& config : layouts) {
        const bool shownAlready = !config.app.empty() && getAppLayout(config.app);
        if (!shownAlready) initLayouts(config.children, addLayout(config, parent));
    }
}

AppLayout& CoreScene::addLayout(const LayoutConfig& config, Node& parent) {
    AppLayout& layout = *kivra::create<AppLayout>(config.name);
    layout.setAppName(config.app);
    layout.setAutolaunch(config.autolaunch);
    layout.setPositionPercent(config.position);
    layout.setSizePercent(config.size);
    parent.addChild(&layout);
    layout.updateSizeAndPosition();
    layouts_.push_back(&layout);
    return layout;
}

void CoreScene::removeAllLayouts() {
    layouts_.clear();
    mainLayout_ = nullptr;
    layoutsNode_->removeAllChildren(/*cleanup=*/false);
}

AppLayout* CoreScene::getAppLayout(const std::string& appName) const {
    const auto found = std::ranges::find_if(layouts_, [&](const AppLayout* layout) {
        return common::Utils::compareNoCase(layout->getAppName(), appName);
    });
    return found == layouts_.end() ? nullptr : *found;
}

AppLayout* CoreScene::getAppLayoutByName(const std::string& layoutName) const {
    const auto found = std::ranges::find(layouts_, layoutName, &AppLayout::getName);
    return found == layouts_.end() ? nullptr : *found;
}

AppLayout* CoreScene::getLayoutForApp(const std::string& appName, const std::string& layoutName) const {
    if (AppLayout* own = getAppLayout(appName)) return own;
    AppLayout* named = getAppLayoutByName(layoutName);
    return named && named->getAppName().empty() ? named : nullptr;
}

AppViewConfig CoreScene::getAppViewConfig(const AppLayout& layout) const {
    AppViewConfig config = layout.getAppViewConfig();
    config.sceneName = getName();
    config.orientation = orientation_;
    return config;
}

bool CoreScene::addAppView(AppViewData data, AppLayout& layout) {
    return !dynamic_cast<Scene*>(data.view.get()) && layout.addAppView(std::move(data));
}

void CoreScene::forEachApp(const AppPool& apps, const std::function<void(AppNode&)>& visit) const {
    for (const AppLayout* layout : layouts_) {
        if (layout->getAppName().empty()) continue;
        if (const AppNodePtr app = apps.findApp(layout->getAppName())) visit(*app);
    }
}

void CoreScene::onActive(const AppPool& apps) {
    active_ = true;
    setAppsPause(apps, false);
    addOverlays(apps);
}

void CoreScene::onInactive(const AppPool& apps) {
    active_ = false;
    setAppsPause(apps, true);
    removeOverlays();
}

void CoreScene::setAppsPause(const AppPool& apps, bool pause) const {
    forEachApp(apps, pause ? &AppNode::pause : &AppNode::resume);
}

void CoreScene::addOverlays(const AppPool& apps) {
    apps.forEachOverlay([this](AppNode& app) {
        if (Node* view = app.requestView(getName())) {
            AppLayout* layout = overlays_.emplace_back(kivra::create<AppLayout>(app.name()));
            overlaysNode_->addChild(layout);
            layout->updateSizeAndPosition();
            layout->addAppView({view, app.id(), app.name()});
        }
        return true;
    });
}

void CoreScene::removeOverlays() {
    for (AppLayout* layout : std::exchange(overlays_, {})) layout->removeAppView();
    overlaysNode_->removeAllChildren();
}

void CoreScene::discardOverlay(const std::string& appName) {
    const auto found = std::ranges::find(overlays_, appName, &AppLayout::getName);
    if (found == overlays_.end()) return;
    AppLayout* layout = *found;
    overlays_.erase(found);
    layout->removeFromParent();
    layout->removeAppView();
}

void CoreScene::setContentSize(kivra::Size size) {
    Scene::setContentSize(size);
    updateChildsSize();
    updateOverlaysSize();
}

void CoreScene::updateChildsSize() {
    for (Node* node : {content_, layoutsNode_, overlaysNode_, topmost_})
        node->setContentSize(getContentSize());
}

void CoreScene::updateOverlaysSize() {
    for (AppLayout* layout : overlays_) layout->updateSizeAndPosition();
}

void CoreScene::setContentPos(kivra::Vec2 position) {
    content_->stopAllActions();
    content_->setPosition(position);
}

void CoreScene::moveContentTo(kivra::Vec2 position, float duration) {
    content_->stopAllActions();
    content_->runAction(kivra::actions::moveTo(duration, position));
}

bool CoreScene::setOrientation(Orientation orientation) {
    return std::exchange(orientation_, orientation) != orientation;
}

}  // namespace core
