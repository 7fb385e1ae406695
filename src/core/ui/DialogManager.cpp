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
    removeLocalDialog(/*cleanup=*/true);
    return true;
}

void DialogManager::onSceneSizeChanged(const CoreScene& scene) {
    if (open_ && open_->scene == &scene) openLocalDialog(removeLocalDialog(/*cleanup=*/false).node);
}

bool DialogManager::openLocalDialog(kivra::Node* node) {
    CoreScene* scene = views_.getCurrentScene();
    if (!scene) return false;
    AppLayout* layout = scene->getMainLayout() ? scene->getMainLayout() : scene->getFirstLayout();
    if (!layout) return false;
    open_ = {node, layout, scene};
    layout->addOverlayNode(node);
    return true;
}

DialogManager::DialogInfo DialogManager::removeLocalDialog(bool cleanup) {
    DialogInfo dialog = *std::exchange(open_, std::nullopt);
    dialog.layout->removeOverlayNode(dialog.node, cleanup);
    return dialog;
}

}  // namespace core
