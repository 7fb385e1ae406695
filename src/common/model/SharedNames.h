/*
 * Gathers string constants in one namespace per vocabulary, so that the same word can serve in two
 * of them without a clash. The values cross the boundary to pages, servers and other apps, so
 * changing one here alone breaks the match with the other side, whereas renaming a constant
 * affects only this program. They are character arrays: compare their contents, for example
 * through std::string, because == between two of them compares addresses.
 */
#pragma once

// The fixed names that the apps, the web pages and the servers agree on.

namespace common {

/// HTTP header lines. Those that end in a colon are followed directly by their value.
namespace http_headers {
// The colon is already part of the constant, so the value "abc" gives "x-zavo-accessId:abc";
// adding another colon would make it part of the value.
inline constexpr char kAccessId[] = "x-zavo-accessId:";
inline constexpr char kSessionToken[] = "x-zavo-session-token:";
inline constexpr char kUserToken[] = "x-zavo-user-token:";
inline constexpr char kPlayerId[] = "X-QORT-PlayerId:";
inline constexpr char kPlayerToken[] = "X-QORT-PlayerToken:";
// This line and the next are complete headers, with nothing to append.
inline constexpr char kAcceptJson[] = "Accept: application/json; charset=utf-8";
inline constexpr char kContentTypeJson[] = "Content-Type: application/json; charset=utf-8";
}  // namespace http_headers

/// The names under which the web-page apps are launched.
namespace app_names {
inline constexpr char kWebPageWithBack[] = "WebPageWithBack";
inline constexpr char kRegistrationPage[] = "RegistrationPage";
inline constexpr char kForgotUsernamePage[] = "ForgotUsernamePage";
inline constexpr char kForgotPasswordPage[] = "ForgotPasswordPage";
inline constexpr char kPerformLogoutPage[] = "PerformLogoutPage";
inline constexpr char kBalancePage[] = "BalancePage";
inline constexpr char kMenuPage[] = "MenuPage";
inline constexpr char kHelpPage[] = "HelpPage";
inline constexpr char kHtmlGame[] = "HtmlGame";
}  // namespace app_names

/// The names of URL templates.
namespace url_keys {
inline constexpr char kAccountPage[] = "ACCOUNT_PAGE";
inline constexpr char kRegistration[] = "REGISTRATION";
inline constexpr char kDeposit[] = "DEPOSIT";
inline constexpr char kForgotPassword[] = "FORGOT_PASSWORD";
inline constexpr char kForgotUsername[] = "FORGOT_USERNAME";
inline constexpr char kUserWorkflowPage[] = "USER_WORKFLOW_PAGE";
inline constexpr char kBonusesPage[] = "BONUSES_PAGE";
inline constexpr char kLogIn[] = "LOG_IN";
inline constexpr char kPerformLogOut[] = "PERFORM_LOG_OUT";
inline constexpr char kGeneralTerms[] = "GENERAL_TERMS";
// This is also the start of the next name, so a lookup has to compare whole names; a prefix test
// would take the in-game variant for this one.
inline constexpr char kResponsibleGaming[] = "RESPONSIBLE_GAMING";
inline constexpr char kResponsibleGamingIngame[] = "RESPONSIBLE_GAMING_INGAME";
inline constexpr char kImprint[] = "IMPRINT";
// The value cannot be derived from the constant's name here, unlike its neighbours.
inline constexpr char kAdultsOnly[] = "18+";
inline constexpr char kGameCare[] = "GAME_CARE";
// The spelling is part of the agreed name and has to match letter for letter.
inline constexpr char kGibraltarGoverment[] = "GIBRALTAR_GOVERMENT";
inline constexpr char kUkRegulation[] = "UK_REGULATION";
// Only the beginning of a key: the caller appends the rest, so that a suffix "X" gives
// "HELP_PAGE_X".
inline constexpr char kHelpPagePrefix[] = "HELP_PAGE_";
inline constexpr char kLobbyPromo[] = "LOBBY_PROMO";
inline constexpr char kSpilleMyndigheden[] = "SPILLE_MYNDIGHEDEN";
inline constexpr char kUnglobalCompact[] = "UNGLOBAL_COMPACT";
inline constexpr char kWlaLink[] = "WLA_LINK";
inline constexpr char kFooterContacts[] = "FOOTER_CONTACTS";
inline constexpr char kFooterHelp[] = "FOOTER_HELP";
inline constexpr char kFooterPrivacy[] = "FOOTER_PRIVACY";
inline constexpr char kHtmlLobby[] = "HTML_LOBBY";
inline constexpr char kHtmlPortal[] = "HTML_PORTAL";
inline constexpr char kBackToApp[] = "BACK_TO_APP";
inline constexpr char kZavoLogoLink[] = "ZAVO_LOGO_LINK";
inline constexpr char kMenu[] = "MENU";
inline constexpr char kMigrationUrl[] = "MIGRATION_URL";
}  // namespace url_keys

/// What web pages report.
namespace web_events {
inline constexpr char kUserWorkflowPageOk[] = "USER_WORKFLOW_PAGE_OK";
inline constexpr char kUserWorkflowPageCancel[] = "USER_WORKFLOW_PAGE_CANCEL";
// LOG_OUT and LOG_OUT_DONE are separate events, and the first is a prefix of the second, so
// compare the full string.
inline constexpr char kLogOut[] = "LOG_OUT";
inline constexpr char kLogOutDone[] = "LOG_OUT_DONE";
inline constexpr char kPortal[] = "PORTAL";
inline constexpr char kLoginOk[] = "LOGIN_OK";
// Differs from ALREADY_LOGGEDIN below in more than spelling: they are two distinct values, and
// handling one does not cover the other.
inline constexpr char kHtmlAllreadyLogged[] = "HTML_ALLREADY_LOGGED";
// The same text as the URL template's name, but here it is an event; the namespace tells which is
// meant.
inline constexpr char kResponsibleGaming[] = "RESPONSIBLE_GAMING";
inline constexpr char kRegistrationComplete[] = "REGISTRATION_COMPLETE";
inline constexpr char kDepositComplete[] = "DEPOSIT_COMPLETE";
inline constexpr char kWithdrawComplete[] = "WITHDRAW_COMPLETE";
inline constexpr char kLoginError[] = "LOGIN_ERROR";
inline constexpr char kAlreadyLoggedin[] = "ALREADY_LOGGEDIN";
inline constexpr char kPhoneCall[] = "PHONE_CALL";
inline constexpr char kOpenLogin[] = "OPEN_LOGIN";
inline constexpr char kOpenRegistration[] = "OPEN_REGISTRATION";
inline constexpr char kPromoEventSize[] = "PROMO_EVENT_SIZE";
inline constexpr char kPromoEventUpdate[] = "PROMO_EVENT_UPDATE";
inline constexpr char kPromoEventOpenGame[] = "PROMO_EVENT_OPEN_GAME";
inline constexpr char kPromoEventOpenTab[] = "PROMO_EVENT_OPEN_TAB";
// Spelt with a Z, unlike DEPOSIT_COMPLETE above, so a search for one spelling misses the other.
inline constexpr char kPromoEventDepozit[] = "PROMO_EVENT_DEPOZIT";
// Three events share the word WEBPAGE, and this one is a prefix of the external variant, so a
// prefix test would confuse them.
inline constexpr char kPromoEventWebpage[] = "PROMO_EVENT_WEBPAGE";
inline constexpr char kPromoEventWebpageExternal[] = "PROMO_EVENT_WEBPAGE_EXTERNAL";
inline constexpr char kPromoEventAnyWebpage[] = "PROMO_EVENT_ANY_WEBPAGE";
inline constexpr char kPromoEventMyaccount[] = "PROMO_EVENT_MYACCOUNT";
inline constexpr char kPromoEventOpenPromotion[] = "PROMO_EVENT_OPEN_PROMOTION";
inline constexpr char kPortalLogin[] = "PORTAL_LOGIN";
inline constexpr char kDocumentUpload[] = "DOCUMENT_UPLOAD";
inline constexpr char kOpenLinkInNewWebview[] = "OPEN_LINK_IN_NEW_WEBVIEW";
inline constexpr char kCasinoWebapiOpenLink[] = "CASINO_WEBAPI_OPEN_LINK";
}  // namespace web_events

/// Optional features of the host app.
namespace feature_names {
inline constexpr char kRateApp[] = "RateApp";
// DemoPlayFeatureInfo takes this as its featureName when it is constructed.
inline constexpr char kDemoPlay[] = "DemoPlay";
inline constexpr char kSnow[] = "Snow";
inline constexpr char kCheckLabel[] = "CheckLabel";
// All capitals, unlike the other features, which matters to a case-sensitive comparison.
inline constexpr char kPosApi[] = "POSAPI";
}  // namespace feature_names

/// Kinds of content.
namespace content_kinds {
// These values start in lower case, and "demoGame" is a kind of its own, not "game" with a flag.
inline constexpr char kCommon[] = "common";
inline constexpr char kGame[] = "game";
inline constexpr char kDemoGame[] = "demoGame";
}  // namespace content_kinds

}  // namespace common
