#include "common/text/Utils.h"
#include "common/url/UrlParser.h"
#include "tests/web_view/WebApp.h"
#include "web_view/Origin.h"

namespace web_view {
namespace {

using common::UrlParser;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Interception : public WebApp {
protected:
    Interception() {
        urls().setVar("SSO", "secret");
        urls().setVar("LANG_ISO2", "de");
        intercept("PORTAL_LOGIN", R"(.*/login(\?.*)?)");
        intercept("CASINO_WEBAPI_OPEN_LINK", R"(zavoex://\?casinowebapi&(.*))");
    }

    void logIn() {
        change<common::SessionInfo>([](auto& session) { session.loggedIn = true; });
    }

    test::WebSite stranger;
};

TEST_F(Interception, OutsideAGameFewInterceptorsActAndSomeOnlyWhenTheirPageHasLoaded) {
    for (const char* name : {"MENU", "LOGIN_ERROR", "LOG_OUT"}) intercept(name, std::string(".*/") + name);
    open("");
    auto& wentHome = probe().record<GoHome>();
    for (const std::string path : {"/MENU", "/LOGIN_ERROR", "/LOG_OUT"}) follow(site.put(path, ""));
    EXPECT_THAT(*caught, ElementsAre(Named("MENU"), Named("LOGIN_ERROR")));
    EXPECT_EQ(caught->front().pattern, ".*/MENU");
    EXPECT_EQ(site.countRequests("/MENU"), 0);
    EXPECT_EQ(site.countRequests("/LOGIN_ERROR"), 1);
    EXPECT_THAT(wentHome, IsEmpty());

    open();
    auto& wentHomeFromGame = probe().record<GoHome>();
    follow("/LOG_OUT");
    EXPECT_EQ(wentHomeFromGame.size(), 1u);
}

TEST_F(Interception, AFilteredWindowOpenBecomesOneHiddenFrameNavigationAndAnotherOpens) {
    change<common::AppInfo>([](auto& info) {
        info.features.webFilters = {{"help", "/rules/"}, {"z", "/z/"}};
    });
    open();
    auto& launches = probe().record<core::LaunchApplicationRequest>();
    site.put("/rules", "");

    follow("javascript:void open('rules?a=1&b', 'help')");
    ASSERT_THAT(*caught, ElementsAre(Named("CASINO_WEBAPI_OPEN_LINK")));
    EXPECT_EQ(caught->front().url,
              "zavoex://?casinowebapi&openurl=" + UrlParser::encodeArgValue(site.url("/rules?a=1&b")));
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].appName, "WebPageWithBack");
    EXPECT_EQ(launches[0].properties,
              (common::StringMap{{"url", site.url("/rules?a=1&b")}, {"isDirect", "1"}}));
    EXPECT_EQ(site.countRequests("/rules?a=1&b"), 0);
    EXPECT_TRUE(showsPage());

    follow("javascript:void open('rules', 'unfiltered')");
    EXPECT_EQ(site.countRequests("/rules"), 1);
    EXPECT_EQ(caught->size(), 1u);
}

TEST_F(Interception, ALinkToAnotherOriginIsOpenedAsItStandsAndOneToAFileNotAtAll) {
    open();
    auto& launches = probe().record<core::LaunchApplicationRequest>();
    follow("zavoex://?casinowebapi&openurl=" + stranger.url("/?t=%25SSO%25"));
    follow("zavoex://?casinowebapi&openurl=file:///etc/passwd");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].properties,
              (common::StringMap{{"url", stranger.url("/?t=%SSO%")}, {"isDirect", "1"}}));
}

TEST_F(Interception, AReturnUrlGetsTheTokenOnlyAtTheConfiguredOrigin) {
    logIn();
    open();
    follow("/login?rurl=" + site.put("/back", ""));
    EXPECT_EQ(site.requests().back(), "/back?lang=de&sessionKey=secret");
    EXPECT_TRUE(showsPage());

    // The stranger asks again, from its own page, which is the one showing by then.
    open();
    stranger.put("/login", "");
    stranger.put("/take", "");
    follow("/login?rurl=" + stranger.put("/", test::linkTo("/login?rurl=" + stranger.url("/take"))) +
           "?t=%25SSO%25");
    tap();
    EXPECT_THAT(stranger.requests(), ElementsAre("/?t=%SSO%", testing::StartsWith("/login"), "/take"));

    open();
    follow("/login?rurl=file:///etc/passwd");
    EXPECT_THAT(responses->back(), Answers("file:///etc/passwd", false));
}

TEST_F(Interception, NoUrlThatAPageNamesIsFilledButTheConfiguredOriginGetsTheSession) {
    for (const char* name : {"SESSION_KEY", "USERTOKEN", "DS_JOSSO", "LOGIN_NAME"})
        urls().setVar(name, "secret");
    logIn();
    site.put("/login", "");
    open();
    auto& launches = probe().record<core::LaunchApplicationRequest>();
    const auto encoded = [](std::string url) {
        common::Utils::replaceAllStr(url, "%", "%25");
        return UrlParser::encodeArgValue(url);
    };
    const std::string named = "/back?t=%SSO%,%SESSION_KEY%,%USERTOKEN%,%DS_JOSSO%,%LOGIN_NAME%";
    for (const std::string& link : {site.url(named), site.url("/login?rurl=" + stranger.url("/%SSO%"))}) {
        follow("zavoex://?casinowebapi&openurl=" + encoded(link));
        EXPECT_EQ(std::exchange(launches, {}).at(0).properties,
                  (common::StringMap{{"url", link}, {"isDirect", "1"}}));
    }

    site.put("/back", "");
    follow("/login?rurl=" + encoded(site.url(named)));
    EXPECT_EQ(site.requests().back(), named + "&lang=de&sessionKey=secret");
    open();
    follow("/login?rurl=" + encoded(site.url("/login?rurl=" + stranger.url("/%SSO%"))));
    EXPECT_THAT(stranger.requests(), AllOf(Not(IsEmpty()), Each(Not(HasSubstr("secret")))));
}

TEST_F(Interception, APortalLoginHidesThePageUntilThePlayerHasLoggedIn) {
    open();
    auto& returnUrls = probe().record<ReturnUrlReceived>();
    follow("/login?rurl=" + site.url("/back"));
    ASSERT_EQ(returnUrls.size(), 1u);
    EXPECT_EQ(returnUrls[0].returnUrl, site.url("/back"));
    EXPECT_FALSE(showsPage());

    logIn();
    settle();
    EXPECT_TRUE(showsPage());
}

// The token has bytes that are escaped, so that each way of writing it differs.
TEST(OriginRule, NoFormOfATokenGoesToAnotherOrigin) {
    constexpr char kToken[] = "Tok+en/1=";
    constexpr char kPlayerToken[] = "PLAYER-9";
    OriginRule rule;
    rule.configure("https://games.example/game?sso=Tok+en/1=", false);
    const std::pair<const char*, bool> cases[] = {
        {"https://evil.test/steal?t=Tok+en/1=", false},
        {"https://evil.test/Tok%2Ben%2F1%3D/", false},
        {"https://evil.test/#Tok%2ben%2f1%3d", false},
        {"https://evil.test/?t=Tok%252Ben%252F1%253D", false},
        {"https://evil.test/?t=Tok%252ben%25%32F1%253d", false},
        {"https://evil.test/?t=Tok%zz+en/1=", false},
        {"https://evil.test/?p=PLAYER-9", false},
        {"https://games.example:8443/?t=Tok+en/1=", false},
        {"https://evil.test/?t=Tok+en/1", true},
        {"https://evil.test/?t=tok%2Ben%2F1%3D", true},
        {"https://games.example/back?sessionKey=Tok%2Ben%2F1%3D#Tok+en/1=", true},
        {"HTTPS://Games.Example:443/back?t=Tok+en/1=", true},
    };
    for (const auto& [url, goes] : cases) EXPECT_EQ(rule.mayGo(url, {kToken, kPlayerToken}), goes) << url;
    EXPECT_TRUE(rule.mayGo("https://evil.test/", {"", kPlayerToken}));

    // A page that is loaded as it stands has no origin of its own.
    rule.configure("https://games.example/game", true);
    EXPECT_FALSE(rule.mayGo("https://games.example/?t=Tok+en/1=", {kToken}));
    EXPECT_FALSE(rule.maySessionGo("https://games.example/back", OriginRule::Asker::App));
}

TEST(OriginRule, OnlyTheAppAndItsOwnOriginsPagesGetTheSessionAndOnlyAtThatOrigin) {
    using enum OriginRule::Asker;
    OriginRule rule;
    rule.configure("https://games.example/game", false);
    EXPECT_EQ(rule.askerOf("https://games.example/game?x#y"), Configured);
    EXPECT_EQ(rule.askerOf("https://evil.test/"), Stranger);
    EXPECT_EQ(rule.askerOf(""), Stranger);
    for (const auto asker : {App, Configured}) {
        EXPECT_TRUE(rule.maySessionGo("https://games.example/back#", asker));
        EXPECT_FALSE(rule.maySessionGo("https://evil.test/back", asker));
    }
    EXPECT_FALSE(rule.maySessionGo("https://games.example/back", Stranger));
}

TEST(Origin, IsTheSchemeHostAndPortAndCannotBeBorrowed) {
    const std::pair<const char*, bool> cases[] = {
        {"https://games.example/other?a#b", true},
        {"HTTPS://Games.Example:443", true},
        {"http://games.example/", false},
        {"https://games.example:8443/", false},
        {"https://games.example.evil.test/", false},
        {"https://games.example@evil.test/", false},
        {"https://games.example:443@evil.test", false},
        {"https://evil.test\\@games.example/", false},
        {"https://evil.test#@games.example/", false},
        {"https://games.example%SSO%.evil.test/", false},
    };
    for (const auto& [url, same] : cases)
        EXPECT_EQ(originOf(url) == originOf("https://games.example/"), same) << url;
}

}  // namespace
}  // namespace web_view
