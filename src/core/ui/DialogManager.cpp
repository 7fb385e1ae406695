/*
 * Keeps at most one dialog node on a layout of the current scene and carries it along when that
 * scene is resized. The whole state is open_: it is filled before addLocalDialog runs, which reads
 * the node from it and writes the layout and scene back, and it is empty while no dialog is shown.
 */
#include "core/ui/DialogManager.h"

#include <utility>

#include "contract/Assertion.h"
#include "core/ui/ViewManager.h"

namespace core {

bool DialogManager::openSystemDialog(kivra::Node* node, DialogType type) {
    return node && !open_ && common::verify(type == DialogType::Local) && openLocalDialog(node);
}

bool DialogManager::closeSystemDialog(kivra::Node* node) {
    if (!open_ || open_->node != node) return false;
    closeLocalDialog();
    return true;
}

void DialogManager::onSceneSizeChanged(const CoreScene& scene) {
    if (!open_ || open_->scene != &scene) return;
    // The old layout has to be left first, because addLocalDialog overwrites open_->layout.
    removeLocalDialog();
    if (!addLocalDialog()) open_.reset();
}

bool DialogManager::openLocalDialog(kivra::Node* node) {
    open_ = DialogInfo{.node = node};
    if (addLocalDialog()) return true;
    open_.reset();
    return false;
}

bool DialogManager::addLocalDialog() {
    CoreScene* scene = views_.getCurrentScene();
    if (!scene) return false;
    AppLayout* layout = scene->getMainLayout() ? scene->getMainLayout() : scene->getFirstLayout();
    if (!layout) return false;
    open_->layout = layout;
    open_->scene = scene;
    layout->addOverlayNode(open_->node);
    return true;
}

void DialogManager::removeLocalDialog() {
    open_->layout->removeOverlayNode(open_->node, /*cleanup=*/false);
}

void DialogManager::closeLocalDialog() {
    // Emptying open_ before the removal means that code run by the removal already finds no dialog
    // open.
    const DialogInfo dialog = *std::exchange(open_, std::nullopt);
    dialog.layout->removeOverlayNode(dialog.node, /*cleanup=*/true);
}

}  // namespace core
