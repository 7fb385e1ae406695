/*
 * Runs one app's exchange of commands and answers with the host. A host message enters through
 * onSportMessage, which passes its data to the data client and its command to processSportCommand,
 * where a command being carried out is kept in pending_. The app's answers come back through
 * answer and refuse, which send only if they fit pending_, and then clear it. Each message is
 * built by compose and leaves through sendSportMessage, so it needs a live core. After stop the
 * core is forgotten, and run returns false.
 */
#include "sportService/sport/SportClient.h"

#include "contract/Assertion.h"
#include "sportService/client/Tracker.h"
#include "sportService/sport/FromSportMessage.h"
#include "sportService/sport/ToSportMessage.h"

namespace sport_service {

SportClient::SportClient(ISportDataClient* dataClient, core::ICore* core, int gameTypeId)
    : dataClient_(dataClient), gameTypeId_(gameTypeId) {
    setCore(core);
}

SportClient::~SportClient() {
    Tracker::DestroyInstance();
}

bool SportClient::run() {
    if (!getCore()) return false;
    resume();
    return true;
}

void SportClient::stop() {
    // The pause comes first because its "Reset" report still needs the core, which uninit forgets.
    pause();
    uninit();
    Tracker::GetInstance()->uninit();
}

void SportClient::pause() {
    removeMessageListener();
    owesInit_ = false;
    setState(GameStateType::Reset);
    sendState(state_);
}

void SportClient::resume() {
    Tracker::GetInstance()->init(getCore(), gameTypeId_);
    // Listening begins before the notice goes out, so that a host which replies at once is heard.
    addMessageListener();
    sendReset();
}

void SportClient::onSportMessage(const FromSportMessage& message) {
    if (!common::verify(dataClient_)) return;
    const KivraGameState& gameState = message.getGameState();
    Order order;
    // Without a game state the order stays at None, which starts nothing unless reconsider turns
    // it into an init.
    if (gameState.isPresent()) order = {gameState.getGameState(), gameState.getGameTypeId()};

    if (message.getInfo().isPresent()) dataClient_->onAppInfo(message.getInfo());
    if (const HostLogin& login = message.getLoginInfo(); login.isPresent()) {
        // This has to run before lastLogin_ is overwritten, since it compares the new login with
        // the old one.
        order = reconsider(order, login);
        // The init being carried out is for the last login: another player's is no repeat of it.
        const bool isAnotherPlayers = !(login == lastLogin_);
        if (order.command == SportCommand::Init && pending_ == SportCommand::Init && isAnotherPlayers) {
            pending_ = SportCommand::None;
        }
        lastLogin_ = login;
        dataClient_->onLoginInfo(login);
    }
    if (message.getScore().isPresent()) dataClient_->onScoreBoardInfo(message.getScore());
    if (gameState.isPresent()) {
        dataClient_->onHintInfo(gameState.getHintPosition());
        dataClient_->onGameVisible(gameState.getVisible());
    }
    // The command goes last, so that an init finds the login and the other data already delivered.
    processSportCommand(order.gameTypeId, order.command);
}

// An init for another game leaves a game at its table alone, while a new token makes it start again.
SportClient::Order SportClient::reconsider(Order order, const HostLogin& login) const {
    // The lobby is tied to no game, so its orders pass unchanged.
    if (gameTypeId_ == kNoGameType) return order;
    const bool forAnotherGame = order.command == SportCommand::Init && order.gameTypeId != gameTypeId_;
    // The empty order returned here has the command None. With a different login the init goes
    // through, even in the middle of a game.
    if (forAnotherGame && login == lastLogin_ && isAtTable()) return {};

    const std::string& oldToken = lastLogin_.getSSO();
    // Both tokens must be non-empty, so the first login starts nothing by itself. For a client of
    // game 7, a message without a command whose token goes from "a" to "b" becomes {Init, 7}.
    const bool newToken = !oldToken.empty() && !login.getSSO().empty() && oldToken != login.getSSO();
    if (order.command == SportCommand::None && newToken) return {SportCommand::Init, gameTypeId_};
    return order;
}

bool SportClient::isAtTable() const {
    return state_ != GameStateType::None && state_ != GameStateType::Reset && state_ != GameStateType::Logout;
}

bool SportClient::processSportCommand(int gameTypeId, SportCommand command) {
    // None needs no case of its own: it equals pending_ when nothing is pending, and otherwise
    // reaches the default below, which leaves the pending command in place.
    if (command == pending_ || !dataClient_) return false;
    const auto carryOut = [&](auto handler) {
        // Set before the handler runs, because the data client may answer from inside the call and
        // answer checks pending_. Set afterwards, that reply would go unsent and the command would
        // stay pending.
        pending_ = command;
        owesInit_ = false;
        (dataClient_->*handler)(gameTypeId);
        return true;
    };
    switch (command) {
        case SportCommand::Reset: return carryOut(&ISportDataClient::onCommandReset);
        case SportCommand::Init: return carryOut(&ISportDataClient::onCommandInit);
        case SportCommand::Logout: return carryOut(&ISportDataClient::onCommandLogout);
        default: return false;
    }
}

void SportClient::sendBalance(std::int64_t balance) {
    auto message = compose<ToSportMessage>(GameStateType::None);
    message->setBalance(balance);
    sendSportMessage(std::move(message));
}

void SportClient::requestHostAction(HostActionType action, GameStateType state) {
    sendAction(action, {}, state);
}

void SportClient::requestOpenUrl(const std::string& url) {
    sendAction(HostActionType::OpenUrl, {{"URL", url}}, GameStateType::None);
}

void SportClient::onLoaded() {
    setState(GameStateType::Loaded);
    // Sent directly and not through answer, so it goes out whatever is pending and leaves the
    // pending command open.
    sendState(state_);
}

bool SportClient::onInitialized() {
    return answer(SportCommand::Init, GameStateType::Initialized);
}

void SportClient::onLoggedOut() {
    answer(SportCommand::Logout, GameStateType::Logout);
}

void SportClient::onReset() {
    answer(SportCommand::Reset, GameStateType::Reset);
}

void SportClient::onStartRound() {
    // None fits only while no command is pending. A round that starts during an init therefore
    // changes state_ but is not reported.
    answer(SportCommand::None, GameStateType::StartRound);
}

void SportClient::onEndRound() {
    answer(SportCommand::None, GameStateType::EndRound);
}

void SportClient::onCloseGame(CloseGameReason reason) {
    // This request carries no state, while the one for a closed app below carries Reset.
    if (reason == CloseGameReason::GameAction) requestHostAction(HostActionType::HideGame);
    if (reason != CloseGameReason::AppClosed) return;
    // A closed game will never answer its init, and the next one must not be taken for a repeat of that.
    pending_ = SportCommand::None;
    requestHostAction(HostActionType::HideGame, GameStateType::Reset);
}

void SportClient::onError(SportErrorType code, const std::string& description) {
    sendError({code, description});
}

bool SportClient::onInitError(SportErrorType code, const std::string& description, int gameTypeId) {
    return refuse(SportCommand::Init, {code, description}, gameTypeId);
}

bool SportClient::onInitError(common::ErrorType, const common::ErrorState& error) {
    return refuse(SportCommand::Init, {SportErrorType::InitError, error.getErrorDesc()});
}

bool SportClient::onLogoutError(common::ErrorType, const common::ErrorState& error) {
    return refuse(SportCommand::Logout, {SportErrorType::LogoutError, error.getErrorDesc()});
}

bool SportClient::onSessionExpired(common::ErrorType, const common::ErrorState& error) {
    // The state is set before the refusal, so that the error already carries Logout.
    setState(GameStateType::Logout);
    // Passing pending_ itself makes the check in refuse succeed, so the error is sent even when no
    // command is pending.
    return refuse(pending_, {SportErrorType::InitError, error.getErrorDesc()});
}

void SportClient::sendReset() {
    pending_ = SportCommand::None;
    owesInit_ = false;
    setState(GameStateType::Reset);
    sendSportMessage(compose<ResetMessage>(state_));
}

void SportClient::sendState(GameStateType state) {
    sendSportMessage(compose<ToSportMessage>(state));
}

void SportClient::sendError(const SportError& error, int gameTypeId) {
    const bool own = gameTypeId == kNoGameType || gameTypeId == gameTypeId_;
    // In a client for game 7, an error for game 9 goes out with game type 9 and no state, since
    // state_ describes game 7 only.
    auto message = compose<ErrorMessage>(own ? state_ : GameStateType::None);
    if (!own) message->setGameTypeId(gameTypeId);
    message->setError(error);
    sendSportMessage(std::move(message));
}

// The state is entered in any case, but reported only when `command` is the pending one.
bool SportClient::answer(SportCommand command, GameStateType state) {
    setState(state);
    // After a refused init pending_ is None and owesInit_ is true, so a later onInitialized is
    // still reported. That clears owesInit_, and a second onInitialized returns false.
    const bool isOwed = command == SportCommand::Init && pending_ == SportCommand::None && owesInit_;
    if (pending_ != command && !isOwed) return false;
    owesInit_ = false;
    pending_ = SportCommand::None;
    sendState(state);
    return true;
}

bool SportClient::refuse(SportCommand command, const SportError& error, int gameTypeId) {
    // A late error, for a command already answered or replaced by another, is dropped here.
    if (pending_ != command) return false;
    pending_ = SportCommand::None;
    // An init that another game's round has refused is no start of this one.
    owesInit_ = command == SportCommand::Init && (gameTypeId == kNoGameType || gameTypeId == gameTypeId_);
    sendError(error, gameTypeId);
    return true;
}

void SportClient::sendAction(HostActionType type, TextMap arguments, GameStateType state) {
    ActionParams params;
    params.setData(std::move(arguments));
    HostAction action;
    action.setAction(type);
    action.setParams(std::move(params));

    auto message = compose<ToSportMessage>(state);
    message->getRequestHostAction().add(std::move(action));
    sendSportMessage(std::move(message));
}

template <class Message>
std::unique_ptr<Message> SportClient::compose(GameStateType state) const {
    auto message = std::make_unique<Message>();
    message->setGameTypeId(gameTypeId_);
    message->setState(state);
    return message;
}

}  // namespace sport_service
