/*
 * Checks how pages are loaded: how a URL is filled in, when a load is answered as a success, how
 * URLs are chained and caught, and when the spinner stands in for the page. Tests publish requests
 * or tap the link in the middle of the page, then compare the site's requests, the responses and
 * the caught URLs. load() and tap() settle by themselves, so a test that looks at an unfinished
 * load holds the path at the site, skips those helpers and releases the path afterwards.
 */
#include "core/CoreImpl.h"
#include "tests/web_view/WebApp.h"

namespace web_view {
namespace {

using casino_common::VisibilityType;
using common::GameSpinnerType;
using test::linkTo;
using testing::ElementsAre;
using testing::IsEmpty;

using Loading = WebApp;

TEST_F(Loading, TheUrlOfThePropertiesIsFilledUnlessItIsDirect) {
    urls().setVar("SSO", "secret");
    const std::string url = R"("url": ")" + site.put("/", "") + R"(?t=%SSO%")";
    open(url);
    open(url + R"(, "isDirect": "1")");
    // The site outlives both apps, so its list has one request from each open().
    EXPECT_THAT(site.requests(), ElementsAre("/?t=secret", "/?t=%SSO%"));
}

TEST_F(Loading, AUrlIsASuccessAtOnceOnlyWhileItsPageIsShowing) {
    open();
    const std::string url = site.url("/game");
    load(url);
    EXPECT_THAT(*responses, ElementsAre(Answers(url, false)));
    EXPECT_TRUE(stage.find("spinner"));

    site.put("/game", linkTo(site.put("/help", "")));
    load(url);
    load(url);
    // The load that failed, before the page existed, asked for /game four times. Of the two loads
    // after it only the first adds a request; the second finds its page showing and is answered
    // without one.
    EXPECT_EQ(site.countRequests("/game"), 4 + 1);
    EXPECT_THAT(*responses, ElementsAre(Answers(url, false), Answers(url, true), Answers(url, true)));

    // The tap leads to /help, so /game is no longer showing and the next load has to ask the site
    // again.
    tap();
    load(url);
    EXPECT_EQ(site.countRequests("/game"), 4 + 2);
    EXPECT_TRUE(showsPage());

    core().publish<ReloadUrlRequest>(common::StringMap{{"b", "2"}, {"a", "1"}});
    settle();
    // The parameters come out sorted by name, not in the order given.
    EXPECT_EQ(site.requests().back(), "/game?a=1&b=2");
}

TEST_F(Loading, TheUrlThatWasAskedForIsNotIntercepted) {
    intercept("MENU", ".*");
    open();
    // The pattern matches every URL, so a page gets through only as the one that was asked for.
    // /GAME/ still counts as /game in spite of its case and last slash, while /other is caught
    // before the site sees a request.
    load(site.put("/game", linkTo(site.put("/GAME/", linkTo("/other")))));
    tap();
    tap();
    EXPECT_THAT(site.requests(), ElementsAre("/game", "/GAME/"));
    EXPECT_THAT(*caught, ElementsAre(Named("MENU")));
}

TEST_F(Loading, NewPropertiesStartAfreshWithoutHistory) {
    open();
    follow(site.put("/second", ""));
    const common::StringMap properties{{"url", site.put("/new", "")}};
    core::CoreImpl::instance().getAppNode("Web")->setProperties(properties);
    settle();
    EXPECT_THAT(responses->back(), Answers(site.url("/new"), true));
    EXPECT_FALSE(responses->back().gameMode);

    // A single press leaves, so neither earlier page is in the history. It leads to Before, as
    // game mode has gone with the old properties.
    stage.pressBack();
    settle();
    EXPECT_EQ(framework->sceneName(), "Before");
}

TEST_F(Loading, OnlyHttpAndHttpsAreLoaded) {
    open();
    for (const char* url :
         {"file:///etc/passwd", "javascript:say('x')", "data:text/html,x", "http://", "/game"}) {
        load(url);
        // Taking the responses out leaves the record empty, so each round sees just its own
        // answer.
        EXPECT_THAT(std::exchange(*responses, {}), ElementsAre(Answers(url, false)));
        EXPECT_FALSE(stage.find("WebView/page"));
    }
}

TEST_F(Loading, AUrlThatLeadsToNoPageIsAFailureRatherThanNoAnswer) {
    open();
    // Both URLs are good in themselves and fail only where they redirect to; the answer must still
    // carry the URL that was asked for.
    for (const std::string& url :
         {site.redirect("/mail", "mailto:a@example.com"), site.redirect("/file", "file:///etc/passwd")}) {
        load(url);
        EXPECT_THAT(std::exchange(*responses, {}), ElementsAre(Answers(url, false)));
    }
}

TEST_F(Loading, AChainOfUrlsLoadsInOrder) {
    change<common::AppsFlyerInfo>([](auto& info) { info.wm = "spring"; });
    intercept("SIGNED_IN", ".*/signed-in");
    intercept("DEPOSIT", ".*/cashier");
    const std::string form = site.put("/form", linkTo(site.put("/cashier", "")));
    urls().setUrl("SIGN_IN", site.put("/sign-in", linkTo("/signed-in")), false, "", {}, {});
    // Loading REGISTRATION shows SIGN_IN first and goes on to the form once SIGNED_IN is reached.
    // DEPOSIT in its own list lets /cashier load there, although it matches an interception.
    urls().setUrl("REGISTRATION", form, false, "MENU,DEPOSIT", {}, {"SIGN_IN", "SIGNED_IN"});
    urls().updateAll();
    open();

    load("", "UNKNOWN");
    load("", "REGISTRATION");
    // An unknown name gets no response, and the sign-in page is just a step, so it gets none
    // either.
    EXPECT_THAT(*responses, IsEmpty());
    tap();
    EXPECT_THAT(*responses, ElementsAre(Answers(form + "?wm=spring", true)));
    tap();
    // /signed-in is absent: reaching it moves the chain on without a request and without a
    // UrlCatched.
    EXPECT_THAT(site.requests(), ElementsAre("/sign-in", "/form?wm=spring", "/cashier"));
    EXPECT_THAT(*caught, IsEmpty());
}

TEST_F(Loading, TheSpinnerFollowsItsTypeAndTheUrlsOwnSetting) {
    // Never wins even over a URL marked Visible. Hidden applies to the URL that is set up as
    // FIRST, so with EveryLoad /first has no spinner and /later has one.
    const struct {
        GameSpinnerType type;
        VisibilityType forUrl;
        bool atFirst;
        bool later;
    } cases[] = {
        {GameSpinnerType::EveryLoad, VisibilityType::Default, true, true},
        {GameSpinnerType::FirstLoad, VisibilityType::Default, true, false},
        {GameSpinnerType::Never, VisibilityType::Visible, false, false},
        {GameSpinnerType::EveryLoad, VisibilityType::Hidden, false, true},
    };
    const auto spinsFor = [this](const std::string& path) {
        // The path is held before the request goes out, so the load cannot finish before the
        // spinner is looked for.
        site.hold(path);
        core().publish<LoadUrlRequest>(site.put(path, ""));
        stage.runFrames(2);
        const bool spins = stage.find("spinner");
        // Exactly one of the two may be there: a page next to the spinner fails, and so does
        // neither.
        EXPECT_NE(stage.find("WebView/page") != nullptr, spins) << path << ": the page or the spinner";
        site.release(path);
        settle();
        EXPECT_TRUE(showsPage());
        return spins;
    };
    for (const auto& each : cases) {
        change<common::AppInfo>([&](auto& info) { info.features.gameSpinnerType = each.type; });
        urls().setUrl("FIRST", site.url("/first"), false, "", each.forUrl, {});
        urls().updateAll();
        open();
        EXPECT_EQ(spinsFor("/first"), each.atFirst);
        EXPECT_EQ(spinsFor("/later"), each.later);
    }
}

TEST_F(Loading, OnlyANewMainDocumentBringsTheSpinnerBack) {
    intercept("DEPOSIT_REDIRECT", ".*/cashier");
    open();
    auto& spinner = probe().record<ShowLoadingSpinner>();
    site.put("/frame", "");
    for (const char* link : {"javascript:void document.body.append(Object.assign("
                             "document.createElement('iframe'), {src: '/frame'}))",
                             "#rules", "mailto:help@example.com", "zavoex://?other", "about:blank"}) {
        // The number makes each URL new: the first is /?0, the next /?1. The same URL again would
        // count as showing and be answered without loading the new link.
        load(site.put("/", linkTo(link)) + "?" + std::to_string(responses->size()));
        spinner.clear();
        tap();
        // This also holds when no message came at all; what it rules out is a spinner being shown.
        EXPECT_THAT(spinner, testing::Each(testing::Field(&ShowLoadingSpinner::show, false))) << link;
        EXPECT_TRUE(showsPage()) << link;
    }
    EXPECT_TRUE(eventually([&] { return site.countRequests("/frame") == 1; }));

    load(site.put("/", linkTo(site.redirect("/slow", "/cashier"))));
    site.hold("/slow");
    // tap() would settle, and so wait for the held answer, before the spinner could be seen.
    stage.tapAt(kMiddle);
    EXPECT_TRUE(eventually([&] { return stage.find("spinner"); }));
    site.release("/slow");
    settle();
    // The redirect ends in a caught URL, so no new document comes and the old page has to return
    // from behind the spinner.
    EXPECT_THAT(*caught, ElementsAre(Named("DEPOSIT_REDIRECT")));
    EXPECT_TRUE(showsPage());
}

}  // namespace
}  // namespace web_view
