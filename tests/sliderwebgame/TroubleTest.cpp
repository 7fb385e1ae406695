#include <algorithm>
#include <csignal>

#include "tests/sliderwebgame/WebGame.h"
#include "tests/support/Processes.h"

namespace sliderwebgame {
namespace {

using test::browserProcesses;
using test::linkTo;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

bool allEnd(const std::vector<pid_t>& processes) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (std::ranges::any_of(processes, test::isAlive)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

TEST(Trouble, APageThatDoesNotLoadIsTriedFourTimesAndReportedOnceAtEachInit) {
    WebGame game;
    auto& host = game.host;
    const std::string missing = game.site.url("/missing");
    for (const std::string& url : {missing, missing, std::string("http://127.0.0.1:2/"),
                                   game.site.redirect("/loop", "/loop"), std::string("file:///etc/passwd")}) {
        game.setUrl(url);
        host.forgetMessages();
        host.init(kLiveRoulette);
        EXPECT_THAT(host.until("E_ERROR"), AllOf(HasSubstr("E_ERROR(1)"), HasSubstr("Load url failed")))
            << url;
        host.wait(5);
        EXPECT_EQ(host.count("E_ERROR"), 1) << url;
        EXPECT_EQ(host.count("Initialized"), 0) << url;
    }
    EXPECT_EQ(game.site.countRequests("/missing"), 2 * 4);
}

TEST(Trouble, AConfigurationWithoutAUrlFailsTheInit) {
    WebGame game;
    auto& host = game.host;
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Id": "CASINO/SPORT/Sandbox/AN/80192/CONFIG", "C": []}])", "1"},
        {R"([{"Id": "CASINO/SPORT/Sandbox/AN/80192/CONFIG", "C": {}}])", "5"},
        {"<html>", "-1"},
    };
    for (const auto& [answer, errorId] : cases) {
        host.server().answerNext("configurations", answer);
        host.init(kLiveRoulette);
        EXPECT_THAT(host.until("ErrorId"), testing::ContainsRegex(std::string("ErrorId\":\"?") + errorId));
        EXPECT_THAT(host.until("E_ERROR"), AllOf(HasSubstr("E_ERROR(5)"), HasSubstr("Configuration error")));
    }
    EXPECT_THAT(browserProcesses(), IsEmpty());
}

TEST(Trouble, WithoutWebKitAWebGameFailsToLoadAndTheTablesRun) {
    const test::TempFolder libraries;
    libraries.write("libWPEWebKit-1.1.so.0", "not a library");
    const test::ScopedVariable path("LD_LIBRARY_PATH", libraries.path());
    WebGame game;
    game.host.init(kSlot);
    game.host.until("Load url failed");
    game.host.open(kRoulette);
}

TEST(Trouble, ABrokenInterceptorIsSkippedAndTheOthersWork) {
    WebGame game({.launcher = "play_odd_interceptors"});
    game.open(linkTo("http://cashier.invalid/EN?amount=5"));
    game.tapPage();
    game.host.until("OpenCashier");
    game.host.wait(1);
    EXPECT_TRUE(game.host.shows("WebView/page"));

    game.setUrl(game.site.put("/other", linkTo(game.site.put("/limits", ""))));
    game.host.open(kLiveRoulette);
    game.tapPage();
    game.host.until("OpenResponsibleGaming");
    game.host.untilTrue([&] { return game.site.countRequests("/limits") == 1; });
}

TEST(Trouble, APageThatRunsWildKeepsNoTableFromOpening) {
    WebGame game;
    for (const char* mischief : {
             "for (;;);",
             "location = '/again'",
             "location = '/portal/' + 'a/'.repeat(1 << 19)",
             "setInterval(() => kivraSignal('openurl=' + 'a'.repeat(1 << 20) + Math.random()))",
             "for (;;) alert('stay')",
         }) {
        game.site.put("/again", "<script>location.reload()</script>");
        game.open(std::string("<script>onclick = () => { ") + mischief + " }</script>");
        game.tapPage();
        game.host.wait(1);
        game.host.open(kRoulette);
        EXPECT_TRUE(allEnd(test::pageProcesses())) << mischief;
    }
}

TEST(Trouble, APageWhoseProcessCrashesIsLoadedAgain) {
    WebGame game;
    game.open("<script>say('loaded')</script>" + linkTo("/portal/deposit"));
    for (const pid_t process : test::pageProcesses()) kill(process, SIGKILL);
    ASSERT_TRUE(game.hears("loaded", 2));
    game.host.untilShown("WebView/page");
    game.tapPage();
    game.host.until("OpenCashier");
}

TEST(Trouble, SwitchingGamesLeavesNoBrowserProcessesBehind) {
    WebGame game;
    game.host.open(kRoulette);
    EXPECT_THAT(browserProcesses(), IsEmpty());

    std::size_t afterTheFirst = 0;
    for (int trip = 0; trip < 20; ++trip) {
        game.host.open(trip % 2 ? kSlot : kLiveRoulette);
        game.host.open(kRoulette);
        ASSERT_TRUE(allEnd(test::pageProcesses()));
        if (trip == 0) afterTheFirst = browserProcesses().size();
    }
    EXPECT_EQ(browserProcesses().size(), afterTheFirst);
}

TEST(Trouble, NoBrowserProcessOutlivesTheHostHoweverItEnds) {
    WebGame game;
    for (const bool killed : {false, true}) {
        game.open("<script>onclick = () => { for (;;); }</script>");
        game.tapPage();
        game.host.wait(0.5);
        const std::vector<pid_t> processes = browserProcesses();
        EXPECT_GE(processes.size(), 4u);
        if (killed) game.host.kill();
        game.host.restart();
        EXPECT_TRUE(allEnd(processes));
    }
}

}  // namespace
}  // namespace sliderwebgame
