#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/CoreScene.h"
#include "core/ui/KeyboardAvoider.h"

namespace core {

class CoreImpl;

/// Owns the scenes and switches between them: it pauses the apps of the scene that is left, resumes those
/// of the one that is entered, and carries the global overlay across.
class SceneManager {
public:
    explicit SceneManager(CoreImpl& framework) : framework_(framework) {}
    ~SceneManager();

    /// Null when the name is taken. Scene names are exact.
    CoreScene* createScene(const std::string& name);
    CoreScene* getScene(const std::string& name) const;
    /// In creation order.
    CoreScene* getScene(std::size_t index) const;
    CoreScene* getCurrentScene() const { return current_; }
    void for_each(const std::function<void(CoreScene&)>& visit) const;

    /// False when the scene is unknown, or current already.
    bool runScene(const std::string& name);
    void onSceneSizeChanged(const CoreScene& scene);

    void addNodeToGlobalOverlay(kivra::Node* node, int zOrder) { globalOverlay_->addChild(node, zOrder); }
    void removeNodeFromGlobalOverlay(kivra::Node* node);

    /// For a platform with a software keyboard to call.
    void keyboardWillShow(const KeyboardNotice& notice);
    void keyboardWillHide(const KeyboardNotice& notice);

private:
    void setCurrentScene(CoreScene& scene);
    void onInactiveCurrentScene();
    void onActiveCurrentScene();
    void updateGlobalOverlaySize();
    static kivra::Scene* getTransitionScene(CoreScene& scene);

    CoreImpl& framework_;
    std::vector<kivra_ptr<CoreScene>> scenes_;
    CoreScene* current_ = nullptr;
    kivra_ptr<kivra::Node> globalOverlay_ = kivra::create<kivra::Node>();
    KeyboardAvoider keyboard_;
};

}  // namespace core
