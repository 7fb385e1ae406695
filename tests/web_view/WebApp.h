/*
 * Fixture and matchers for the tests of the web app. open() builds a new framework around the
 * given properties, points `responses` and `caught` at the new probe's records and enters the
 * scenes; load(), tap() and follow() then act and settle. core(), probe() and isOpen() reach into
 * the framework, so open() must come first. The site, the stage and the two singletons last for
 * the whole test, so requests, variables and URLs carry over from one open() to the next.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "common/model/CommonModel.h"
#include "common/url/UrlProcessor.h"
#include "contract/FrameworkMessages.h"
#include "contract/WebViewMessages.h"
#include "engine/web/Browser.h"
#include "tests/framework/Framework.h"
#include "tests/support/WebSite.h"
#include "web_view/App.h"

namespace web_view {

/// The app "Web" in a scene of its own, entered from the scene "Before", with the real browser. The test
/// is the app that steers it.
class WebApp : public testing::Test {
protected:
    static constexpr kivra::Vec2 kMiddle{320, 488};

    ~WebApp() override {
        // Members are destroyed only after this body, so without the reset the framework would
        // outlive the singletons that its apps use. Destroying those keeps one test's URLs and
        // model out of the next.
        framework.reset();
        common::UrlProcessor::DestroyInstance();
        common::CommonModel::DestroyInstance();
    }

    static common::UrlProcessor& urls() { return *common::UrlProcessor::GetInstance(); }
    static void intercept(const std::string& name, const std::string& pattern, bool allowLoad = false) {
        urls().setInterceptedUrl(name, "", pattern, allowLoad);
    }
    template <class Entry, class Change>
    void change(Change edit) {
        Entry entry = common::CommonModel::read<Entry>();
        edit(entry);
        // Before the first open() there is no core to pass, so a test can prepare the model ahead
        // of it.
        common::CommonModel::write(framework ? &core() : nullptr, entry);
    }

    /// `properties` are the members of a JSON object.
    void open(const std::string& properties = R"("gameMode": "1")") {
        framework.reset();
        framework.emplace(core::AppRegistry{{"Web", "WebView", &createApp}},
                          fmt::format(kConfiguration, properties));
        responses = &probe().record<LoadUrlResponse>();
        caught = &probe().record<UrlCatched>();
        // Before runs first so that going back from Web has a scene to return to.
        for (const char* scene : {"Before", "Web"}) {
            core().runScene(scene);
            settle();
        }
    }
    bool isOpen() const { return framework->coreOf("Web") != nullptr; }

    test::TestApp& probe() { return framework->probe(); }
    core::ICore& core() { return probe().core(); }
    /// Runs until the browser and the bus have nothing more to say.
    void settle() {
        // The frames may start another load, so the loop repeats until the browser is still idle
        // after them. A failed wait returns from settle() alone; the test goes on.
        do {
            ASSERT_TRUE(stage.waitUntil([] { return !kivra::web::browser().isBusy(); }));
            stage.runFrames(3);
        } while (kivra::web::browser().isBusy());
    }
    void load(const std::string& url, const std::string& name = "") {
        core().publish<LoadUrlRequest>(url, name);
        settle();
    }
    void tap() {
        stage.tapAt(kMiddle);
        settle();
    }
    /// Loads a page with a link, and taps that.
    void follow(const std::string& link) {
        // The counter gives each page a path of its own, /link1 and then /link2, so a load is not
        // taken for the page already showing.
        load(site.put(fmt::format("/link{}", ++links), test::linkTo(link)));
        tap();
    }
    bool eventually(const std::function<bool()>& done) { return stage.waitUntil(done); }
    bool showsPage() const { return stage.find("WebView/page") && !stage.find("spinner"); }

    test::WebSite site;
    test::Stage stage;
    std::optional<test::Framework> framework;
    std::vector<LoadUrlResponse>* responses = nullptr;
    std::vector<UrlCatched>* caught = nullptr;

private:
    // fmt turns doubled braces into single ones, and the lone pair takes the properties:
    // "gameMode": "1" becomes {"gameMode": "1"}.
    static constexpr char kConfiguration[] = R"({{
        "Apps": [{{"Name": "Web"}}, {{"Name": "BalancePage", "LaunchName": "TestApp", "Type": "Service"}}],
        "View": {{"MainScene": "Main", "Scenes": [
            {{"Name": "Main", "Children": [{{"Name": "Screen"}}]}},
            {{"Name": "Before", "Children": [{{"Name": "Screen"}}]}},
            {{"Name": "Web", "Children": [{{"App": "Web", "Properties": {{{}}}}}]}}]}}}})";

    int links = 0;
};

MATCHER_P2(Answers, url, succeeded, "") {
    return arg.url == url && arg.succeeded == succeeded;
}

MATCHER_P(Named, name, "") {
    return arg.name == name;
}

}  // namespace web_view
