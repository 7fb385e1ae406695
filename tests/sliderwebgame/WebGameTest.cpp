#include "tests/sliderwebgame/WebGame.h"

namespace sliderwebgame {
namespace {

using test::linkTo;
using testing::AllOf;
using testing::HasSubstr;

// Where the table server's pages have their links.
constexpr float kDeposit = 0.66f;
constexpr float kResponsibleGaming = 0.78f;
constexpr float kBackToLobby = 0.9f;

TEST(WebGame, AnInitShowsTheSpinnerAndThenTheServersPage) {
    WebGame game;
    auto& host = game.host;
    for (const int id : {kLiveRoulette, kSlot}) {
        const std::string page = "games/" + std::to_string(id);
        host.server().answerNextLate(page);
        host.forgetMessages();
        host.init(id);
        host.untilTrue([&] { return !host.server().requests(page).empty(); });
        const float angle = host.dump()["spinner"].angle;
        host.wait(0.1);
        EXPECT_NE(host.dump()["spinner"].angle, angle);
        EXPECT_FALSE(host.shows("WebView/page"));
        EXPECT_EQ(host.count("Initialized"), 0);

        host.server().releaseLateAnswers();
        EXPECT_THAT(host.until("Initialized"), HasSubstr(std::to_string(id)));
        EXPECT_THAT(host.until("JoinGame"), HasSubstr(std::to_string(id)));
        EXPECT_FALSE(host.shows("spinner"));
        const kivra::Color depositButton = game.screen().at(120, 680);
        EXPECT_GT(depositButton.r, depositButton.b + 100) << "is not gold";
    }
}

TEST(WebGame, ThePageFillsTheScreenBelowTheBarAndTheScoreBoard) {
    for (const auto& [width, height] : {std::pair{640, 976}, {720, 1280}, {1080, 2340}, {1280, 976}}) {
        WebGame game({.width = width, .height = height});
        game.open("<div style='position: fixed; inset: 0; border: 4px solid red; background: blue'>");
        for (const char* score : {"0", "120"}) {
            game.host.send(std::string(R"({"MsgID": "s", "Score": {"Show": "true", "Height": )") + score +
                           "}}");
            game.host.wait(1);
            const int barBottom =
                height - static_cast<int>(game.host.dump()["navigation_container"].box.minY());
            const kivra::Image screen = game.screen();
            EXPECT_EQ(screen.at(width / 2, barBottom + 1), kivra::kRed) << width << " " << score;
            EXPECT_EQ(screen.at(width / 2, barBottom + 6), (kivra::Color{0, 0, 255}))
                << width << " " << score;
            EXPECT_EQ(screen.at(width - 1, height - 1), kivra::kRed) << width << " " << score;
        }
    }
}

TEST(WebGame, ALinkAsksTheHostOnceInHalfASecond) {
    WebGame game;
    auto& host = game.host;
    host.open(kSlot);
    for (const auto& [link, action] :
         {std::pair{kDeposit, "OpenCashier"}, std::pair{kResponsibleGaming, "OpenResponsibleGaming"}}) {
        game.tapPage(link);
        host.until(action);
        game.tapPage(link);
        // No game time passes meanwhile, so even a slow browser has reacted within the half second.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        host.wait(1);
        EXPECT_EQ(host.count(action), 1);
        game.tapPage(link);
        host.until(action);
    }
    EXPECT_TRUE(host.shows("WebView/page"));

    game.tapPage(kBackToLobby);
    host.untilTrue([&] { return host.server().requests("configurations").size() == 2; });
    host.wait(1);
    EXPECT_TRUE(host.shows("WebView/page"));
    EXPECT_EQ(host.server().requests("games/80346").size(), 1u);
}

TEST(WebGame, BackToTheLobbyReturnsFromAnotherPageToTheGames) {
    WebGame game;
    game.open(linkTo(game.site.put("/help", linkTo("/portal/lobby", "blue"))));
    game.tapPage();
    game.host.untilTrue(
        [&] { return game.site.countRequests("/help") == 1 && game.host.shows("WebView/page"); });
    game.tapPage();
    game.host.untilTrue(
        [&] { return game.site.countRequests("/game") == 2 && game.host.shows("WebView/page"); });
    EXPECT_EQ(game.host.server().requests("configurations").size(), 2u);
    EXPECT_EQ(game.screen().at(320, 500), kivra::kRed);
}

TEST(WebGame, ALoginErrorFailsTheInitOrLaterEndsTheSession) {
    WebGame game;
    auto& host = game.host;
    game.setUrl(game.site.redirect("/game", "/portal/login-error?why=token"));
    host.init(kLiveRoulette);
    EXPECT_THAT(host.until("E_ERROR"), AllOf(HasSubstr("E_ERROR(2)"), HasSubstr("Portal login error")));
    host.wait(1);
    EXPECT_EQ(host.count("Initialized"), 0);

    game.open(linkTo("/portal/login-error"));
    game.tapPage();
    EXPECT_THAT(host.until("E_ERROR"), AllOf(HasSubstr("Portal session expired"), HasSubstr("Logout")));
}

TEST(WebGame, ThePageGetsOneBridgeAndHearsWhenItIsHiddenAndShown) {
    WebGame game;
    game.open(R"(<script>
        function app_hide_evt() { say('hide'); }
        function app_unhide_evt() { say('unhide'); }
        onpagehide = onpageshow = event => event.isTrusted || say(event.type);
        onhashchange = () => window.firstOpen = open;
        onclick = () => say(open == firstOpen && /native/.test(realOpen) && kivraSignal ? 'one bridge' : 'other');
        </script>)");
    // This finishes a second load in the same document.
    game.setUrl(game.site.url("/game#again"));
    game.host.open(kLiveRoulette);
    game.tapPage();
    EXPECT_TRUE(game.hears("one bridge"));

    game.host.background();
    EXPECT_TRUE(game.hears("hide") && game.hears("pagehide"));
    EXPECT_EQ(game.site.countSaid("pageshow"), 0);
    game.host.foreground();
    EXPECT_TRUE(game.hears("unhide") && game.hears("pageshow"));

    game.host.open(kRoulette);
    EXPECT_TRUE(game.hears("pagehide", 2));
}

TEST(WebGame, TheBackKeyLeavesTheGameAndTheLobbyCanOpenItAgain) {
    WebGame game;
    auto& host = game.host;
    host.open(kLiveRoulette);
    host.back();
    host.untilShown("SceneLoading");
    EXPECT_THAT(host.until("Reset"), HasSubstr("80192"));

    host.tap("btn_slider_live_roulette");
    host.until("Initialized");
    EXPECT_TRUE(host.shows("WebView/page"));
}

TEST(WebGame, TheHostsCommandsAndTheHintAreAnswered) {
    WebGame game;
    auto& host = game.host;
    auto init = host.initMessage(kSlot);
    init.visible = "showleft";
    host.open(init);
    host.tap("right_hint");
    host.until("HideGame");

    for (const auto& [command, answer] : {std::pair{"logout", "Logout"}, std::pair{"reset", "Reset"}}) {
        host.send(std::string(R"({"MsgID": "c", "GameState": {"GameType": 80346, "State": ")") + command +
                  "\"}}");
        EXPECT_THAT(host.until(answer), HasSubstr("80346"));
    }
}

}  // namespace
}  // namespace sliderwebgame
