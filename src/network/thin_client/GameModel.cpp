/*
 * Reacts to what the server, the regulation service and the player's dialogs report. Answers
 * update the login or the balance, and errors become dialogs by way of the text keys. Regulation
 * events go to the network first, to settle the game message it holds, and then on to the app or
 * to an error dialog. The configuration belongs to the app and is shared with the network, so a
 * change of mode made here is seen by both.
 */
#include "network/thin_client/GameModel.h"

#include "contract/DialogNames.h"
#include "network/thin_client/ErrorTextKeys.h"
#include "network/thin_client/GameApp.h"
#include "network/thin_client/GameNetwork.h"
#include "network/thin_client/PlatformErrorIds.h"

namespace thin_client {

using namespace ui_factory_app;
using common::AppRegulationStatus;
using common::ErrorState;
using common::StringMap;

// The core is dereferenced here and so must be set; the network may be null and is checked before
// each use.
GameModel::GameModel(GameApp& app)
    : app_(app),
      config_(app.getGameConfig()),
      network_(app.getGameNetwork()),
      balance_(*app.getCore()),
      dialogs_(*app.getCore()) {
    regulationReceiver_.registerReceiver(app.getCore());
    // The callbacks point to virtual methods, so a game's override is the one that runs.
    regulationReceiver_.setRegulationStatusCallback(std::bind_front(&GameModel::onRegulationStatus, this));
    regulationReceiver_.setCloseCallback(std::bind_front(&GameModel::onRegulationCloseApp, this));
    regulationReceiver_.setErrorCallback(std::bind_front(&GameModel::onRegulationError, this));
}

// Answers

void GameModel::onLogin(const LoginResponse& answer) {
    config_.setLoginData(answer.getLoginData());
}

void GameModel::onGameMsgError(const GameResponse& answer) {
    const ErrorState& error = answer.getError();
    // A refusal for lack of funds can bring the balance that caused it, which corrects the one
    // shown. Other errors leave the balance as it is.
    if (error.getErrorType() == common::ErrorType::Platform &&
        platform_error::isLackOfFunds(error.getErrorId())) {
        takeBalance(answer);
    }
}

void GameModel::handleError(const ErrorState& error) {
    // Comes before the text lookup, which would give this error a plain message without the offer
    // of a deposit.
    if (error.getErrorId() == platform_error::kInsufficientBalance) return openInsufficientBalanceDialog();
    if (const std::string key = getErrorTextKey(error); !key.empty()) openErrorDialog(key);
}

// Regulation

bool GameModel::checkRegulation(const GameResponse& answer, bool& hold) {
    auto* regulation = common::getController<common::IRegulationFeatureController>(app_.getCore());
    // Without a regulation service, `hold` is left as the caller set it.
    if (!regulation) return false;
    const common::RegulationAppData game{.gameTypeId = config_.getGameTypeId(),
                                         .playerId = config_.getPlayerId(),
                                         .playerToken = config_.getPlayerToken(),
                                         .skinCode = config_.getSkinCode(),
                                         .descriptor = app_.getCore()->getDescriptor()};
    return regulation->checkRegulation(game, answer, hold);
}

bool GameModel::onRegulationStatus(AppRegulationStatus status) {
    if (network_) {
        switch (status) {
            case AppRegulationStatus::Started: network_->onRegulationStart(); break;
            case AppRegulationStatus::Completed: network_->onRegulationCompleted(); break;
            case AppRegulationStatus::Aborted: network_->onRegulationCanceled(); break;
        }
    }
    app_.onRegulationStatus(status);
    return true;
}

bool GameModel::onRegulationCloseApp() {
    // Dropped first because close() does nothing while a dialog is open; the held message goes in
    // either case.
    cancelHeldRequest();
    app_.close(CloseReason::Plain);
    return true;
}

bool GameModel::onRegulationError(const ErrorState& error) {
    cancelHeldRequest();
    handleError(error);
    return true;
}

void GameModel::cancelHeldRequest() {
    if (network_) network_->onRegulationCanceled();
}

// Game mode

GameMode GameModel::getGameMode() const {
    return config_.getGameMode();
}

void GameModel::setGameMode(GameMode mode) {
    if (mode == getGameMode()) return;
    // The configuration is the network's data source, so it must have the new mode before the
    // bindings are refreshed.
    config_.setGameMode(mode);
    // Publishes nothing by itself: the new mode goes out with the next balance that is published.
    balance_.setGameMode(mode);
    if (network_) network_->refreshBindings();
}

void GameModel::openDepositPage() {
    app_.openDepositPage();
}

// Dialogs

void GameModel::openSystemDialog(core::DialogType placement, const std::string& dialogType,
                                 StringMap properties, SystemDialogs::OnResult onResult) {
    dialogs_.open(placement, dialogType, std::move(properties), std::move(onResult));
}

void GameModel::closeOwnDialog() {
    // Closes only the information dialog; a deposit or game mode dialog is not named here.
    dialogs_.close(dialog_type::kInformation);
}

void GameModel::openErrorDialog(const std::string& textKey, SystemDialogs::OnResult onClose,
                                const std::string& debugText) {
    StringMap properties = {{dialog_key::kInfoHeaderKey, "ERROR"}, {dialog_key::kDebugInfo, debugText}};
    // The game's own text wins; otherwise the dialog gets the key to look up. The two-part key of
    // a platform error is passed whole to either.
    if (const std::string text = getText(textKey); !text.empty()) {
        properties.setValue(dialog_key::kInfoMessage, text);
    } else {
        properties.setValue(dialog_key::kInfoMessageKey, textKey);
    }
    openSystemDialog(core::DialogType::Local, dialog_type::kInformation, std::move(properties),
                     std::move(onClose));
}

void GameModel::openErrorDialogAndCloseGame(const std::string& textKey) {
    openErrorDialog(textKey, thenClose(), "ThinClient error: openErrorDialogAndCloseGame");
}

void GameModel::openInsufficientBalanceDialog() {
    // Play chips get a plain message, because the deposit dialog is for real money.
    if (getGameMode() == GameMode::PlayChips) return openErrorDialog(kInsufficientFundsErrorKey);

    StringMap properties;
    if (const std::string text = getText(kInsufficientFundsErrorKey); !text.empty()) {
        properties.setValue(dialog_key::kInfoMessage, text);
    }
    openSystemDialog(core::DialogType::Local, dialog_type::kDeposit, std::move(properties),
                     [this](const StringMap& result) {
                         if (result.getValue(dialog_key::kButton) == dialog_button::kDeposit)
                             openDepositPage();
                     });
}

void GameModel::close(CloseReason reason) {
    if (dialogs_.isOpen()) return;
    // Nothing sets this back, so a model that has begun to close stays that way.
    closing_ = true;
    if (reason != CloseReason::Plain) {
        openErrorDialog(kGameErrorKey, thenClose(), "ThinClient error: CloseReason::FatalError");
    }
}

SystemDialogs::OnResult GameModel::thenClose() {
    // Passes Plain, which opens no further dialog. A fatal close thus takes two passes: the first
    // shows the error, and the dialog's result starts the second, which ends there.
    return [this](const StringMap&) { close(CloseReason::Plain); };
}

}  // namespace thin_client
