/*
 * Judges a message from the host and turns the first complaint into a ValidationFailed error. The
 * id is checked on every message, the rest only when a present game state carries an init. The
 * language comes last, because its lookup needs the brand that the earlier checks found filled in,
 * and because it may rewrite the message's AppInfo.
 */
#include "sportService/Validation.h"

#include "common/text/Utils.h"
#include "sportService/LanguageConfig.h"

namespace sport_service {
namespace {

/// What is wrong with a message; null when nothing is.
using Complaint = const char*;

Complaint checkInit(const FromSportMessage& message) {
    const AppInfo& app = message.getInfo();
    const HostLogin& login = message.getLoginInfo();
    // The whole table is worked out before the loop reads it, so the getters run on absent pods
    // too. The order of the rows decides which complaint is heard: without an AppInfo it is
    // "AppInfo is empty", although the rows after it fail as well.
    const std::pair<bool, Complaint> checks[] = {
        {!app.isPresent(), "AppInfo is empty"},
        {app.getRudoruDivor().empty(), "RudoruDivor is empty"},
        {app.getGameBaseUrl().empty(), "GameBaseUrl is empty"},
        {app.getIP().empty(), "IP is empty"},
        {app.getBrand().empty(), "Brand is empty"},
        {!login.isPresent(), "LoginInfo is empty"},
        {login.getLoginState() != LoginStateType::Login, "Host app login state is not Login"},
        {login.getCountryCode().empty(), "CountryCode is empty"},
        {login.getCurrencyCode().empty(), "CurrencyCode is empty"},
        {login.getAccountName().empty(), "AccountName is empty"},
        {login.getScreenName().empty(), "ScreenName is empty"},
        {login.getSSO().empty(), "SSO is empty"},
        {login.getNameIdentifier().empty(), "NameIdentifier is empty"},
        {message.getGameState().getGameTypeId() == kNoGameType, "GameType is empty"},
        {app.getLanguage().empty(), "Language is empty"},
    };
    for (const auto& [failed, complaint] : checks) {
        if (failed) return complaint;
    }
    return nullptr;
}

Complaint settleLanguage(FromSportMessage& message) {
    // Refers into the message's own AppInfo, so after setInfo below it would read the granted
    // language.
    const std::string& wanted = message.getInfo().getLanguage();
    const std::string granted =
        LanguageConfig::GetInstance()->validateLanguage(message.getInfo().getBrand(), wanted);
    if (granted.empty()) return "Language is invalid";
    // A difference in case alone, such as "EN" against "en", keeps the host's spelling.
    if (common::Utils::toLower(granted) != common::Utils::toLower(wanted)) {
        // The getter gives a const reference, so the change is made on a copy, which keeps the
        // other fields and the presence flag.
        AppInfo app = message.getInfo();
        app.setLanguage(granted);
        message.setInfo(std::move(app));
    }
    return nullptr;
}

Complaint check(FromSportMessage& message) {
    if (message.getMsgId().empty()) return "MsgID is empty";
    const KivraGameState& state = message.getGameState();
    // Presence is asked first, because an absent state can still hold Init: its command is stored
    // before an unknown "Visible" word makes the read fail.
    if (!state.isPresent() || state.getGameState() != SportCommand::Init) return nullptr;
    const Complaint complaint = checkInit(message);
    return complaint ? complaint : settleLanguage(message);
}

}  // namespace

SportError validate(FromSportMessage& message) {
    if (const Complaint complaint = check(message)) return {SportErrorType::ValidationFailed, complaint};
    return {SportErrorType::Ok, ""};
}

}  // namespace sport_service
