/*
 * Plays the host of the service: it sends JSON texts and compares the acknowledgement that send()
 * returns with the exact text expected. What a message leads to shows only later, so the tests let
 * time pass with wait() and then look at the messages to the host, the server's requests, the log
 * and the dump. Code 10 answers text that is no JSON object, and code 11 an object whose content
 * is refused.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/Host.h"

namespace sport_service {
namespace {

using test::Host;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kRoulette = 20108;
constexpr char kParseFailed[] = R"j({"Error":{"Code":"E_ERROR(10)","Description":"Json parse failed"}})j";

// Changes the first occurrence only. The text must contain what is sought: otherwise find() gives
// npos and replace() throws std::out_of_range, so a fault that could not be planted ends the test.
std::string replaced(std::string text, std::string_view what, std::string_view with) {
    return text.replace(text.find(what), what.size(), with);
}

// Doubled braces are fmt's escape for literal ones, so only the {} between the quotes takes the
// description. The id is fixed, which limits this to messages sent with the MsgID init.
std::string refusal(std::string_view description) {
    return fmt::format(R"j({{"MsgID":"init","Error":{{"Code":"E_ERROR(11)","Description":"{}"}}}})j",
                       description);
}

TEST(Acknowledgement, AnInitIsRefusedForTheFirstThingThatItLacksAndChangesNothing) {
    Host host;
    host.wait(1);
    const std::string before = host.dump().describe();

    // From the last check to the first: each fault is added to those before it, and hides them.
    const std::pair<const char*, const char*> faults[] = {
        {"Language", "Language is empty"},
        {"GameType", "GameType is empty"},
        {"NameIdentifier", "NameIdentifier is empty"},
        {"SSO", "SSO is empty"},
        {"ScreenName", "ScreenName is empty"},
        {"AccountName", "AccountName is empty"},
        {"CurrencyCode", "CurrencyCode is empty"},
        {"CountryCode", "CountryCode is empty"},
        {"login", "Host app login state is not Login"},
        {"HostLogin", "LoginInfo is empty"},
        {"Brand", "Brand is empty"},
        {"IP", "IP is empty"},
        {"GameBaseUrl", "GameBaseUrl is empty"},
        {"RudoruDivor", "RudoruDivor is empty"},
        {"AppInfo", "AppInfo is empty"},
    };
    std::string init = host.initMessage(kRoulette).json();
    // The quotes in the search keep a short name such as IP from matching inside a longer word.
    // Renaming a key makes its member missing, while the login round changes the value of the
    // state to logout. Since init keeps its earlier faults, the third round sends a text without
    // Language, GameType and NameIdentifier, and only the last is named.
    for (const auto& [spoiled, description] : faults) {
        init = replaced(init, fmt::format("\"{}\"", spoiled), "\"logout\"");
        EXPECT_EQ(host.send(init), refusal(description));
    }

    // Drops what the host heard at the start, so that any message found after the wait would stem
    // from a refused init. The requests are not dropped, so none may have been made since the host
    // was created.
    host.forgetMessages();
    host.wait(2);
    EXPECT_THAT(host.messages(), IsEmpty());
    EXPECT_THAT(host.server().requests(), IsEmpty());
    EXPECT_EQ(host.dump().describe(), before);
}

TEST(Acknowledgement, AnyTextThatIsNoJsonObjectGetsCodeTen) {
    Host host;
    // Balanced brackets after a valid MsgID: only the depth of 500,000 arrays is at fault, and it
    // must end in a refusal, not in an exhausted stack.
    const std::string deep =
        R"({"MsgID":"1","a":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}";
    // The element type is spelled out because the list mixes literals and strings. The text with a
    // null character is built from a std::string, which keeps its full length, so the x behind the
    // complete object counts and spoils it.
    for (const std::string& text : std::initializer_list<std::string>{
             "", "hello", R"({"MsgID":"1")", R"({"MsgID":"1"}})", R"([{"MsgID":"1"}])", "42", "null",
             "\"text\"", std::string(R"({"MsgID":"1"})") + '\0' + "x", std::string(2'000'000, '{'), deep}) {
        EXPECT_EQ(host.send(text), kParseFailed) << text.substr(0, 40);
    }
}

TEST(Acknowledgement, RepeatsTheIdWhateverItHolds) {
    Host host;
    // The raw literal holds escape sequences, not the characters they stand for, and the answer
    // must carry them escaped again in the same form.
    for (const std::string& id : {std::string("7"), std::string("Ωя€🎲"), std::string(R"(a\u0000\n\"b)"),
                                  std::string(1'000'000, 'x')}) {
        EXPECT_EQ(host.send(R"({"MsgID":")" + id + "\"}"),
                  R"({"MsgID":")" + id + R"(","Error":{"Code":"S_OK"}})");
    }
    // These parse, so they get code 11 and not 10. A MsgID that is a number counts as an empty
    // one.
    for (const char* text : {"{}", R"({"MsgID":""})", R"({"MsgID":7})"}) {
        EXPECT_EQ(host.send(text), R"j({"Error":{"Code":"E_ERROR(11)","Description":"MsgID is empty"}})j");
    }
}

TEST(Acknowledgement, ABrandWhoseDefaultLanguageIsEmptyMakesAnUnknownLanguageInvalid) {
    Host host({.launcher = "play_odd_languages"});
    EXPECT_EQ(host.send(host.initMessage(kRoulette).json()), refusal("Language is invalid"));
}

TEST(HostExchange, TheHostHearsOneResetAndThenOnlyItsGameAndNoSecretIsLogged) {
    Host host;
    host.wait(2);
    EXPECT_THAT(host.messages(), ElementsAre(R"({"GameState":"Reset"})"));

    host.open(kRoulette);
    EXPECT_THAT(host.messages("GameState"),
                ElementsAre(R"({"GameState":"Reset"})", R"({"GameState":"Loaded","GameType":20108})",
                            R"({"GameState":"Initialized","GameType":20108})"));
    // Shows that messages do reach the log; with an empty log the next check would prove nothing.
    EXPECT_THAT(host.log(), HasSubstr("Message to kivra"));
    EXPECT_THAT(host.log(), Not(HasSubstr("secret")));
}

TEST(HostExchange, ALogoutSentAgainBeforeItsAnswerIsCarriedOutOnce) {
    Host host;
    host.open(kRoulette);
    host.forgetMessages();
    // No time passes between the two texts, so the second arrives while the first logout is still
    // unanswered. Its different MsgID does not make it a new logout.
    host.send(R"({"MsgID":"1","GameState":{"State":"logout"}})");
    host.send(R"({"MsgID":"2","GameState":{"State":"logout"}})");
    host.wait(1);

    EXPECT_THAT(host.messages("GameState"), ElementsAre(R"({"GameState":"Logout","GameType":20108})"));
    EXPECT_EQ(host.server().requests("leave").size(), 1U);
}

TEST(HostExchange, ACurrencyCodeIsReadInAnyCase) {
    Host host;
    auto init = host.initMessage(kRoulette);
    init.currency = "eur";
    host.open(init);
    host.wait(1);

    const auto logins = host.server().requests("login");
    // Ends the test here if there was no login, since back() on an empty list is undefined.
    ASSERT_FALSE(logins.empty());
    EXPECT_THAT(logins.back().body, AllOf(HasSubstr("EUR"), Not(HasSubstr("eur"))));
    EXPECT_TRUE(host.dump().showsText("€1.00")) << host.dump().describe();
    EXPECT_FALSE(host.dump().showsText("eur"));
}

}  // namespace
}  // namespace sport_service
