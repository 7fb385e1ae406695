#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/commands/Receivers.h"
#include "network/thin_client/BalanceManager.h"
#include "network/thin_client/IGameNetworkClient.h"
#include "network/thin_client/SystemDialogs.h"

namespace thin_client {

class GameApp;
class GameAppConfig;
class GameNetwork;

enum class CloseReason { Plain = 0, FatalError = 1 };

/// A game's own texts, which take the place of the dialog service's.
class ITextProvider {
public:
    virtual ~ITextProvider() = default;
    /// Empty when it has none for the key.
    virtual std::string getText(const std::string& key) const = 0;
};

/// What every game does with the server's answers: it keeps the login and the balance, shows errors, and
/// lets the regulation service have its say in each game answer.
class GameModel : public IGameNetworkClient {
public:
    /// The app has its core and its network by now, and outlives the model.
    explicit GameModel(GameApp& app);
    virtual ~GameModel() = default;

    void onConfig(const ConfigurationResponse&) override {}
    void onLogin(const LoginResponse& answer) override;
    void onJoin(const JoinResponse& answer) override { takeBalance(answer); }
    void onGameMsg(const GameResponse& answer) override { takeBalance(answer); }
    void onGameMsgError(const GameResponse& answer) override;
    void onLeave(const common::JsonResponse&) override {}
    void handleError(const common::ErrorState& error) override;
    void handleConnectionError(const common::ErrorState&) override {}
    bool checkRegulation(const GameResponse& answer, bool& hold) override;
    bool handleRestoredSession() override { return false; }

    // How a regulation goes on. Unless it is completed, the held game message is dropped.
    virtual bool onRegulationStatus(common::AppRegulationStatus status);
    virtual bool onRegulationCloseApp();
    virtual bool onRegulationError(const common::ErrorState& error);

    GameMode getGameMode() const;
    /// Also turns the network to that mode's endpoints.
    void setGameMode(GameMode mode);
    void updateBalance(std::int64_t amount) { balance_.setActualBalance(amount); }
    /// An answer without a balance leaves the last one.
    void takeBalance(const common::GameApiResponse& answer) {
        if (answer.hasBalance()) updateBalance(answer.getBalance());
    }
    BalanceManager& getBalanceManager() { return balance_; }
    void openDepositPage();

    /// Not owned.
    void setTextProvider(const ITextProvider* provider) { textProvider_ = provider; }
    std::string getText(const std::string& key) const {
        return textProvider_ ? textProvider_->getText(key) : "";
    }

    /// Runs the step once no other dialog is in the way.
    void requestDialog(std::function<void()> step) { dialogs_.whenAllowed(std::move(step)); }
    void openSystemDialog(core::DialogType placement, const std::string& dialogType,
                          common::StringMap properties, SystemDialogs::OnResult onResult);
    void closeOwnDialog();
    void openErrorDialog(const std::string& textKey, SystemDialogs::OnResult onClose = {},
                         const std::string& debugText = "");
    void openErrorDialogAndCloseGame(const std::string& textKey);
    void openInsufficientBalanceDialog();

    /// A fatal error is shown first. Ignored while a dialog of this model is open.
    void close(CloseReason reason);
    bool isClosing() const { return closing_; }

protected:
    GameApp& app() const { return app_; }
    /// Null when the app's network is of another kind.
    GameNetwork* network() const { return network_; }

private:
    void cancelHeldRequest();
    SystemDialogs::OnResult thenClose();

    GameApp& app_;
    GameAppConfig& config_;
    GameNetwork* network_;
    BalanceManager balance_;
    SystemDialogs dialogs_;
    common::AppRegulationCommandReceiver regulationReceiver_;
    bool closing_ = false;
    const ITextProvider* textProvider_ = nullptr;
};

}  // namespace thin_client
