#pragma once

#include <string>

namespace kivra {
class Node;
}

namespace core {

/// Where a dialog is put. The framework's own dialog slot takes only Local.
enum class DialogType { Global = 0, Local = 1 };

/// The places outside its own view where an app may show a node.
class IViewManager {
public:
    virtual ~IViewManager() = default;

    /// The global overlay is drawn above everything and travels from scene to scene.
    virtual void addNodeToGlobalOverlay(kivra::Node* node, int zOrder) = 0;
    virtual void removeNodeFromGlobalOverlay(kivra::Node* node) = 0;

    /// An app's overlay is drawn just above its view. Does nothing for an app that is in no layout.
    virtual void addNodeToAppOverlay(kivra::Node* node, const std::string& appName) = 0;
    virtual void removeNodeFromAppOverlay(kivra::Node* node, const std::string& appName) = 0;

    /// Shows the node over the current scene's main layout. False while another one is open.
    virtual bool openSystemDialog(kivra::Node* node, DialogType type) = 0;
    /// False when this node is not the open dialog.
    virtual bool closeSystemDialog(kivra::Node* node) = 0;
};

}  // namespace core
