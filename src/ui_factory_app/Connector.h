#pragma once

#include <string>

#include "common/analytics/AppsFlyer.h"
#include "common/commands/Receivers.h"
#include "contract/DialogMessages.h"
#include "contract/ICore.h"

namespace common {
struct CommonDataEvent;
}

namespace core {
struct AppStateChanged;
}

namespace ui_factory_app {

class BaseDialog;
class ViewController;

/// The dialog service's side of the bus and of the custom dialog's command channel.
class Connector {
public:
    Connector(core::ICore& core, ViewController& dialogs) : core_(core), dialogs_(dialogs) {}

    bool init();

    void dialogEvent(const BaseDialog& dialog, const common::StringMap& result);
    void dialogEvent(const BaseDialog& dialog, const std::string& key, const std::string& value);
    void dialogClosed(int appId, const std::string& type, const std::string& tag);
    void dialogOpenAllow(int requestId);
    void sendCreateDialogResponse(const CreateDialogRequest& request, bool result);

    /// Takes the languages and the country from the session data.
    void updateLocalizator();

    /// For a login dialog: each reports the click and launches its page.
    void forgotPasswordRequest();
    void forgotUsernameRequest();
    void joinNowRequest();

private:
    void onCreateDialog(const CreateDialogRequest& request);
    void onCloseDialog(const CloseDialogRequest& request);
    void onEnableDialog(const EnableDialog& request);
    void onOpenAllowRequest(const DialogOpenAllowRequest& request);
    void onAppStateChanged(const core::AppStateChanged& change);
    void onCommonData(const common::CommonDataEvent& change);

    bool openCustomDialog(const common::ICustomDialogController::OpenData& data,
                          common::ICustomDialogController::Callback onAction);
    bool closeCustomDialog();
    void logLoginClick(const char* name, const char* action);

    core::ICore& core_;
    ViewController& dialogs_;
    common::CustomDialogReceiver receiver_;
    common::AppsFlyer appsFlyer_;
    core::Subscriptions subscriptions_;
};

}  // namespace ui_factory_app
