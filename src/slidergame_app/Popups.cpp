/*
 * Decides the text and buttons of a slider game's popups. For an error, the type picks a function,
 * which maps the id and the situation to ErrorParams; popups::error() then packs these into the
 * dialog's data. The other popups have fixed contents. A button carries its EPopupAction as an
 * integer id, and isActionValid() looks for that same id, so the two conversions must stay alike.
 */
#include "slidergame_app/Popups.h"

#include <algorithm>

#include "contract/DialogNames.h"
#include "network/thin_client/ErrorTextKeys.h"
#include "network/thin_client/PlatformErrorIds.h"
#include "slidergame_app/table/ErrorTexts.h"

namespace slidergame_app {
namespace {

using namespace thin_client::platform_error;
using namespace ui_factory_app::dialog_key;
using enum EPopupAction;
using common::ErrorState;
using common::ErrorType;
using thin_client::kConnectingFailedKey;
using thin_client::kGameErrorKey;
using ui_factory_app::kGenericErrorKey;
using Actions = std::vector<EPopupAction>;

// Platform and authentication errors have a text for each id: platform id 7 gives
// PLATFORM_ERROR_7. A network error has one text whatever its id, and the remaining types share
// the generic one.
std::string getErrorTextKey(const ErrorState& error) {
    const std::string id = std::to_string(error.getErrorId());
    switch (error.getErrorType()) {
        case ErrorType::Network: return "ERROR_NETWORK";
        case ErrorType::Platform: return "PLATFORM_ERROR_" + id;
        case ErrorType::Authentication: return "AUTHENTICATION_ERROR_" + id;
        default: return kGenericErrorKey;
    }
}

// Cancel leads back to the table, so it is offered only when there is one. Otherwise the action is
// the sole way on.
Actions cancelOr(EPopupAction action, Situation situation) {
    return situation.uiEnabled ? Actions{Cancel, action} : Actions{action};
}

// Has no Cancel even when a table is open: without a session the player can only log in again.
ErrorParams lostSessionParams() {
    return {kConnectingFailedKey, kGenericErrorKey, {Relogin}};
}

/// The player may not bet, and trying again would not change that.
bool isRefusal(int id) {
    constexpr int kRefusals[] = {kGameNotFound,     kClosedByPlayer, kClosedByAgent, kCoolOffPeriod,
                                 kLocationNotValid, kFraudUser,      kGamingBlocked};
    // Besides the listed ids, the whole range of limits counts, both ends included.
    return std::ranges::count(kRefusals, id) > 0 || (id >= kFirstSpendingLimit && id <= kSessionLimitReached);
}

ErrorParams getNetworkErrorParams(const ErrorState& error) {
    return {kConnectingFailedKey, getErrorTextKey(error), {Retry}};
}

// Only a session that is lost for good forces a new login; after other errors the player may
// return to the table, if there is one.
ErrorParams getAuthenticationErrorParams(const ErrorState& error, Situation situation) {
    const int id = error.getErrorId();
    if (id == kAuthenticationFailed || id == kSessionNotFound) return lostSessionParams();
    return {kGameErrorKey, getErrorTextKey(error), cancelOr(Relogin, situation)};
}

// The error's description is passed as the message and so takes the place of the generic text.
ErrorParams getConfigurationErrorParams(const ErrorState& error) {
    return {kGameErrorKey, kGenericErrorKey, {Retry}, error.getErrorDesc()};
}

// The first match wins, so the special cases must stay above the general ones. An id that no test
// claims ends in the last line: with a table it gets Cancel and Relogin, without one only Relogin.
// Types that getErrorParams() doesn't name come here too, with the generic text as their key.
ErrorParams getPlatformErrorParams(const ErrorState& error, Situation situation) {
    const int id = error.getErrorId();
    const std::string key = getErrorTextKey(error);
    if (id == kAuthenticationFailed || id == kSessionNotFound || id == kSessionBusy)
        return lostSessionParams();
    if (isLackOfFunds(id)) {
        // With play chips there is nothing to deposit, so the popup has just an Ok.
        const bool canDeposit = situation.gameMode == thin_client::GameMode::RealMoney;
        return {"INSUFFICIENT_FUNDS", key, canDeposit ? Actions{Cancel, Deposit} : Actions{Ok}};
    }
    if (id == kSessionTimeLimit) return {kGameErrorKey, key, cancelOr(Ok, situation)};
    if (isRefusal(id)) return {kGameErrorKey, key, {Ok}};
    if (id == kBlockedCountry) return {kGameErrorKey, key, {CloseGame}};
    // The operator's own words are in the description, so there is no key to look up. This message
    // can be dismissed, while those of the range below close the game.
    if (id == kOperatorMessage) return {kGameErrorKey, "", {Ok}, error.getErrorDesc()};
    if (id >= kFirstFinalOperatorMessage && id <= kLastFinalOperatorMessage) {
        return {kGameErrorKey, "", {CloseGame}, error.getErrorDesc()};
    }
    // The round on the table may no longer be the server's, so there is none to go back to.
    if (isUnusableState(error)) return {kGameErrorKey, key, {Relogin}};
    return {kGameErrorKey, key, cancelOr(Relogin, situation)};
}

std::vector<common::ICustomDialogController::Button> buttonsFor(const Actions& actions) {
    std::vector<common::ICustomDialogController::Button> buttons;
    for (const EPopupAction action : actions) {
        // The order of the actions is the order of the buttons.
        buttons.push_back({.actionId = static_cast<int>(action),
                           .text = getButtonTextKeyByPopupAction(action),
                           .isLink = true});
    }
    return buttons;
}

// The texts are given both in plain English and, for the message, as a key. The buttons are marked
// as literal, so the "OK" from getButtonTextKeyByPopupAction() is meant as the text itself.
Popup notice(const char* header, const char* message, const char* messageKey) {
    return {.header = header,
            .message = message,
            .buttons = buttonsFor({Ok}),
            .properties = {{kInfoMessageKey, messageKey}},
            .literalButtonTexts = true};
}

}  // namespace

// Texts aren't unique: Ok and CloseGame both read OK, and Retry and Relogin both fall to RETRY.
// Tell buttons apart by their action id, never by the text.
std::string getButtonTextKeyByPopupAction(EPopupAction action) {
    switch (action) {
        case Cancel: return "CANCEL";
        case Ok:
        case CloseGame: return "OK";
        case Deposit: return "DEPOSIT";
        case PlayForReal: return "PLAY_FOR_REAL";
        case PlayForFun: return "PLAY_FOR_FUN";
        case SwitchToReal: return "ASK_TO_PLAY_FOR_REAL";
        case NoThanks: return "NO_THANKS";
        default: return "RETRY";
    }
}

// A popup without buttons accepts no action.
bool isActionValid(const Popup& popup, EPopupAction action) {
    return std::ranges::count(popup.buttons, static_cast<int>(action),
                              &common::ICustomDialogController::Button::actionId) > 0;
}

ErrorParams getErrorParams(const ErrorState& error, Situation situation) {
    switch (error.getErrorType()) {
        case ErrorType::Network: return getNetworkErrorParams(error);
        case ErrorType::Authentication: return getAuthenticationErrorParams(error, situation);
        case ErrorType::Configuration: return getConfigurationErrorParams(error);
        default: return getPlatformErrorParams(error, situation);
    }
}

// The header is always given by key, with its plain text left empty. The message goes out in both
// forms, and the plain one is empty unless the error brought its own words.
Popup popups::error(const ErrorState& error, Situation situation) {
    const ErrorParams params = getErrorParams(error, situation);
    return {.buttons = buttonsFor(params.actions),
            .properties = {{kInfoHeader, ""},
                           {kInfoHeaderKey, params.headerKey},
                           {kInfoMessage, params.message},
                           {kInfoMessageKey, params.messageKey},
                           {kErrorId, std::to_string(error.getErrorId())}}};
}

Popup popups::restoredSession() {
    return notice("Restored Session", "Your session has been restored.", "RESTORED_SESSION_MSG");
}

Popup popups::uncompletedBet() {
    return notice("", "Place initial bet first", "UNCOMPLETED_BET_MSG");
}

Popup popups::playForReal() {
    return {.buttons = buttonsFor({NoThanks, SwitchToReal}),
            .properties = {{kInfoMessageKey, "MSG_ASK_FOR_REAL"}}};
}

// Has neither header nor message: the two buttons are the whole question.
Popup popups::gameMode() {
    return {.buttons = buttonsFor({PlayForReal, PlayForFun}), .verticalButtons = true};
}

}  // namespace slidergame_app
