/*
 * Keeps the open dialogs as a stack and puts their nodes on screen. A dialog is built by the
 * creator of its type, filled, localized, shown and then stacked; removal runs the other way and
 * ends by telling the connector. Global dialogs live in the two layers under the root, while other
 * placements go through the core's view manager. The order in `dialogs_` decides which dialog is
 * enabled, which one follows the view parameters and when a waiting open request is granted.
 */
#include "ui_factory_app/ViewController.h"

#include <fmt/core.h>

#include <algorithm>

#include "contract/DialogNames.h"
#include "contract/LobbyMessages.h"
#include "engine/actions/Actions.h"
#include "ui_factory_app/Connector.h"
#include "ui_factory_app/UIFactoryApp.h"
#include "ui_factory_app/dialogs/BaseDialog.h"

namespace ui_factory_app {
namespace {

using core::DialogType;

void popIn(kivra::Node* panel) {
    using namespace kivra::actions;
    constexpr float kWobble = 0.05f;
    if (!panel) return;
    // The panel's present scale is the end point, so the resize must come before this. From a
    // scale of 1 the panel drops to 0.5, then goes to 1.05, 0.95 and back to 1.
    const float scale = panel->getScale();
    panel->setScale(scale / 2);
    panel->runAction(
        sequence({scaleTo(0.06f, scale + kWobble), scaleTo(0.08f, scale - kWobble), scaleTo(0.08f, scale)}));
}

void moveToLayer(kivra::Node* node, kivra::Node& layer) {
    node->removeFromParent(false);
    layer.addChild(node);
}

}  // namespace

bool ViewController::init() {
    root_ = kivra::create<kivra::Node>();
    root_->setAnchorPoint(kivra::kAnchorMiddle);
    root_->setContentSize(sizeOf(app_.getViewConfig()));
    root_->addChild(backLayer_ = kivra::create<kivra::Node>());
    root_->addChild(frontLayer_ = kivra::create<kivra::Node>());
    // `createDialog` refuses a type that has no entry here.
    creators_[dialog_type::kCustom] = std::bind_front(&UIFactory::createCustomDialog, &factory_);
    viewParams_ = app_.getCore()->subscribe(this, &ViewController::onViewParamsChanged);
    return true;
}

void ViewController::uninit() {
    // Without creators a later `createDialog` fails, so nothing new is stacked after this.
    creators_.clear();
    dialogs_.clear();
}

void ViewController::updateViewConfig(const core::AppViewConfig& config) {
    root_->setContentSize(sizeOf(config));
    for (const auto& dialog : dialogs_) dialog->updateViewConfig(config);
}

std::string ViewController::createDialogUniqName(int appId, const std::string& type, const std::string& tag) {
    // App 7 with type "info" and tag "a" gives "7_info_a".
    return fmt::format("{}_{}_{}", appId, type, tag);
}

bool ViewController::createDialog(int appId, const std::string& type, const std::string& tag,
                                  const common::StringMap& properties, DialogType placement) {
    const std::string name = createDialogUniqName(appId, type, tag);
    const auto creator = creators_.find(type);
    // Both checks come before the creator runs, so a refused call builds nothing.
    if (creator == creators_.end() || isDialogExist(name)) return false;
    std::shared_ptr<BaseDialog> dialog = creator->second(type, sizeOf(app_.getViewConfig()));
    if (!dialog) return false;

    dialog->setName(name);
    // `showDialog` reads the placement from the request, and `localize` needs the texts and keys
    // from the properties, so both are set before those calls.
    dialog->setRequest({appId, tag, placement});
    dialog->setProperties(properties);
    dialog->localize();
    // One that cannot be shown must not be stacked: it would disable the dialog that the player sees.
    if (!showDialog(*dialog)) return false;
    addDialog(std::move(dialog));
    return true;
}

bool ViewController::removeDialog(const std::string& name) {
    // This reference keeps the dialog alive after the erase. It also keeps `name` valid when the
    // caller passed the dialog's own name, as `closeDialog` does.
    const std::shared_ptr<BaseDialog> dialog = getDialog(name);
    if (!dialog) return false;
    // The erase must come first: the calls below take the last entry as the new topmost dialog and
    // an empty stack as leave to grant a request.
    std::erase(dialogs_, dialog);
    hideDialog(*dialog);
    EnableTopmostDialog(true);
    NotifyDialogClosed(*dialog);
    grantNextOpenRequest();
    return true;
}

void ViewController::removeLocalDialogs(int appId) {
    // The loop walks a copy because `removeDialog` erases from `dialogs_`. The copy also keeps
    // `request` valid during the call.
    for (const auto& dialog : Dialogs(dialogs_)) {
        const BaseDialog::Request& request = dialog->getRequest();
        if (request.appId == appId && request.placement == DialogType::Local) removeDialog(dialog->getName());
    }
}

void ViewController::dialogOpenAllowRequest(int requestId) {
    openRequests_.push_back(requestId);
    grantNextOpenRequest();
}

std::shared_ptr<BaseDialog> ViewController::getDialog(const std::string& name) const {
    const auto found = std::ranges::find(dialogs_, name, &BaseDialog::getName);
    return found == dialogs_.end() ? nullptr : *found;
}

void ViewController::addDialog(std::shared_ptr<BaseDialog> dialog) {
    // This must precede the push, or it would disable the new dialog instead of the one it covers.
    EnableTopmostDialog(false);
    dialogs_.push_back(std::move(dialog));
}

bool ViewController::showDialog(const BaseDialog& dialog) {
    const DialogType placement = dialog.getRequest().placement;
    if (placement == DialogType::Global) {
        frontLayer_->addChild(dialog.getNode());
        rebalanceLayers();
        return true;
    }
    // The view manager may refuse the dialog, and then `createDialog` drops it unstacked.
    if (!app_.getCore()->getViewManager()->openSystemDialog(dialog.getNode(), placement)) return false;
    popIn(dialog.getPanel());
    return true;
}

void ViewController::hideDialog(const BaseDialog& dialog) {
    if (dialog.getRequest().placement == DialogType::Global) {
        dialog.getNode()->removeFromParent();
        rebalanceLayers();
    } else {
        app_.getCore()->getViewManager()->closeSystemDialog(dialog.getNode());
    }
}

// Keeps one dialog in the front layer as long as a global one is open. Opening A, B and C leaves A
// and B in the back and C in front; closing C brings B forward, while closing A moves nothing. It
// must run after each single addition or removal, since it moves at most one node.
void ViewController::rebalanceLayers() {
    const kivra::Node::Children& front = frontLayer_->getChildren();
    const kivra::Node::Children& back = backLayer_->getChildren();
    if (front.size() > 1) {
        moveToLayer(front.front(), *backLayer_);
    } else if (front.empty() && !back.empty()) {
        moveToLayer(back.back(), *frontLayer_);
    }
}

void ViewController::EnableTopmostDialog(bool enable) {
    if (!dialogs_.empty()) dialogs_.back()->EnableDialog(enable);
}

void ViewController::NotifyDialogClosed(const BaseDialog& dialog) {
    app_.getConnector()->dialogClosed(dialog.getRequest().appId, dialog.getType(), dialog.getRequest().tag);
}

void ViewController::grantNextOpenRequest() {
    // One request is granted per call. If 4 and 5 wait, closing the last dialog grants 4; 5 stays
    // until another dialog closes and leaves the stack empty, or until a new request arrives while
    // it is empty.
    if (openRequests_.empty() || !dialogs_.empty()) return;
    app_.getConnector()->dialogOpenAllow(openRequests_.front());
    openRequests_.pop_front();
}

void ViewController::onViewParamsChanged(const slider_lobby::ViewParams& params) {
    if (!dialogs_.empty()) dialogs_.back()->setPositionY(static_cast<float>(params.getBarPosition()));
}

}  // namespace ui_factory_app
