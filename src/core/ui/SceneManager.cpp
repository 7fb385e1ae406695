/*
 * Holds the scenes by name and keeps one of them current. A switch first retires the old scene,
 * then activates the new one, announces it and only then hands it to the director. The global
 * overlay and the keyboard lift belong to the current scene alone, so both are taken off the old
 * scene before current_ changes. Once set, current_ is never null again.
 */
#include "core/ui/SceneManager.h"

#include "contract/Assertion.h"
#include "contract/FrameworkMessages.h"
#include "core/CoreImpl.h"
#include "core/ui/TransitionFactory.h"
#include "engine/app/Director.h"

namespace core {

SceneManager::~SceneManager() {
    // The director keeps the scene on stage, and nothing of the deleted apps may run on in it.
    for_each([](CoreScene& scene) {
        scene.cleanup();
        scene.removeAllLayouts();
    });
    globalOverlay_->removeFromParent();
}

CoreScene* SceneManager::createScene(const std::string& name) {
    // The returned pointer stays valid when scenes_ grows, since the vector moves its smart
    // pointers and not the scenes.
    return getScene(name) ? nullptr : scenes_.emplace_back(kivra::create<CoreScene>(name)).get();
}

CoreScene* SceneManager::getScene(const std::string& name) const {
    for (CoreScene* scene : scenes_) {
        if (scene->getName() == name) return scene;
    }
    return nullptr;
}

CoreScene* SceneManager::getScene(std::size_t index) const {
    return common::verify(index < scenes_.size()) ? scenes_[index].get() : nullptr;
}

void SceneManager::for_each(const std::function<void(CoreScene&)>& visit) const {
    for (CoreScene* scene : scenes_) visit(*scene);
}

bool SceneManager::runScene(const std::string& name) {
    CoreScene* scene = getScene(name);
    if (!scene || scene == current_) return false;
    setCurrentScene(*scene);
    framework_.publish<ActiveSceneChanged>(name);

    kivra::Director& director = kivra::director();
    // A scene that the director is already heading for is not run a second time, and no transition
    // is made for it.
    if (director.getDestinationScene() != scene) director.runScene(getTransitionScene(*scene));
    return true;
}

void SceneManager::onSceneSizeChanged(const CoreScene& scene) {
    if (&scene != current_) return;
    updateGlobalOverlaySize();
    // The check is queued instead of run here, and it reads current_ when it runs, so after a
    // switch in between it deals with the new scene.
    framework_.pushToQueue([this] { keyboard_.checkForKeyboardOverlap(*current_, /*animated=*/false); });
}

void SceneManager::removeNodeFromGlobalOverlay(kivra::Node* node) {
    // Only a direct child of the overlay is removed; a node that sits elsewhere is left alone.
    if (node && node->getParent() == globalOverlay_) node->removeFromParent();
}

void SceneManager::keyboardWillShow(const KeyboardNotice& notice) {
    if (current_) keyboard_.keyboardWillShow(*current_, notice);
}

void SceneManager::keyboardWillHide(const KeyboardNotice& notice) {
    if (current_) keyboard_.keyboardWillHide(*current_, notice);
}

void SceneManager::setCurrentScene(CoreScene& scene) {
    if (current_) onInactiveCurrentScene();
    current_ = &scene;
    onActiveCurrentScene();
}

void SceneManager::onInactiveCurrentScene() {
    // The lift is undone at once, because keyboardWillHide reaches only the current scene and
    // would not lower this one later.
    keyboard_.resetSceneContentPos(*current_, /*animated=*/false);
    current_->onInactive(framework_.appPool());
    current_->removeChildFromTopmost(globalOverlay_);
}

void SceneManager::onActiveCurrentScene() {
    current_->onActive(framework_.appPool());
    current_->addChildToTopmost(globalOverlay_);
    updateGlobalOverlaySize();
}

void SceneManager::updateGlobalOverlaySize() {
    // An equal size skips the layout pass over all descendants, which matters because each scene
    // switch comes through here.
    if (globalOverlay_->getContentSize() == current_->getContentSize()) return;
    globalOverlay_->setContentSize(current_->getContentSize());
    globalOverlay_->forEachDescendant(&kivra::Node::requestLayout);
    globalOverlay_->updateLayout();
}

kivra::Scene* SceneManager::getTransitionScene(CoreScene& scene) {
    const auto& [name, duration] = scene.getEntrance();
    // A scene without a positive duration, or with a transition name that the factory does not
    // know, is shown directly.
    if (duration <= 0) return &scene;
    kivra::Scene* transition =
        TransitionFactory::createTransition(name, static_cast<float>(duration), &scene);
    return transition ? transition : &scene;
}

}  // namespace core
