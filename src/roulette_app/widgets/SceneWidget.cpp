/*
 * Ties a widget to a scene node and shows, hides or scales that node. The animated calls finish
 * through the virtual `show` and `hide`, so a subclass's additions, such as enabling touch, take
 * effect at the end.
 */
#include "roulette_app/widgets/SceneWidget.h"

namespace roulette_app {

bool SceneWidget::setWidgetNode(kivra::Node* node) {
    if (!node) return false;
    NodeBinder nodes(node);
    findNodes(nodes);
    if (!nodes.foundAll()) return false;
    // Kept only once all children are found, and before `setUp`, which may use `node()`.
    node_ = node;
    setUp();
    return true;
}

void SceneWidget::setShown(bool shown) {
    node_->setVisible(shown);
    setVisible(shown);
}

void PopUpWidget::show() {
    node().setScale(1);
    SceneWidget::show();
}

void PopUpWidget::hide() {
    SceneWidget::hide();
    node().setScale(1);
}

void PopUpWidget::showWithAnimation(const AnimationCallbacks& callbacks) {
    if (isVisible() && !isAnimating(node())) return;
    node().setScale(kSmall);
    SceneWidget::show();
    animate(node(), {growth(), act::call([this] { show(); })}, callbacks);
}

void PopUpWidget::hideWithAnimation(const AnimationCallbacks& callbacks) {
    if (!isVisible()) return;
    node().setScale(1);
    animate(node(), {shrinkage(), act::call([this] { hide(); })}, callbacks);
}

}  // namespace roulette_app
