/*
 * Checks how URLs are encoded, taken apart, changed, filled from templates and recognised, and how
 * bindings are read from JSON. Templates for pages and intercepted URLs are set first and filled
 * by updateAll, while a whole pattern can match without it. Most processor cases own their
 * UrlProcessor; the manager's case works on the shared instance and the shared model.
 */
#include <gmock/gmock.h>

#include "common/json/Json.h"
#include "common/model/CommonModel.h"
#include "common/url/UrlParser.h"
#include "common/url/UrlProcessor.h"
#include "common/url/UrlsManager.h"
#include "engine/files/Json.h"

namespace common {
namespace {

using testing::ElementsAre;

TEST(UrlArguments, ValuesSurviveEncodingAndBrokenEscapesAreDropped) {
    // %41 is already an escape and stays as it is, while é becomes its two UTF-8 bytes.
    EXPECT_EQ(UrlParser::encodeArgValue("a-._~ é\n&=%41"), "a-._~%20%C3%A9%0A%26%3D%41");
    EXPECT_EQ(UrlParser::decodeArgValue("a%20%c3%A9+"), "a é+");
    // %zz and %-1 are dropped with their two characters, and so is the unfinished %2, which leaves
    // 1 and a.
    EXPECT_EQ(UrlParser::decodeArgValue("%zz1%-1a%2"), "1a");
}

TEST(UrlArguments, NamesAreMatchedWholeForReadingAndRemoving) {
    // The name b matches neither ab nor the "b=" inside the value of c, and without a question
    // mark there is no query. Removing the only argument takes the question mark with it.
    const struct {
        std::string url, name, value, without;
    } cases[] = {
        {"x?a=1&b=2", "a", "1", "x?b=2"},
        {"x?a=1&b=v%20w", "b", "v w", "x?a=1"},
        {"x?a=1", "a", "1", "x"},
        {"x?ab=1&b=2", "b", "2", "x?ab=1"},
        {"x?ab=1&c=b=3", "b", "", "x?ab=1&c=b=3"},
        {"x/b=1", "b", "", "x/b=1"},
    };
    // Copied by value, because removeArgument changes the url in place.
    for (auto [url, name, value, without] : cases) {
        EXPECT_EQ(UrlParser::getArgument(url, name), value) << url;
        EXPECT_EQ(UrlParser::removeArgument(url, name), !value.empty()) << url;
        EXPECT_EQ(url, without);
    }
    EXPECT_EQ(UrlParser::setArgument("x?k=old&ak=1", "k", "v w"), "x?ak=1&k=v%20w");
    EXPECT_EQ(UrlParser::setArgument("x", "k", "v"), "x?k=v");
}

// A fragment never reaches the server, and a redirect carries it on to wherever it leads.
TEST(UrlParser, SetsArgumentsInTheQueryAndNeverInTheFragment) {
    // The first '#' ends the query, and only the first '?' before it starts one. A raw '#' in the
    // value of go therefore cuts it there, while an encoded %23 stays part of it.
    const struct {
        std::string url, set;
    } cases[] = {
        {"x#", "x?k=v#"},
        {"x#y", "x?k=v#y"},
        {"x#?a=b", "x?k=v#?a=b"},
        {"x#k=old", "x?k=v#k=old"},
        {"x?a=1#", "x?a=1&k=v#"},
        {"x?k=old#y", "x?k=v#y"},
        {"x?k=old&a=1#y&k=z", "x?a=1&k=v#y&k=z"},
        {"x?a=1&k=old#", "x?a=1&k=v#"},
        {"x?a=%23&k=old", "x?a=%23&k=v"},
        {"x?go=https://other/grab#x", "x?go=https://other/grab&k=v#x"},
        {"x?go=https%3A%2F%2Fother%2Fgrab%23x", "x?go=https%3A%2F%2Fother%2Fgrab%23x&k=v"},
        {"x?go=y?next=z#w", "x?go=y?next=z&k=v#w"},
    };
    for (const auto& [url, set] : cases) {
        EXPECT_EQ(UrlParser::setArgument(url, "k", "v"), set) << url;
        EXPECT_EQ(UrlParser::getArgument(set, "k"), "v") << set;
        EXPECT_EQ(UrlParser(set).getArgument("k"), "v") << set;
    }
    // The fragment's own look-alikes are no arguments.
    std::string url = "x?a=1#k=2";
    EXPECT_EQ(UrlParser::getArgument(url, "k"), "");
    EXPECT_FALSE(UrlParser::removeArgument(url, "k"));
    EXPECT_EQ(UrlParser("x?a=1#&k=2").getArgument("k"), "");
    EXPECT_EQ(UrlParser::getArgument("x?k=1#2", "k"), "1");
}

TEST(UrlParser, TakesAUrlApart) {
    // The nameless =2 is dropped, the later a replaces the earlier one, and its second '=' is left
    // out, so %41=b reads as Ab.
    const UrlResponseParser parsed("x?a=1&=2&flag&a=%41=b");
    EXPECT_EQ(parsed.getValues(), (StringMap{{"a", "Ab"}, {"flag", ""}}));
    EXPECT_EQ(UrlParser::replaceHost("https://old.example:8/p?q", "new.example"),
              "https://new.example:8/p?q");
    EXPECT_EQ(UrlParser::replaceHost("/relative", "new.example"), "");
}

TEST(UrlProcessor, FillsPlaceholdersAndLeavesEscapesAlone) {
    UrlProcessor urls;
    urls.setVar("SSO", "a b&c");
    urls.setVar("ACCOUNT", "7");
    // A variable's value is encoded when it is filled in, but a constant goes in as it stands, and
    // the placeholders inside it are filled too.
    urls.setConstant("ROOT", "https://h/%ACCOUNT%");
    // Pairing percent signs alone would take the C3 in %C3%A9 for a name. An unknown name becomes
    // empty, and a lone percent sign stays.
    const std::pair<const char*, const char*> cases[] = {
        {"?t=%SSO%&u=%UNKNOWN%&t=%SSO%", "?t=a%20b%26c&u=&t=a%20b%26c"},
        {"a%20b%2Fc", "a%20b%2Fc"},
        {"caf%C3%A9teria%20%SSO%%2F", "caf%C3%A9teria%20a%20b%26c%2F"},
        {"%C3%A9%ACCOUNT%&%ACCOUNT%%ACCOUNT%", "%C3%A97&77"},
        {"100%&t=%ACCOUNT%", "100%&t=7"},
        {"%ROOT%/page", "https://h/7/page"},
    };
    for (const auto& [pattern, filled] : cases) EXPECT_EQ(urls.processUrl(pattern), filled);
    EXPECT_THAT(urls.processUrl("%ANTI_CACHE%"), testing::MatchesRegex("[1-9a-f][0-9a-f]{10}"));
}

TEST(UrlProcessor, RecognisesAnInterceptedUrlByItsTemplateOrItsWholePattern) {
    UrlProcessor urls;
    urls.setVar("LANG", "de");
    // An unclosed group is no valid pattern; the entries after it must still work.
    urls.setInterceptedUrl("BROKEN", "", "(", false);
    urls.setInterceptedUrl("CASHIER", "https://h/%LANG%/Cashier/", "", false);
    urls.setInterceptedUrl("LOGIN", "", R"(https://h/login\?(a=(\d+))?(b)?)", true);
    urls.updateAll();

    std::vector<std::string> groups;
    // A template matches without regard to case, trailing slashes or the query, and yields no
    // groups. A pattern has to cover the whole URL, so "&more" spoils the next match.
    EXPECT_EQ(urls.matchInterceptedUrl("HTTPS://h/de/cashier//?x=1", groups), "CASHIER");
    EXPECT_EQ(urls.matchInterceptedUrl("https://h/login?a=12&more", groups), "");
    EXPECT_EQ(urls.matchInterceptedUrl("", groups), "");
    EXPECT_TRUE(groups.empty());
    EXPECT_EQ(urls.matchInterceptedUrl("https://h/login?a=12", groups), "LOGIN");
    EXPECT_THAT(groups, ElementsAre("https://h/login?a=12", "a=12", "12", ""));
    EXPECT_TRUE(urls.getInterceptedAllowLoad("LOGIN"));
}

TEST(UrlProcessor, AHugeUrlNeitherCrashesNorHangsAPattern) {
    UrlProcessor urls;
    for (const char* costly : {"(a|b)*c", "(a+)+[bc]", ".*[a-z]+[!#]"})
        urls.setInterceptedUrl(costly, "", costly, false);
    urls.setInterceptedUrl("plain", "", ".*=(.*)", false);

    std::vector<std::string> groups;
    // The URL ends in 1, so none of the costly patterns can match it whole. Giving up on them must
    // not exhaust time or stack, and the plain one must still be found.
    EXPECT_EQ(urls.matchInterceptedUrl(std::string(1'000'000, 'a') + "=c1", groups), "plain");
    EXPECT_EQ(groups.at(1), "c1");
}

TEST(UrlProcessor, KeepsPagesByName) {
    using casino_common::VisibilityType;
    UrlProcessor urls;
    urls.setVar("LANG", "de");
    // updateAll keeps %LATER%, which has no value, while processUrl would empty it. Only one of
    // the two parts of the page to show before is filled, so it counts as none.
    urls.setUrl("HELP", "h/%LANG%/%LATER%", false, "A,B", VisibilityType::Hidden, {"LOGIN", ""});
    urls.updateAll();

    EXPECT_EQ(urls.getUrl("HELP"), "h/de/%LATER%");
    EXPECT_EQ(urls.getUrlLoadingScreenVisibility("H/DE/%LATER%"), VisibilityType::Hidden);
    EXPECT_TRUE(urls.getUrlIgnoreInterceptors("HELP")->isIgnoredInterceptor("B"));
    EXPECT_FALSE(urls.getUrlIgnoreInterceptors("HELP")->isIgnoredInterceptor("C"));
    EXPECT_EQ(urls.getBeforeUrl("HELP"), nullptr);
}

TEST(UrlsManager, TheVariablesFollowTheSession) {
    UrlProcessor& urls = *UrlProcessor::GetInstance();
    UrlsManager manager;
    SessionInfo session;
    session.currencyCode = "EUR";
    session.ssoToken = "token";
    CommonModel::write(nullptr, session);
    manager.update();
    EXPECT_EQ(urls.processUrl("%CURRENCY%/%SSO%/%WORKFLOW%"), "USD/token/0");
    EXPECT_FALSE(manager.update());

    session.loggedIn = true;
    CommonModel::write(nullptr, session);
    EXPECT_TRUE(manager.update());
    EXPECT_EQ(urls.processUrl("%CURRENCY%"), "EUR");
    // The model is shared, so it is put back to an empty session for the cases that follow.
    CommonModel::write(nullptr, SessionInfo());
}

TEST(Binding, ReadsBothShapesAndRefusesTheRest) {
    // Either shape will do: requestId with host and operationType, or key with url. A method that
    // is missing or no text means POST, and a requestId of the wrong type refuses the binding even
    // beside a good key.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"requestId": "A", "host": "h", "operationType": "op", "method": "get"})", "A GET h/op"},
        {R"({"requestId": "A", "operationType": "op", "method": 1})", "A POST "},
        {R"({"key": "B", "url": "u", "beforeUrl": {"urlKey": "half"}})", "B POST u"},
        {R"({"requestId": 1, "key": "B", "url": "u"})", "refused"},
        {R"({"key": "B"})", "refused"},
        {R"({"key": "", "url": "u"})", "refused"},
        {"[]", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        json::Document document;
        kivra::parseJson(text, document);
        Binding read;
        const bool accepted = read.deserialize(document);
        EXPECT_EQ(accepted ? read.key + " " + RequestTypeToString(read.method) + " " + read.url : "refused",
                  expected);
        EXPECT_EQ(read.beforeUrlKey, "");
    }
}

}  // namespace
}  // namespace common
