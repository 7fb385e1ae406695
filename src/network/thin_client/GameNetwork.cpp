/*
 * Fills endpoint templates and requests from the data source, and shows answers to the client
 * before the callbacks of the request run. A game message whose answer starts a regulation can be
 * held, then sent again or dropped, and flags remember whether it had already lost an answer. A
 * join that restores a round leaves its callback in a queue until the client reports that the
 * player has been told. Errors go to the client unless the game has registered their ids.
 */
#include "network/thin_client/GameNetwork.h"

#include <utility>

#include "common/text/Utils.h"
#include "contract/Assertion.h"
#include "network/thin_client/PlatformErrorIds.h"

namespace thin_client {

using common::Binding;
using common::ErrorState;

bool GameNetwork::init(const std::string& baseUrl) {
    if (!initialized_) initialized_ = !baseUrl.empty();
    return initialized_;
}

void GameNetwork::disconnect() {
    held_.release();
    // These flags speak of a message from the session that ends here. Left set, they could make a
    // refusal in the next session look like the repeat of an old loss.
    heldAfterLoss_ = resendsAfterLoss_ = droppedAfterLoss_ = false;
    // The next join brings the round back, to a table that is on screen.
    deferredJoinSteps_.clear();
    NetworkLayer::disconnect();
}

// Bindings

void GameNetwork::refreshBindings() {
    clearBindings();
    for (const char* name : binding::kTableNames) addGlobalBinding(name);
    for (const char* name : binding::kBonusNames) addGlobalBinding(name);
}

void GameNetwork::addBinding(const Binding& binding) {
    Binding filled = binding;
    filled.operationType = replaceBindingValues(binding.operationType);
    filled.updateUrl();
    NetworkLayer::addBinding(filled);
}

void GameNetwork::addBinding(const std::string& name, const std::string& host,
                             const std::string& operationType, http_communication::HttpRequestType method) {
    Binding binding;
    binding.key = name;
    binding.host = host;
    binding.operationType = operationType;
    binding.method = method;
    addBinding(binding);
}

void GameNetwork::addGlobalBinding(const std::string& name) {
    const Binding* global = getBinding(name);
    if (!global) return;
    Binding filled = *global;
    filled.url = replaceBindingValues(global->url);
    // The base version is called directly, because the override would run updateUrl over the URL
    // that was just filled.
    NetworkLayer::addBinding(filled);
}

std::string GameNetwork::replaceBindingValues(std::string text) const {
    using common::Utils::replaceStr;
    // Without a data source the placeholders stay in the text. With one, %GAME_MODE% becomes 1 for
    // real money and 2 for play chips, so a change of mode reaches the URLs only when the bindings
    // are refreshed.
    if (!source_) return text;
    replaceStr(text, "%GAME_TYPE_ID%", std::to_string(source_->getGameTypeId()));
    replaceStr(text, "%GAME_MODE%", std::to_string(static_cast<int>(source_->getGameMode())));
    replaceStr(text, "%SKIN_CODE%", source_->getSkinCode());
    return text;
}

// Requests

bool GameNetwork::initConfigRequest(ConfigurationRequest&) {
    return source_ != nullptr;
}

bool GameNetwork::initLoginRequest(LoginRequest& request) const {
    if (!source_ || !providerData_) return false;
    request.setAuthToken(isAnounimousMode() ? source_->getScreenName() : source_->getAuthToken());
    request.setProviderId(source_->getProviderId());
    request.setSkinCode(source_->getSkinCode());
    request.setCountryCode(source_->getCountryCode());
    request.setKeepOpenSession(source_->getKeepOpenSession());
    request.setProviderData(providerData_->getLoginProviderData());
    return true;
}

bool GameNetwork::initJoinRequest(JoinRequest& request) const {
    // A true result from authorise also proves that source_ is set, which the lines below rely on.
    if (!providerData_ || !authorise(request)) return false;
    request.setProvideSummary(false);
    request.setProviderData(providerData_->getJoinProviderData());
    if (source_->getGameMode() == GameMode::PlayChips) {
        common::verify(source_->getPlayChips() > 0);
        request.setPlayChips(source_->getPlayChips());
    }
    return true;
}

bool GameNetwork::initJackpotRequest(JackpotRequest& request) const {
    if (!authorise(request)) return false;
    request.setProviderId(source_->getProviderId());
    request.setCurrency(source_->getCurrencyCode());
    return true;
}

bool GameNetwork::authorise(common::AuthRequest& request) const {
    if (!source_) return false;
    request.setAuthData(source_->getPlayerId(), source_->getPlayerToken());
    return true;
}

// Answers

void GameNetwork::onInternalConfigResponse(ConfigurationResponse& answer) {
    if (accept(answer) && client_) client_->onConfig(answer);
}

void GameNetwork::onInternalLoginResponse(LoginResponse& answer) {
    if (accept(answer) && client_) client_->onLogin(answer);
}

bool GameNetwork::onInternalJoinResponse(JoinResponse& answer) {
    // An earlier join may still wait for a popup that was closed unanswered. Its round is out of date now.
    deferredJoinSteps_.clear();
    // A failed join leaves droppedAfterLoss_ as it was, since it tells nothing about the round of
    // the dropped message.
    if (!accept(answer)) return false;
    droppedAfterLoss_ = false;
    if (client_) client_->onJoin(answer);
    return answer.hasDisconnectionData();
}

bool GameNetwork::onInternalGameResponse(GameResponse& answer, int requestId) {
    stopWaitForResponse();
    const bool isAfterLoss = isAnswerAfterLoss() || std::exchange(resendsAfterLoss_, false);
    // Both results count: a regulation may start without asking for a hold, and the answer is then
    // delivered as usual. Returning true makes requestGame skip its callbacks.
    if (bool hold = false; checkRegulation(answer, hold) && hold) {
        held_.hold(requestId);
        heldAfterLoss_ = isAfterLoss;
        return true;
    }
    // Released before the client is told, because requestGame refuses while a message is held and
    // the client may want to send the next one from onGameMsg.
    held_.release();
    // The error is replaced before the client and the callbacks read it. A repeat that the
    // platform refuses with kSessionBusy arrives as a network error, while kWrongRoundState passes
    // unchanged.
    if (!answer.isValid() && isAfterLoss) tellOfLostAnswer(answer);
    if (answer.isValid()) {
        if (client_) client_->onGameMsg(answer);
    } else {
        if (client_) client_->onGameMsgError(answer);
        onError(answer);
    }
    return false;
}

// A refusal of the repeat says nothing of the first transfer, which the server may have carried out. Only a
// refusal that says a round is open tells how things stand.
void GameNetwork::tellOfLostAnswer(GameResponse& answer) {
    const ErrorState refusal = answer.getError();
    if (refusal.getErrorType() == common::ErrorType::Network ||
        refusal.getErrorId() == platform_error::kWrongRoundState)
        return;
    answer.setError(lostAnswerError());
}

ErrorState GameNetwork::lostAnswerError() {
    return {common::ErrorType::Network, http_communication::kNoStatus, "The answer was lost"};
}

// A message held for a regulation after its first answer was lost stays as uncertain when it goes again, or
// is dropped: only a join can tell how its round stands.
bool GameNetwork::sendSavedRequest() {
    // Set before the resend, so that onInternalGameResponse finds it when the answer comes and
    // treats a refusal as uncertain.
    resendsAfterLoss_ = held_.isHolding() && heldAfterLoss_;
    return held_.resend();
}

void GameNetwork::onRegulationCanceled() {
    // This has to come before the release, after which nothing is held and the loss would go
    // unrecorded.
    if (held_.isHolding() && heldAfterLoss_) droppedAfterLoss_ = true;
    heldAfterLoss_ = false;
    held_.release();
}

void GameNetwork::onInternalLeaveResponse(common::JsonResponse& answer) {
    if (accept(answer) && client_) client_->onLeave(answer);
}

bool GameNetwork::accept(common::JsonResponse& answer) {
    stopWaitForResponse();
    if (!answer.isValid()) onError(answer);
    return answer.isValid();
}

bool GameNetwork::checkRegulation(const GameResponse& answer, bool& hold) {
    return client_ && client_->checkRegulation(answer, hold);
}

void GameNetwork::handleJoinResponse(const JoinResponse& answer) {
    // With a client, the queued join callback waits for onJoinResponseHandled. Without one nobody
    // would make that call, so the queue is pumped at once.
    if (answer.hasDisconnectionData() && client_) {
        client_->handleRestoredSession();
    } else {
        onJoinResponseHandled();
    }
}

// Errors

bool GameNetwork::unhandledError(const ErrorState& error) {
    // The mark set by onError keeps the client from getting the same error twice. A false result
    // means that the error is neither handled nor registered.
    if (error.getHandled()) return true;
    if (!isErrorRegistered(error.getErrorId())) return false;
    handleError(error);
    return true;
}

void GameNetwork::onNetworkStatus(const http_communication::NetworkConnectionStatusNotification& status) {
    if (isActive() && !status.connected) onConnectionError();
}

bool GameNetwork::isNeedHandleError(const ErrorState& error) const {
    // With 17 and 38 registered, 17 still goes to the client, 38 is left to the callback of the
    // request, and an unregistered 5 goes to the client.
    return error.getErrorId() == platform_error::kInsufficientBalance ||
           !isErrorRegistered(error.getErrorId());
}

void GameNetwork::onError(common::JsonResponse& answer) {
    ErrorState error = answer.getError();
    if (!isNeedHandleError(error)) return;
    handleError(error);
    // The mark is made on a copy and must be written back, because the callbacks take their error
    // from the answer.
    error.setHandled(true);
    answer.setError(error);
}

void GameNetwork::onConnectionError() {
    handleConnectionError({common::ErrorType::Network, http_communication::kNoStatus, "Connection failed"});
}

void GameNetwork::handleError(const ErrorState& error) {
    if (client_) client_->handleError(error);
}

void GameNetwork::handleConnectionError(const ErrorState& error) {
    if (client_) client_->handleConnectionError(error);
}

}  // namespace thin_client
