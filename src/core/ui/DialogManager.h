#pragma once

#include <optional>

#include "contract/IViewManager.h"
#include "core/ui/CoreScene.h"

namespace core {

class ViewManager;

/// Shows one dialog at a time, over the current scene's main layout or else its first.
class DialogManager {
public:
    explicit DialogManager(const ViewManager& views) : views_(views) {}

    /// False while a dialog is open, for any type but Local, and when there is no layout to put it on.
    bool openSystemDialog(kivra::Node* node, DialogType type);
    /// False when the node is not the open dialog.
    bool closeSystemDialog(kivra::Node* node);
    /// Moves the dialog onto the scene's rebuilt layouts.
    void onSceneSizeChanged(const CoreScene& scene);

private:
    struct DialogInfo {
        kivra_ptr<kivra::Node> node;
        kivra_ptr<AppLayout> layout;
        kivra_ptr<CoreScene> scene;
    };

    /// False, and nothing is open, when the dialog finds no layout.
    bool openLocalDialog(kivra::Node* node);
    /// Puts the open dialog on the current scene's main layout, or else its first; false without either.
    bool addLocalDialog();
    /// Takes the open dialog off its layout and keeps it, to be put on again.
    void removeLocalDialog();
    /// Takes the open dialog off its layout, ends its actions and timers, and forgets it.
    void closeLocalDialog();

    const ViewManager& views_;
    std::optional<DialogInfo> open_;
};

}  // namespace core
