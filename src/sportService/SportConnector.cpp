#include "sportService/SportConnector.h"

#include "common/model/PlayerSession.h"
#include "common/url/UrlsManager.h"
#include "contract/ICore.h"
#include "contract/WebViewMessages.h"
#include "engine/app/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/web/Browser.h"
#include "sportService/JavaBridge.h"
#include "sportService/Validation.h"
#include "sportService/sport/ToSportMessage.h"

namespace sport_service {
namespace {

constexpr char kEndedDescription[] = "The games have ended: stop and start the library";

void sendResponse(const std::string& msgId, SportError verdict) {
    ToSportMessage response;
    response.setMsgId(msgId);
    response.setError(std::move(verdict));
    SportConnector::messageToSport(response);
}

}  // namespace

SportConnector* SportConnector::GetInstance() {
    static auto* const instance = new SportConnector;
    return instance;
}

SportError SportConnector::judge(FromSportMessage& message, const std::string& text) {
    if (!message.deserialize(text)) return {SportErrorType::ParseFailed, "Json parse failed"};
    SportError verdict = validate(message);
    // Once the engine has ended, as the back key ends it, no frame will ever carry the message out.
    if (verdict.getCode() == SportErrorType::Ok && kivra::director().hasEnded()) {
        return {SportErrorType::InitError, kEndedDescription};
    }
    return verdict;
}

bool SportConnector::init(core::ICore* core) {
    if (!core) return false;
    // A new framework is a new start: its first reset goes to the host, and nobody is logged in yet.
    resetSeen_ = loggedOut_ = false;
    lastGameState_ = KivraGameState{};
    lastLogin_ = HostLogin{};
    lastAppInfo_ = AppInfo{};
    core_ = core->weak();
    sessionData_.init(core);
    urls_ = common::createUrlsManager();
    if (!urls_->init(core)) urls_.reset();
    outbound_ = core->subscribe(this, &SportConnector::route);
    return true;
}

void SportConnector::messageFromSport(const std::string& text) {
    auto message = std::make_shared<FromSportMessage>();
    const SportError verdict = judge(*message, text);
    if (verdict.getCode() == SportErrorType::Ok) notePlayer(*message);
    sendResponse(message->getMsgId(), verdict);
    if (verdict.getCode() != SportErrorType::Ok) return;
    kivra::scheduler().runOnMainThread([this, message = std::move(message)] { accept(message); });
}

// Before the acknowledgement, which tells the host that the player it names is the one now.
void SportConnector::notePlayer(const FromSportMessage& message) {
    const HostLogin& login = message.getLoginInfo();
    if (login.isPresent() && login.getLoginState() == LoginStateType::Login)
        common::PlayerSession::login(login.getSSO());
    const KivraGameState& state = message.getGameState();
    if (state.isPresent() && state.getGameState() == SportCommand::Logout) common::PlayerSession::logout();
}

void SportConnector::messageToSport(const ToSportMessage& message) {
    if (std::string text; message.serialize(text)) MessageToHost(text.c_str());
}

void SportConnector::accept(const std::shared_ptr<FromSportMessage>& message) {
    const auto core = core_.lock();
    if (!core) return;
    const bool hasInfo = message->getInfo().isPresent();
    const bool hasLogin = message->getLoginInfo().isPresent();
    if (endsSession(*message)) forgetPlayer(*core);
    if (hasInfo) storeAppInfo(message->getInfo());
    if (hasLogin) storeLogin(message->getLoginInfo());
    if (message->getGameState().isPresent()) storeGameState(message->getGameState());
    if (urls_ && (hasInfo || hasLogin)) urls_->update();
    core->publishData(message);
}

bool SportConnector::endsSession(const FromSportMessage& message) const {
    const KivraGameState& state = message.getGameState();
    if (state.isPresent() && state.getGameState() == SportCommand::Logout) return true;
    const HostLogin& login = message.getLoginInfo();
    if (!login.isPresent()) return false;
    if (login.getLoginState() == LoginStateType::Logout) return true;
    const std::string& lastToken = lastLogin_.getSSO();
    return !lastToken.empty() && !login.getSSO().empty() && login.getSSO() != lastToken;
}

// A page of the last player's, the cookies that his sites set and what they stored are his secrets. The pages
// go before the message that ends the session reaches the games, and so before any page of the next player.
void SportConnector::forgetPlayer(core::ICore& core) {
    kivra::web::browser().forgetSites();
    core.publish<web_view::PlayerLeft>();
}

void SportConnector::storeAppInfo(const AppInfo& info) {
    lastAppInfo_ = info;
    common::AppInfo entry;
    sessionData_.getAppInfo(entry);
    entry.brand = info.getBrand();
    entry.language = info.getLanguage();
    entry.ip = info.getIP();
    entry.ipCountryCode = info.getIPCountryCode();
    entry.gameBaseUrl = info.getGameBaseUrl();
    sessionData_.setAppInfo(entry);
}

void SportConnector::storeLogin(const HostLogin& login) {
    lastLogin_ = login;
    if (login.getLoginState() == LoginStateType::Login) loggedOut_ = false;
    common::SessionInfo entry;
    sessionData_.getSessionInfo(entry);
    entry.accountName = login.getAccountName();
    entry.screenName = login.getScreenName();
    entry.currencyCode = login.getCurrencyCode();
    entry.countryCode = login.getCountryCode();
    entry.ssoToken = login.getSSO();
    entry.sessionId = login.getSessionID();
    entry.nameIdentifier = login.getNameIdentifier();
    sessionData_.setSessionInfo(entry);
}

void SportConnector::storeGameState(const KivraGameState& state) {
    lastGameState_ = state;
    if (state.getGameState() == SportCommand::None) return;
    if (state.getGameState() == SportCommand::Logout) loggedOut_ = true;
    common::SessionInfo entry;
    sessionData_.getSessionInfo(entry);
    entry.loggedIn = state.getGameState() == SportCommand::Init;
    sessionData_.setSessionInfo(entry);
}

void SportConnector::route(const ToSportMessage& message) {
    if (dynamic_cast<const ResetMessage*>(&message)) {
        if (std::exchange(resetSeen_, true)) return answerReset(message.getGameTypeId());
        return messageToSport(message);
    }
    const bool isError = dynamic_cast<const ErrorMessage*>(&message);
    if (isError || message.getGameTypeId() != kNoGameType) messageToSport(message);
}

// The host logs the player in once. Every game that starts or resumes later gets its init from here, until
// the host logs him out: the last login is then nobody's, and a game waits for the host to name the next
// player.
void SportConnector::answerReset(int gameTypeId) {
    if (loggedOut_) return;
    KivraGameState state = lastGameState_;
    state.setPresent(true);
    state.setGameState(SportCommand::Init);
    state.setGameTypeId(gameTypeId);

    FromSportMessage init;
    init.setGameState(state);
    init.setLoginInfo(lastLogin_);
    if (const auto core = core_.lock()) core->publish(std::move(init));
}

}  // namespace sport_service
