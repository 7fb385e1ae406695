// Two players on one device, one after the other. Whatever the first one's page left in the browser, its
// cookies, its storage and the page itself, is gone by the time the second one's page opens.

#include "tests/sliderwebgame/WebGame.h"

namespace sliderwebgame {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kFirst[] = "first-player-sso";
constexpr char kSecond[] = "second-player-sso";

/// Reports what it finds of a player before it, keeps its own player in every store that it has, and paints
/// itself in its player's colour. A tap goes to the cashier.
constexpr char kPage[] = R"(<!DOCTYPE html>
<body style='margin: 0'>
<a href='/portal/deposit' style='position: fixed; inset: 0'></a>
<script>
const player = new URLSearchParams(location.search).get('sso');
document.body.style.background = player == 'first-player-sso' ? '#ff00ff' : '#00ffff';
const found = [document.cookie, localStorage.getItem('player'), sessionStorage.getItem('player')];
document.cookie = 'player=' + player + '; max-age=86400; path=/';
localStorage.setItem('player', player);
sessionStorage.setItem('player', player);
new Image().src = '/site/found?by=' + player + '&found=' + encodeURIComponent(found.join('|'));
</script>)";
constexpr kivra::Color kFirstColour{255, 0, 255};

struct Leaving {
    const char* how;
    /// What the host sends before the next player's init; empty when the init alone is the change.
    const char* message;
};

const Leaving kWaysToLeave[] = {
    {"the game's logout", R"({"MsgID": "out", "GameState": {"GameType": 80192, "State": "logout"}})"},
    {"the host's logout", R"({"MsgID": "out", "HostLogin": {"State": "logout"}})"},
    {"an init with another player's token", ""},
};

bool showsAny(const kivra::Image& screen, kivra::Color colour) {
    return std::ranges::find(screen.pixels, colour) != screen.pixels.end();
}

TEST(NextPlayer, FindsNothingOfTheLastOnesPageInTheBrowser) {
    for (const Leaving& leaving : kWaysToLeave) {
        SCOPED_TRACE(leaving.how);
        WebGame game;
        auto& host = game.host;
        auto& server = host.server();
        server.putPage("found", "");
        game.setUrl(server.putPage("player", kPage) + "?sso=%SSO%");
        auto first = host.initMessage(kLiveRoulette);
        first.sso = kFirst;
        host.open(first);
        ASSERT_EQ(server.requests("site/found").size(), 1u);
        ASSERT_TRUE(showsAny(game.screen(), kFirstColour));

        server.takeRequests();
        server.answerNextLate("configurations");
        if (*leaving.message) host.send(leaving.message);
        auto second = host.initMessage(kLiveRoulette);
        second.sso = kSecond;
        second.msgId = "second";
        host.send(second.json());
        host.untilTrue([&] { return !server.requests("configurations").empty(); });
        host.wait(1);
        EXPECT_FALSE(showsAny(game.screen(), kFirstColour)) << "the last player's page is still on screen";

        server.releaseLateAnswers();
        host.until("Initialized");
        host.untilTrue([&] { return !server.requests("site/found").empty(); });
        EXPECT_EQ(server.requests("site/found").at(0).target,
                  std::string("/site/found?by=") + kSecond + "&found=%7C%7C");
        for (const auto& request : server.requests()) {
            for (const auto& [name, value] : request.headers) {
                EXPECT_THAT(value, Not(HasSubstr(kFirst))) << request.target << " " << name;
            }
        }

        // The next player's game is whole: its page is shown, and its links act.
        EXPECT_TRUE(host.shows("WebView/page"));
        game.tapPage();
        host.until("OpenCashier");
    }
}

}  // namespace
}  // namespace sliderwebgame
