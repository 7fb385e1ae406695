#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/ICore.h"
#include "contract/IViewManager.h"
#include "contract/KivraPtr.h"
#include "engine/scene/Node.h"
#include "ui_factory_app/dialogs/UIFactory.h"

namespace slider_lobby {
class ViewParams;
}

namespace ui_factory_app {

class BaseDialog;
class UIFactoryApp;

/// The stack of open dialogs, of which only the topmost is enabled, and the line of apps that wait for it to
/// be empty.
class ViewController {
public:
    using Dialogs = std::vector<std::shared_ptr<BaseDialog>>;

    explicit ViewController(UIFactoryApp& app) : app_(app), factory_(app) {}

    bool init();
    /// Drops the open dialogs without telling anyone.
    void uninit();
    void updateViewConfig(const core::AppViewConfig& config);

    /// At most one dialog of a name is open.
    static std::string createDialogUniqName(int appId, const std::string& type, const std::string& tag);
    /// False for an unknown type, for a name that is open, and when the dialog cannot be built or shown.
    bool createDialog(int appId, const std::string& type, const std::string& tag,
                      const common::StringMap& properties, core::DialogType placement);
    /// False when no dialog of that name is open.
    bool removeDialog(const std::string& name);
    void removeLocalDialogs(int appId);
    /// Grants the request as soon as no dialog is open and the earlier requests are granted.
    void dialogOpenAllowRequest(int requestId);

    /// Null when it is not open.
    std::shared_ptr<BaseDialog> getDialog(const std::string& name) const;
    bool isDialogExist(const std::string& name) const { return getDialog(name) != nullptr; }
    /// In the order of opening.
    const Dialogs& getDialogs() const { return dialogs_; }
    kivra::Node* getRootNode() const { return root_; }
    UIFactory& getUIFactory() { return factory_; }

private:
    using Creator = std::function<std::shared_ptr<BaseDialog>(const std::string& type, kivra::Size size)>;

    void addDialog(std::shared_ptr<BaseDialog> dialog);
    bool showDialog(const BaseDialog& dialog);
    void hideDialog(const BaseDialog& dialog);
    void rebalanceLayers();
    void EnableTopmostDialog(bool enable);
    void NotifyDialogClosed(const BaseDialog& dialog);
    void grantNextOpenRequest();
    void onViewParamsChanged(const slider_lobby::ViewParams& params);

    UIFactoryApp& app_;
    kivra_ptr<kivra::Node> root_;
    /// The front layer holds the newest of the service's own dialogs, the back layer the older ones.
    kivra::Node* backLayer_ = nullptr;
    kivra::Node* frontLayer_ = nullptr;
    UIFactory factory_;
    std::map<std::string, Creator> creators_;
    Dialogs dialogs_;
    std::deque<int> openRequests_;
    core::Subscription viewParams_;
};

}  // namespace ui_factory_app
