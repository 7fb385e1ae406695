#pragma once

#include "contract/IViewManager.h"

namespace core {

class CoreImpl;

/// The share of the view manager and the dialog manager that an app may use.
class ViewManagerAppProxy final : public IViewManager {
public:
    explicit ViewManagerAppProxy(CoreImpl& framework) : framework_(framework) {}

    void addNodeToGlobalOverlay(kivra::Node* node, int zOrder) override;
    void removeNodeFromGlobalOverlay(kivra::Node* node) override;
    void addNodeToAppOverlay(kivra::Node* node, const std::string& appName) override;
    void removeNodeFromAppOverlay(kivra::Node* node, const std::string& appName) override;
    bool openSystemDialog(kivra::Node* node, DialogType type) override;
    bool closeSystemDialog(kivra::Node* node) override;

private:
    CoreImpl& framework_;
};

}  // namespace core
