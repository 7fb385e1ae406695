// What each popup of a slider game says, and which buttons it has.

#pragma once

#include <string>
#include <vector>

#include "common/commands/Controllers.h"
#include "common/protocol/ErrorState.h"
#include "network/thin_client/IGameDataSource.h"

namespace slidergame_app {

enum class EPopupAction {
    Cancel,
    Ok,
    CloseGame,
    Deposit,
    Retry,
    Relogin,
    PlayForReal,
    PlayForFun,
    SwitchToReal,
    NoThanks
};

using Popup = common::ICustomDialogController::OpenData;

std::string getButtonTextKeyByPopupAction(EPopupAction action);
/// Whether the popup has a button for the action.
bool isActionValid(const Popup& popup, EPopupAction action);

struct ErrorParams {
    std::string headerKey;
    std::string messageKey;
    std::vector<EPopupAction> actions;
    /// Shown as it stands, in place of the key's text.
    std::string message;
};

/// What decides an error's buttons, besides the error.
struct Situation {
    /// There is a table to go back to, so an error may be dismissed.
    bool uiEnabled = false;
    thin_client::GameMode gameMode = thin_client::GameMode::RealMoney;
};

ErrorParams getErrorParams(const common::ErrorState& error, Situation situation);

namespace popups {

Popup error(const common::ErrorState& error, Situation situation);
Popup restoredSession();
Popup uncompletedBet();
Popup playForReal();
Popup gameMode();

}  // namespace popups
}  // namespace slidergame_app
