/*
 * Links the dialog service to the rest of the program. Requests from the bus and from the custom
 * dialog's command channel become calls on the view controller, and what happens in the dialogs is
 * published back as messages. A dialog is found by a name made of app id, type and tag, so
 * requests and replies carry all three. The connector also keeps the localizator in step with the
 * session data. init must run before anything is received.
 */
#include "ui_factory_app/Connector.h"

#include "common/analytics/LogEvent.h"
#include "common/model/CommonModel.h"
#include "common/model/SharedNames.h"
#include "contract/Assertion.h"
#include "contract/DialogNames.h"
#include "contract/FrameworkMessages.h"
#include "ui_factory_app/FactoryLocalizator.h"
#include "ui_factory_app/ViewController.h"
#include "ui_factory_app/dialogs/CustomDialog.h"

namespace ui_factory_app {
namespace {

using Controller = common::ICustomDialogController;

/// The command channel's dialog belongs to no app, so it stays when the app that opened it stops.
constexpr int kNoApp = 0;
constexpr char kCommandTag[] = "tag";

// The channel uses one fixed name, so closing needs no argument.
std::string commandDialogName() {
    return ViewController::createDialogUniqName(kNoApp, dialog_type::kCustom, kCommandTag);
}

// These must be the same three values that onCreateDialog passes on, or the dialog is not found
// again.
std::string nameIn(const DialogMessage& request) {
    return ViewController::createDialogUniqName(request.senderId, request.dialogType, request.tag);
}

// Fits any message with the fields dialogType, tag and appId. In a reply, appId is the app that
// asked for the dialog, not the dialog service.
template <class Message>
Message messageAbout(int appId, const std::string& type, const std::string& tag) {
    Message message;
    message.dialogType = type;
    message.tag = tag;
    message.appId = appId;
    return message;
}

}  // namespace

// The subscriptions and callbacks keep a pointer to this object, so it must stay at its address
// after this call.
bool Connector::init() {
    subscriptions_.add(core_, this, &Connector::onCreateDialog);
    subscriptions_.add(core_, this, &Connector::onCloseDialog);
    subscriptions_.add(core_, this, &Connector::onEnableDialog);
    subscriptions_.add(core_, this, &Connector::onOpenAllowRequest);
    subscriptions_.add(core_, this, &Connector::onAppStateChanged);
    subscriptions_.add(core_, this, &Connector::onCommonData);

    receiver_.registerReceiver(&core_);
    receiver_.setOpenCallback(std::bind_front(&Connector::openCustomDialog, this));
    receiver_.setCloseCallback([this] { return closeCustomDialog(); });

    appsFlyer_.init(&core_);
    // onCommonData hears only of later changes, so the values already present are taken here.
    updateLocalizator();
    return true;
}

void Connector::dialogEvent(const BaseDialog& dialog, const common::StringMap& result) {
    auto event =
        messageAbout<DialogEvent>(dialog.getRequest().appId, dialog.getType(), dialog.getRequest().tag);
    event.result = result;
    core_.publish(std::move(event));
}

void Connector::dialogEvent(const BaseDialog& dialog, const std::string& key, const std::string& value) {
    dialogEvent(dialog, {{key, value}});
}

// Takes the three identifiers instead of a dialog, so the caller needs no dialog object to report
// the closing.
void Connector::dialogClosed(int appId, const std::string& type, const std::string& tag) {
    core_.publish(messageAbout<CloseDialogResponse>(appId, type, tag));
}

void Connector::dialogOpenAllow(int requestId) {
    core_.publish<DialogOpenAllowResponse>(requestId);
}

void Connector::sendCreateDialogResponse(const CreateDialogRequest& request, bool result) {
    auto response = messageAbout<CreateDialogResponse>(request.senderId, request.dialogType, request.tag);
    response.result = result;
    core_.publish(std::move(response));
}

// The localizator should be bound to its app before this runs: until then its loadCommon returns
// false and a language gets no texts from there.
void Connector::updateLocalizator() {
    const auto& info = common::CommonModel::read<common::AppInfo>();
    const auto defaultLanguage = common::Language::getLanguageTypeByName(info.defaultLanguage);
    const auto language = common::Language::getLanguageTypeByName(info.language);

    FactoryLocalizator& texts = *FactoryLocalizator::GetInstance();
    // Languages are compared first because setting one can load a text file, and this runs on
    // every change of the app info. The country is just a number and is set each time.
    if (defaultLanguage != texts.getDefaultLanguage()) texts.setDefaultLanguage(defaultLanguage);
    texts.setCountryType(common::Country::getCountryTypeByCode(info.ipCountryCode));
    if (language != texts.getLanguage()) texts.setLanguage(language);
}

void Connector::forgotPasswordRequest() {
    logLoginClick("forgotPasswordRequest", "forgot_password");
    core_.publish<core::LaunchApplicationRequest>(common::app_names::kForgotPasswordPage);
}

void Connector::forgotUsernameRequest() {
    logLoginClick("forgotUsernameRequest", "forgot_username");
    core_.publish<core::LaunchApplicationRequest>(common::app_names::kForgotUsernamePage);
}

void Connector::joinNowRequest() {
    logLoginClick("joinNowRequest", "click_join-now");
    // Only joining is also reported to AppsFlyer; the two other login links just log the click.
    appsFlyer_.registration();
    core_.publish<core::LaunchApplicationRequest>(common::app_names::kRegistrationPage);
}

void Connector::onCreateDialog(const CreateDialogRequest& request) {
    const bool created = dialogs_.createDialog(request.senderId, request.dialogType, request.tag,
                                               request.properties, request.placement);
    // The answer is sent on failure too, with the result false, so the requester is not left
    // waiting.
    sendCreateDialogResponse(request, created);
}

void Connector::onCloseDialog(const CloseDialogRequest& request) {
    dialogs_.removeDialog(nameIn(request));
}

void Connector::onEnableDialog(const EnableDialog& request) {
    // A request for a dialog that is not open is ignored.
    if (const auto dialog = dialogs_.getDialog(nameIn(request))) dialog->EnableDialog(request.enable);
}

void Connector::onOpenAllowRequest(const DialogOpenAllowRequest& request) {
    dialogs_.dialogOpenAllowRequest(request.requestId);
}

void Connector::onAppStateChanged(const core::AppStateChanged& change) {
    // Other state changes leave the dialogs alone. The channel's dialog is filed under kNoApp, so
    // the id of a stopped app does not match it.
    if (change.state == core::AppState::Stopped) dialogs_.removeLocalDialogs(change.senderId);
}

void Connector::onCommonData(const common::CommonDataEvent& change) {
    if (change.id == common::AppInfo::kId) updateLocalizator();
}

bool Connector::openCustomDialog(const Controller::OpenData& data, Controller::Callback onAction) {
    // Goes straight to the view controller, so no CreateDialogResponse is sent from here; the
    // channel gets the return value instead. On failure onAction is dropped without being called.
    if (!dialogs_.createDialog(kNoApp, dialog_type::kCustom, kCommandTag, data.properties,
                               core::DialogType::Local)) {
        return false;
    }
    // The view controller returns the base type, while the settings and the callback belong to
    // CustomDialog.
    const auto dialog = std::dynamic_pointer_cast<CustomDialog>(dialogs_.getDialog(commandDialogName()));
    if (common::verify(dialog)) dialog->setSettings(data, std::move(onAction));
    return true;
}

bool Connector::closeCustomDialog() {
    dialogs_.removeDialog(commandDialogName());
    // Reports success even when no dialog was open.
    return true;
}

// The action says what was clicked, and the name which request method handled it; the category is
// the same for all three.
void Connector::logLoginClick(const char* name, const char* action) {
    common::LogEvent event;
    event.action = action;
    event.data = {.category = "login", .name = name};
    core_.publish(std::move(event));
}

}  // namespace ui_factory_app
