/*
 * Runs a WebView against a real browser and a local WebSite, and compares the order of its
 * callbacks, the pixels on the stage and what the pages say back to the site. The callbacks append
 * to events, asked and navigations. Most tests load a page or tap the link in its middle, then
 * call settle, which waits for the browser to rest and takes the events gathered so far. Because
 * browser work spans many frames, anything without a callback is polled through waitUntil.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <utility>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/web/Browser.h"
#include "engine/web/WebView.h"
#include "tests/support/Processes.h"
#include "tests/support/Stage.h"
#include "tests/support/WebSite.h"

namespace kivra::ui {
namespace {

using test::linkTo;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kBlue{0, 0, 255};
constexpr Vec2 kMiddle{200, 300};

/// A view from (100, 200) to (300, 400) that refuses every URL with "refused" in it.
class WebViewTest : public testing::Test {
protected:
    WebViewTest() {
        view->setContentSize({200, 200});
        view->setPosition(kMiddle);
        // The event name is captured by copy because the parameter it comes from is gone once the
        // callback has been made.
        const auto note = [this](std::string event) {
            return [this, event](const std::string&) { events.push_back(event); };
        };
        // Records the navigation before deciding on it, so refused URLs appear in asked and
        // navigations as well.
        const auto shouldStart = [this](const WebView::Navigation& navigation) {
            asked.push_back(navigation.url);
            navigations.push_back(navigation);
            return navigation.url.find("refused") == std::string::npos;
        };
        view->setCallbacks({shouldStart, note("start"), note("cancel"), note("fail"), note("finish"),
                            [this](Texture* picture) { screenshot = picture; }});
    }

    /// Gives the events since the last time, once the browser has come to rest.
    std::vector<std::string> settle() {
        EXPECT_TRUE(stage.waitUntil([] { return !web::browser().isBusy(); }));
        // Emptying the list means each call gives only what is new. Events that a test has not
        // taken yet turn up in the next result.
        return std::exchange(events, {});
    }
    std::vector<std::string> load(const std::string& url) {
        view->loadURL(url);
        return settle();
    }
    std::vector<std::string> tap() {
        stage.tapAt(kMiddle);
        return settle();
    }
    bool hears(const std::string& text) {
        return stage.waitUntil([&] { return site.countSaid(text) > 0; });
    }
    bool comesToShow(Vec2 point, Color color) {
        return stage.waitUntil([&] { return stage.pixel(point) == color; });
    }

    test::WebSite site;
    test::Stage stage;
    // Belongs to the stage's scene, and its initializer needs stage, so it must be declared after
    // it.
    WebView* view = stage.add<WebView>();
    std::vector<std::string> asked;
    std::vector<WebView::Navigation> navigations;
    std::vector<std::string> events;
    Ptr<Texture> screenshot;
};

TEST_F(WebViewTest, APageIsOnScreenWhenItHasFinishedAndFollowsTheViewsSize) {
    // No browser process runs until a page is first loaded.
    EXPECT_THAT(test::browserProcesses(), IsEmpty());
    view->loadHTMLString("<body style='margin:0;background:blue'><div style='height:50vh;background:red'>",
                         "");
    EXPECT_THAT(settle(), ElementsAre("start", "finish"));
    // Stage y grows upwards, so y 398 is at the top of the page, in its red half, and y 202 at the
    // bottom, in the blue. The third point lies 2 points outside the view.
    EXPECT_EQ(stage.pixel({102, 398}), kRed);
    EXPECT_EQ(stage.pixel({298, 202}), kBlue);
    EXPECT_EQ(stage.pixel({302, 202}), kBlack);

    view->takeScreenshot();
    stage.runFrames(2);
    ASSERT_TRUE(screenshot);
    stage.add<Sprite>(SpriteFrame::of(screenshot, "copy"))->setPosition({500, 800});
    // The copy is centred on y 800, so this point is in its upper half; a picture that came out
    // upside down would be blue here.
    EXPECT_EQ(stage.pixel({500, 850}), kRed);

    view->setContentSize({300, 400});
    // About the same middle the view now spans (50, 100) to (350, 500), which puts this point just
    // inside the new corner.
    EXPECT_TRUE(comesToShow({348, 102}, kBlue));
}

TEST_F(WebViewTest, AWidePageIsShrunkToFitOnlyWhenAsked) {
    const std::string url =
        site.put("/", "<div style='width:400px;height:400px;border-right:400px solid blue'>");
    load(url);
    // The point is 180 from the view's left edge. Unscaled, that is still the white box, 400 wide.
    // Shrunk to about a quarter, it stands for roughly 720 page pixels, which is in the blue
    // border.
    EXPECT_EQ(stage.pixel({280, 380}), kWhite);
    view->setScalesPageToFit(true);
    load(url);
    EXPECT_EQ(stage.pixel({280, 380}), kBlue);
}

TEST_F(WebViewTest, TapsDragsAndKeysReachThePage) {
    load(site.put(
        "/", R"(<form onsubmit="say(field.value); return false"><input id=field style="height:150px"></form>
        <div style="height:900px;background:blue"></div>
        <script>onclick = event => say(`click ${event.x} ${event.y}`)</script>)"));
    // The view's top left corner is (100, 400), so this is page point (30, 10), inside the tall
    // field, which takes the focus for the typing below.
    stage.tapAt({130, 390});
    EXPECT_TRUE(hears("click 30 10"));

    // Qualified because the fixture's own events list hides the function of that name. Enter
    // submits the form, whose handler says the value and returns false so that the page stays.
    kivra::events().dispatchKey(KeyCode::Text, "Grüßx");
    kivra::events().dispatchKey(KeyCode::Backspace);
    kivra::events().dispatchKey(KeyCode::Enter);
    EXPECT_TRUE(hears("Grüß"));

    // The middle is 100 down the page, still within the field 150 high. Dragging up by 180 brings
    // the blue block there.
    EXPECT_NE(stage.pixel(kMiddle), kBlue);
    stage.touchDown({200, 210});
    for (float y = 250; y <= 390; y += 20) {
        stage.touchMove({200, y});
        // Of moves that all come at once, WebKit may follow only the first.
        settle();
    }
    stage.touchUp({200, 390});
    EXPECT_TRUE(comesToShow(kMiddle, kBlue));
}

// WebKit crashes on such a page when its media plug-ins are not installed.
TEST_F(WebViewTest, APageMayHaveSoundAndVideo) {
    // The site has no /film, so the video's error handler speaks, while the page itself must still
    // finish without a failure.
    const std::string url = site.put("/",
                                     "<video src=/film onerror=\"say('tried')\"></video>"
                                     "<script>new AudioContext().createOscillator().start()</script>");
    EXPECT_THAT(load(url), ElementsAre("start", "finish"));
    EXPECT_TRUE(hears("tried"));
}

TEST_F(WebViewTest, ItGoesThroughItsHistory) {
    // The innermost page is made first, as each link needs the URL of the next: /first leads to
    // /second, and /second to a place within itself.
    load(site.put("/first", linkTo(site.put("/second", linkTo("#place", "blue")))));
    EXPECT_FALSE(view->canGoBack());
    EXPECT_THAT(tap(), ElementsAre("start", "finish"));
    ASSERT_TRUE(view->canGoBack());

    view->goBack();
    settle();
    EXPECT_EQ(stage.pixel(kMiddle), kRed);
    ASSERT_TRUE(view->canGoForward());
    view->goForward();
    settle();
    EXPECT_EQ(stage.pixel(kMiddle), kBlue);

    // Following a link within the page raises no events, while loading such an address from the
    // program reports a finish without a start.
    EXPECT_THAT(tap(), IsEmpty());
    EXPECT_THAT(load(site.url("/second#other")), ElementsAre("finish"));
}

TEST_F(WebViewTest, AFailedLoadIsReportedAndIsTheOneThatIsReloaded) {
    // In turn: a page that is not there, a server error, a redirect to itself, and a port where no
    // server is expected.
    for (const std::string& url : {site.url("/missing"), site.put("/broken", "Sorry", 500),
                                   site.redirect("/loop", "/loop"), std::string("http://127.0.0.1:2/")}) {
        EXPECT_THAT(load(url), ElementsAre("start", "fail", "finish")) << url;
        load(site.put("/good", linkTo(url)));
        EXPECT_THAT(tap(), ElementsAre("start", "fail", "finish")) << url;
        // Must try the failed URL again, not the /good page that was loaded before it.
        view->reload();
        EXPECT_THAT(settle(), ElementsAre("start", "fail", "finish")) << url;
    }
    // A frame that fails does not make its page fail.
    EXPECT_THAT(load(site.put("/framed", "<iframe src=/missing></iframe>")), ElementsAre("start", "finish"));
}

TEST_F(WebViewTest, ANavigationThatLeadsNowhereLeavesThePageAsItIs) {
    // A navigation refused outright, or to an address that is no web page, raises no events. One
    // refused only after a redirect has already started, so it is cancelled.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {site.url("/refused"), {}},
        {"mailto:help@example.com", {}},
        {site.redirect("/away", "/refused"), {"start", "cancel"}},
    };
    for (const auto& [url, expected] : cases) {
        load(site.put("/", linkTo(url)));
        EXPECT_EQ(tap(), expected) << url;
        EXPECT_THAT(asked, testing::Contains(url));
        EXPECT_EQ(stage.pixel(kMiddle), kRed);
    }
    // The refusal comes before any request is sent, even when a redirect led there.
    EXPECT_EQ(site.countRequests("/refused"), 0);
}

TEST_F(WebViewTest, ANavigationNamesThePageThatAskedForItAndARedirectSaysSo) {
    const std::string page = site.put("/", linkTo(site.redirect("/away", "/refused")));
    load(page);
    tap();
    // The page that asked, and whether it is a redirect.
    const auto askedAbout = [this](const std::string& url) -> std::pair<std::string, bool> {
        const auto found = std::ranges::find(navigations, url, &WebView::Navigation::url);
        // Gives a value that no expectation matches, so an unasked URL fails the test without
        // reading past the end.
        if (found == navigations.end()) return {"never asked", false};
        return {found->referrer, found->redirect};
    };
    EXPECT_EQ(askedAbout(page), std::pair(std::string(), false));
    EXPECT_EQ(askedAbout(site.url("/away")), std::pair(page, false));
    // The target of a redirect still names the page with the link, not the address that
    // redirected.
    EXPECT_EQ(askedAbout(site.url("/refused")), std::pair(page, true));
}

TEST_F(WebViewTest, ANewerLoadTakesThePlaceOfOneInFlight) {
    site.hold("/slow");
    view->loadURL(site.url("/slow"));
    // Waits until the site has the request and the start is noted, so the next load really meets
    // one in flight. That start is left in events and is the first of the two below; the replaced
    // load reports neither failure nor cancel.
    ASSERT_TRUE(stage.waitUntil([&] { return site.countRequests("/slow") == 1 && !events.empty(); }));
    EXPECT_THAT(load(site.put("/", "")), ElementsAre("start", "start", "finish"));
}

TEST_F(WebViewTest, OnlyTheProgramMayLoadAFile) {
    const std::string secret = "file://" + stage.writeFile("secret.html", "<body bgcolor=blue>");
    // The space in the name checks that a path is turned into a proper URL. The page tries to
    // reach the other file both by its link and by a frame.
    view->loadFile(
        stage.writeFile("my page.html", linkTo(secret) + "<iframe src='" + secret + "'></iframe>"));
    EXPECT_THAT(settle(), ElementsAre("start", "finish"));
    EXPECT_THAT(tap(), IsEmpty());
    EXPECT_EQ(stage.pixel(kMiddle), kRed);
    // The program's own load is the only one put to the callback.
    EXPECT_THAT(asked, testing::SizeIs(1));
}

TEST_F(WebViewTest, APageWhoseProcessOrBrowserDiesFailsAndCanBeReloaded) {
    load(site.put("/", linkTo("/")));
    for (const auto victims : {test::pageProcesses, test::browserProcesses}) {
        // The list is fetched anew in each round, because the processes change after every reload.
        for (const pid_t process : victims()) kill(process, SIGKILL);
        // The browser may not count as busy before the death is noticed, so settle alone could
        // return too early.
        ASSERT_TRUE(stage.waitUntil([&] { return events.size() >= 2; }));
        EXPECT_THAT(settle(), ElementsAre("fail", "finish"));
        view->reload();
        EXPECT_THAT(settle(), ElementsAre("start", "finish"));
        EXPECT_THAT(tap(), ElementsAre("start", "finish"));
    }
}

TEST_F(WebViewTest, APageThatHangsFails) {
    EXPECT_THAT(load(site.put("/", "<script>for (;;);</script>")), ElementsAre("start", "fail", "finish"));
    EXPECT_THAT(load(site.put("/next", "")), ElementsAre("start", "finish"));
}

TEST_F(WebViewTest, TheEnvironmentsProxyIsUsedButNotForLoopback) {
    test::WebSite proxy;
    // Set before the first load, since the browser process only starts then.
    const test::ScopedVariable variable("http_proxy", proxy.url(""));
    EXPECT_THAT(load(site.put("/", "")), ElementsAre("start", "finish"));
    load("http://games.invalid/");
    // The .invalid domain is reserved and never resolves, so only the proxy can receive this
    // request. Finding it alone also shows that the loopback page went direct.
    EXPECT_THAT(proxy.requests(), ElementsAre("http://games.invalid/"));
}

TEST_F(WebViewTest, AfterForgettingTheSitesNoPageFindsWhatOneBeforeKept) {
    const std::string page = site.put("/", R"(<script>
        say(document.cookie + ' ' + localStorage.getItem('kept'));
        document.cookie = 'kept=cookie; max-age=999';
        localStorage.setItem('kept', 'item');
        </script>)");
    // Finds nothing kept and says " null", the first of the three counted here; the second load
    // finds both the cookie and the item.
    load(page);
    load(page);
    ASSERT_TRUE(hears("kept=cookie item"));
    const std::vector<pid_t> first = test::browserProcesses();

    // The program stays as long as its page, until a page opens after it all the same.
    web::browser().forgetSites();
    stage.runFrames(10);
    EXPECT_TRUE(std::ranges::all_of(first, test::isAlive));
    // The first view keeps its page open, so the old processes are still alive when this one asks
    // for a fresh start.
    auto* next = stage.add<WebView>();
    next->loadURL(page);
    EXPECT_TRUE(stage.waitUntil([&] { return site.countSaid(" null") == 2; }));
    EXPECT_TRUE(stage.waitUntil([&] { return std::ranges::none_of(first, test::isAlive); }));
    EXPECT_TRUE(stage.waitUntil([] { return !web::browser().isBusy(); }));

    // Or it ends with its last page.
    web::browser().forgetSites();
    // This was the last living page, as the first view's page went with the old processes.
    next->removeFromParent();
    EXPECT_TRUE(stage.waitUntil([] { return test::browserProcesses().empty(); }));
    stage.add<WebView>()->loadURL(page);
    EXPECT_TRUE(stage.waitUntil([&] { return site.countSaid(" null") == 3; }));
}

}  // namespace
}  // namespace kivra::ui
