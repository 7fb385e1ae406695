#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/model/PlayerSession.h"
#include "common/queues/CallbackQueue.h"
#include "network/NetworkLayer.h"
#include "network/RequestHolder.h"
#include "network/thin_client/BindingNames.h"
#include "network/thin_client/IGameDataSource.h"
#include "network/thin_client/IGameNetworkClient.h"
#include "network/thin_client/ProviderData.h"

namespace thin_client {

/// A game's conversation with its server. It fills each request from the player's context, allows one
/// game message at a time, shows every answer to the game's model first, and keeps a message back for as
/// long as a regulation has a say in it.
class GameNetwork : public common::NetworkLayer {
public:
    template <class T>
    using OnResponse = std::function<void(const T&)>;
    using OnError = std::function<void(const common::ErrorState&)>;

    // None of the three is owned.
    void setGameDataSource(const IGameDataSource* source) { source_ = source; }
    void setGameProviderData(const IProviderData* data) { providerData_ = data; }
    void setGameNetworkClient(IGameNetworkClient* client) { client_ = client; }

    using NetworkLayer::init;
    /// Returns whether the network is initialized, which it is from the first URL that is not empty.
    virtual bool init(const std::string& baseUrl);
    bool getInitialized() const { return initialized_; }
    void setInitialized(bool initialized) { initialized_ = initialized; }
    void disconnect() override;

    /// Copies the game's endpoints from the global bindings, with the game's type, mode and skin filled in.
    virtual void refreshBindings();
    void addBinding(const common::Binding& binding) override;
    void addBinding(const std::string& name, const std::string& host, const std::string& operationType,
                    http_communication::HttpRequestType method);

    bool isAnounimousMode() const { return !source_ || source_->getAnounimousMode(); }
    /// Whether the binding exists and no answer is awaited from it.
    bool isRequestAvailable(const std::string& name) const {
        return getBinding(name) && name != awaitedBinding_;
    }

    // Each request returns whether it was sent; when it was not, neither callback is called. An answer is
    // read as a T and goes to `onResponse`, unless it is not valid and there is an `onError`.

    template <class T = ConfigurationResponse>
    bool requestConfig(std::vector<std::string> keys, OnResponse<T> onResponse, OnError onError);
    template <class T = LoginResponse>
    bool requestLogin(OnResponse<T> onResponse, OnError onError);
    /// An answer that restores a round reaches `onResponse` only at `onJoinResponseHandled`, and never once
    /// the network has been disconnected.
    template <class T = JoinResponse>
    bool requestJoin(OnResponse<T> onResponse, OnError onError);
    /// Refused while the answer to the last game message is awaited, while one is held, and once the host has
    /// ended the session of the player who logged in.
    template <class T = GameResponse>
    bool requestGame(GameRequest& message, OnResponse<T> onResponse, OnError onError);
    template <class T = common::JsonResponse>
    bool requestLeave(OnResponse<T> onResponse = {}, OnError onError = {});

    /// The player has been told of the restored round.
    void onJoinResponseHandled() { deferredJoinSteps_.pump(); }

    /// From the answer that starts a regulation until the message is dropped, or sent again and answered.
    bool isHoldingRequest() const { return held_.isHolding(); }
    /// The id of the game message sent last; kNoRequest before the first.
    int lastGameMessage() const { return lastGameMessage_; }
    bool onRegulationStart() { return true; }
    /// Sends the held game message again.
    bool onRegulationCompleted() { return sendSavedRequest(); }
    /// Drops the held game message.
    void onRegulationCanceled();
    /// A game message dropped since the last join had gone out before, and lost its answer: the server may
    /// have carried it out.
    bool hasDroppedAMessageThatMayHaveArrived() const { return droppedAfterLoss_; }
    /// The network error of a game message whose answer was lost.
    static common::ErrorState lostAnswerError();

    /// The game deals with these errors itself, so the client is not asked to. Insufficient balance is
    /// always the client's.
    void registerToHandleErrors(std::set<int> errorIds) { registeredErrors_ = std::move(errorIds); }
    bool isErrorRegistered(int errorId) const { return registeredErrors_.contains(errorId); }
    /// Hands a registered error to the client after all. Returns whether the client has had the error.
    bool unhandledError(const common::ErrorState& error);

    void onNetworkStatus(const http_communication::NetworkConnectionStatusNotification& status) override;

protected:
    const IGameDataSource* dataSource() const { return source_; }
    void addGlobalBinding(const std::string& name);

    // Each is false, and leaves the request alone, while the player's context is missing.
    virtual bool initConfigRequest(ConfigurationRequest& request);
    bool initLoginRequest(LoginRequest& request) const;
    bool initJoinRequest(JoinRequest& request) const;
    bool initGameRequest(GameRequest& request) const { return authorise(request); }
    bool initLeaveRequest(LeaveRequest& request) const { return authorise(request); }
    bool initJackpotRequest(JackpotRequest& request) const;

    virtual void startWaitForResponse(const std::string& bindingName) { awaitedBinding_ = bindingName; }
    virtual void stopWaitForResponse() { awaitedBinding_.clear(); }

    // Each ends the wait and shows the answer, or its error, to the client.
    void onInternalConfigResponse(ConfigurationResponse& answer);
    void onInternalLoginResponse(LoginResponse& answer);
    /// Returns whether the answer restores a round.
    bool onInternalJoinResponse(JoinResponse& answer);
    /// A join has brought back an open round. The game takes the answer only once the player has been told,
    /// but may show what is at stake meanwhile.
    virtual void onRoundRestored(const JoinResponse& /*answer*/) {}
    /// Returns whether the request is held for a regulation instead.
    bool onInternalGameResponse(GameResponse& answer, int requestId);
    /// Turns the refusal of a message sent again, after its first answer was lost, into that loss.
    static void tellOfLostAnswer(GameResponse& answer);
    void onInternalLeaveResponse(common::JsonResponse& answer);
    void onInternalJackpotCheck(GameResponse& answer) { accept(answer); }
    void onInternalBonusJoinResponse(JoinResponse& answer) { accept(answer); }
    void onInternalBonusGameResponse(GameResponse& answer) { accept(answer); }

private:
    template <class T>
    static void dispatch(const T& answer, const OnResponse<T>& onResponse, const OnError& onError);

    std::string replaceBindingValues(std::string text) const;
    bool authorise(common::AuthRequest& request) const;
    bool accept(common::JsonResponse& answer);
    bool checkRegulation(const GameResponse& answer, bool& hold);
    bool sendSavedRequest();
    /// The host may have said so on its own thread, before its message has come to this one.
    bool hasPlayerLeft() const { return loggedInFor_ != common::PlayerSession::current(); }
    void handleJoinResponse(const JoinResponse& answer);

    bool isNeedHandleError(const common::ErrorState& error) const;
    void onError(common::JsonResponse& answer);
    void onConnectionError();
    void handleError(const common::ErrorState& error);
    void handleConnectionError(const common::ErrorState& error);

    bool initialized_ = false;
    const IGameDataSource* source_ = nullptr;
    const IProviderData* providerData_ = nullptr;
    IGameNetworkClient* client_ = nullptr;
    std::string awaitedBinding_;
    std::set<int> registeredErrors_;
    common::RequestHolder held_{*this};
    /// The held message had gone out before, and its answer was lost; then, that it is being sent again.
    bool heldAfterLoss_ = false;
    bool resendsAfterLoss_ = false;
    bool droppedAfterLoss_ = false;
    common::PlayerSession::Number loggedInFor_ = 0;
    int lastGameMessage_ = kNoRequest;
    common::CallbackQueue deferredJoinSteps_;
};

template <class T>
bool GameNetwork::requestConfig(std::vector<std::string> keys, OnResponse<T> onResponse, OnError onError) {
    ConfigurationRequest message(std::move(keys));
    if (!isRequestAvailable(binding::kConfiguration) || !initConfigRequest(message)) return false;
    return request<T>(binding::kConfiguration, message, [=, this](T& answer) {
        onInternalConfigResponse(answer);
        dispatch(answer, onResponse, onError);
    });
}

template <class T>
bool GameNetwork::requestLogin(OnResponse<T> onResponse, OnError onError) {
    LoginRequest message;
    if (!isRequestAvailable(binding::kLogin) || !initLoginRequest(message)) return false;
    loggedInFor_ = common::PlayerSession::current();
    return request<T>(binding::kLogin, message, [=, this](T& answer) {
        onInternalLoginResponse(answer);
        dispatch(answer, onResponse, onError);
    });
}

template <class T>
bool GameNetwork::requestJoin(OnResponse<T> onResponse, OnError onError) {
    const char* name = isAnounimousMode() ? binding::kJoinAnonym : binding::kJoin;
    JoinRequest message;
    if (!isRequestAvailable(name) || !initJoinRequest(message)) return false;
    return request<T>(name, message, [=, this](T& answer) {
        const bool restoresRound = onInternalJoinResponse(answer);
        if (!restoresRound || !onResponse) return dispatch(answer, onResponse, onError);
        deferredJoinSteps_.push_back([onResponse, answer] { onResponse(answer); });
        onRoundRestored(answer);
        handleJoinResponse(answer);
    });
}

template <class T>
bool GameNetwork::requestGame(GameRequest& message, OnResponse<T> onResponse, OnError onError) {
    const char* name = isAnounimousMode() ? binding::kMessageAnonym : binding::kMessage;
    if (isHoldingRequest() || hasPlayerLeft() || !isRequestAvailable(name) || !initGameRequest(message))
        return false;
    message.setPlayerSession(loggedInFor_);
    lastGameMessage_ = request<T>(name, message, [=, this](T& answer) {
        const bool held = onInternalGameResponse(answer, answeredRequestId());
        if (!held) dispatch(answer, onResponse, onError);
    });
    const bool sent = lastGameMessage_ != kNoRequest;
    if (sent) startWaitForResponse(name);
    return sent;
}

template <class T>
bool GameNetwork::requestLeave(OnResponse<T> onResponse, OnError onError) {
    LeaveRequest message;
    if (!isRequestAvailable(binding::kLeave) || !initLeaveRequest(message)) return false;
    return request<T>(binding::kLeave, message, [=, this](T& answer) {
        onInternalLeaveResponse(answer);
        dispatch(answer, onResponse, onError);
    });
}

template <class T>
void GameNetwork::dispatch(const T& answer, const OnResponse<T>& onResponse, const OnError& onError) {
    if (onError && !answer.isValid()) return onError(answer.getError());
    if (onResponse) onResponse(answer);
}

}  // namespace thin_client
