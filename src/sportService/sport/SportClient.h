#pragma once

#include "sportService/client/ISportDataClient.h"
#include "sportService/client/ISportProvider.h"
#include "sportService/pods/OutboundPods.h"
#include "sportService/sport/SportImpl.h"

namespace sport_service {

/// An app's line to the host. It hands what the host says to the app's data client and sends what the app
/// reports. It remembers the command being carried out, so that a repeated command is ignored and each is
/// answered once.
///
///     client_ = std::make_unique<SportClient>(&model, core, gameTypeId);
///     model.setSportProvider(client_.get());
///     client_->run();
class SportClient : public SportImpl, public ISportProvider {
public:
    /// The data client is not owned. The lobby's game type is kNoGameType.
    SportClient(ISportDataClient* dataClient, core::ICore* core, int gameTypeId);
    /// Takes the tracker with it.
    ~SportClient() override;

    /// Listens, takes over the tracker and sends the reset notice that asks for an init.
    bool run();
    /// Pauses, and drops every later report.
    void stop();
    /// Stops listening and reports "Reset".
    void pause();
    /// As `run`, after a pause.
    void resume();

    void onSportMessage(const FromSportMessage& message) override;
    /// Makes the command pending and calls the data client. False when it is pending already.
    bool processSportCommand(int gameTypeId, SportCommand command);

    void sendBalance(std::int64_t balance) override;
    void requestHostAction(HostActionType action, GameStateType state = GameStateType::None) override;
    void requestOpenUrl(const std::string& url) override;
    void onLoaded() override;
    bool onInitialized() override;
    void onLoggedOut() override;
    void onReset() override;
    void onStartRound() override;
    void onEndRound() override;
    void onCloseGame(CloseGameReason reason) override;
    void onError(SportErrorType code, const std::string& description) override;
    bool onInitError(SportErrorType code, const std::string& description, int gameTypeId) override;
    bool onInitError(common::ErrorType type, const common::ErrorState& error) override;
    bool onLogoutError(common::ErrorType type, const common::ErrorState& error) override;
    bool onSessionExpired(common::ErrorType type, const common::ErrorState& error) override;

    void sendReset();
    void sendState(GameStateType state);
    void setState(GameStateType state) { state_ = state; }
    /// kNoGameType stands for the client's own, and only an error of its own carries its state.
    void sendError(const SportError& error, int gameTypeId = kNoGameType);

private:
    struct Order {
        SportCommand command = SportCommand::None;
        int gameTypeId = kNoGameType;
    };

    Order reconsider(Order order, const HostLogin& login) const;
    bool isAtTable() const;
    bool answer(SportCommand command, GameStateType state);
    bool refuse(SportCommand command, const SportError& error, int gameTypeId = kNoGameType);
    void sendAction(HostActionType type, TextMap arguments, GameStateType state);
    template <class Message>
    std::unique_ptr<Message> compose(GameStateType state) const;

    GameStateType state_ = GameStateType::None;
    HostLogin lastLogin_;
    SportCommand pending_ = SportCommand::None;
    /// The last init was answered with an error, and no command has come since: a retry of the player's
    /// that brings the game up still owes the host its "Initialized".
    bool owesInit_ = false;
    ISportDataClient* dataClient_;
    const int gameTypeId_;
};

}  // namespace sport_service
