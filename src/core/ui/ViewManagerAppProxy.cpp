/*
 * Passes each call on to the view manager, its scene manager or the dialog manager. The manager is
 * fetched from the framework at each call, so the proxy holds no state of its own besides that
 * reference, and checks and results are those of the manager called.
 */
#include "core/ui/ViewManagerAppProxy.h"

#include "core/CoreImpl.h"

namespace core {

void ViewManagerAppProxy::addNodeToGlobalOverlay(kivra::Node* node, int zOrder) {
    framework_.viewManager().scenes().addNodeToGlobalOverlay(node, zOrder);
}

void ViewManagerAppProxy::removeNodeFromGlobalOverlay(kivra::Node* node) {
    framework_.viewManager().scenes().removeNodeFromGlobalOverlay(node);
}

void ViewManagerAppProxy::addNodeToAppOverlay(kivra::Node* node, const std::string& appName) {
    framework_.viewManager().addNodeToAppOverlay(node, appName);
}

void ViewManagerAppProxy::removeNodeFromAppOverlay(kivra::Node* node, const std::string& appName) {
    framework_.viewManager().removeNodeFromAppOverlay(node, appName);
}

bool ViewManagerAppProxy::openSystemDialog(kivra::Node* node, DialogType type) {
    return framework_.dialogManager().openSystemDialog(node, type);
}

bool ViewManagerAppProxy::closeSystemDialog(kivra::Node* node) {
    return framework_.dialogManager().closeSystemDialog(node);
}

}  // namespace core
