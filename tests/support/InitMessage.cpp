/*
 * Builds the text of an "init" from the struct's fields, in three nested objects for the app, the
 * login and the game's state, with fixed values for what no field covers.
 */
#include "tests/support/InitMessage.h"

#include "sandbox/server/Json.h"

namespace test {

// Host::send() puts this text after "send " on one script line, so it must hold no line break.
std::string InitMessage::json() const {
    using table_server::Json;
    const Json app = Json::object({{"Brand", brand},
                                   {"Language", language},
                                   {"IP", "127.0.0.1"},
                                   {"IPCountryCode", "DE"},
                                   {"GameBaseUrl", gameBaseUrl},
                                   {"RudoruDivor", Json::array(offeredGames, [](int id) { return id; })}});
    // The account goes in twice, as AccountName and as NameIdentifier, so a test that changes the
    // field changes both.
    const Json login = Json::object({{"State", "login"},
                                     {"AccountName", account},
                                     {"ScreenName", "Player"},
                                     {"CurrencyCode", currency},
                                     {"CountryCode", "DE"},
                                     {"SSO", sso},
                                     {"SessionID", "secret-session"},
                                     {"NameIdentifier", account}});
    // Host::open() waits for this same GameType to come back in the "Initialized" message.
    const Json state = Json::object({{"State", "init"}, {"Visible", visible}, {"GameType", game}});
    return Json::object({{"MsgID", msgId}, {"AppInfo", app}, {"HostLogin", login}, {"GameState", state}})
        .text();
}

}  // namespace test
