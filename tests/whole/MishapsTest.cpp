// What the random player has run into, each told in a few steps.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sandbox/server/Json.h"
#include "tests/support/BlackjackTable.h"
#include "tests/support/RouletteTable.h"

namespace whole {
namespace {

using test::BlackjackTable;
using test::kRoulette;
using test::RouletteTable;

constexpr int kBlackjack = BlackjackTable::kBlackjack;
constexpr int kSystemError = 1;
constexpr int kOperatorMessage = 70;
constexpr int kFinalOperatorMessage = 71;

class Mishaps : public testing::Test {
protected:
    /// Waits for a dialog with one button, and presses that.
    void acknowledge() {
        host.untilShown("btn_center");
        host.wait(0.5);
        host.tap("btn_center");
        host.wait(0.1);
    }

    /// The logins that the server has heard, by their tokens, and the joins among them.
    std::vector<std::string> loginsAndJoins() const {
        std::vector<std::string> heard;
        for (const auto& request : server.requests()) {
            if (request.endpoint == "join") heard.emplace_back("join");
            if (request.endpoint != "login") continue;
            heard.push_back(table_server::JsonView::parse(request.body)["AuthToken"].string().value_or(""));
        }
        return heard;
    }

    test::Host host;
    test::TableServer& server = host.server();
    BlackjackTable blackjack{host};
    RouletteTable roulette{host, kRoulette};
};

TEST_F(Mishaps, AStakeAtATableThatHasTurnedThePlayerAwayAsksForASeatAgain) {
    roulette.open();
    int spins = 0;
    for (const char* endpoint : {"configurations", "login", "join"}) {
        SCOPED_TRACE(endpoint);
        server.answerNextWithError(endpoint, kOperatorMessage, "Back in a minute.", 2);
        host.init(kRoulette);
        const auto dismiss = [&] {
            host.untilShown("pnlContainer");
            host.wait(0.5);
            host.tap(host.shows("btn_left") ? "btn_left" : "btn_center");
            host.wait(1);
        };
        dismiss();
        host.tap("btn_spin");
        dismiss();
        roulette.spin();
        EXPECT_EQ(roulette.spinRequests(), ++spins);
    }
}

// A blackjack that was turned away before it had its limits, or even its chips, shows a table where a chip
// takes no stake. The chip must still bring the player back to a seat, or the table offers nothing.
TEST_F(Mishaps, AChipAtABlackjackThatHasTurnedThePlayerAwayAsksForASeatAgain) {
    for (const int game : {kBlackjack, BlackjackTable::kPerfectBlackjack})
        for (const char* endpoint : {"configurations", "join"}) {
            SCOPED_TRACE(std::to_string(game) + " " + endpoint);
            BlackjackTable table{host, game};
            server.answerNextWithError(endpoint, kOperatorMessage, "Back in a minute.");
            host.init(game);
            acknowledge();
            table.bet();
            host.wait(2);
            table.bet();
            EXPECT_TRUE(host.shows("DealButton"));
        }
}

TEST_F(Mishaps, AStakeIsNotSentAgainOnceItsRoundHasComeBackAndBeenFinished) {
    roulette.open();
    roulette.bet({"red_0"});
    server.cutOffNext("message");
    host.tap("btn_spin");
    host.wait(0.1);
    host.init(kRoulette);
    acknowledge();
    host.wait(15);

    EXPECT_EQ(roulette.spinRequests(), 1);
    EXPECT_FALSE(server.isRoundOpen(kRoulette));
}

// The init for another game is refused, and restores nothing: no notice says that it did.
TEST_F(Mishaps, ARefusedInitLeavesALockedTableLockedAndSaysNothing) {
    blackjack.open();
    blackjack.bet();
    blackjack.deal("8H 9C 8D 9S 3S QD 2C 6H");
    blackjack.play("btn_split");
    server.answerNextLate("message");
    host.tap("btn_double");
    host.init(kRoulette);
    host.until("E_ERROR(6)");
    host.wait(2);
    EXPECT_FALSE(host.dump().showsText("restored"));

    host.tap("btn_double");
    server.releaseLateAnswers();
    blackjack.settle();
    EXPECT_EQ(blackjack.chips(0) + ", " + blackjack.chips(1), "stake €10.00, stake €5.00");
    blackjack.play("btn_stand");
    EXPECT_FALSE(server.isRoundOpen(kBlackjack));
}

TEST_F(Mishaps, ARebetButtonThatIsShrinkingAwayStakesNothing) {
    roulette.open();
    roulette.bet({"red_0"});
    roulette.spin();
    host.wait(1);
    host.tap("btn_new_game");
    host.tap("btn_rebet");
    host.wait(1);

    EXPECT_EQ(roulette.spinRequests(), 1);
}

TEST_F(Mishaps, ARestoredSpinIsFinishedHoweverFastThePlayerMovesOn) {
    roulette.open();
    roulette.bet({"red_0"});
    host.tap("btn_spin");
    host.wait(1);
    host.init(kRoulette);
    acknowledge();
    host.tap("btn_new_game");
    host.tap("btn_rebet");
    host.wait(3);

    EXPECT_EQ(roulette.spinRequests(), 1);
    EXPECT_FALSE(server.isRoundOpen(kRoulette));
}

TEST_F(Mishaps, LoggingInAgainAfterARefusedConfigurationFetchesItFirst) {
    server.answerNextWithError("configurations", kSystemError);
    host.init(kRoulette);
    acknowledge();

    host.until("Balance");
    roulette.spinTo(7);
    EXPECT_EQ(roulette.numberUnderBall(), 7);
}

TEST_F(Mishaps, AGameThatWasClosedOnItsWayToTheTableTakesTheNextInit) {
    // The host does not hear of the same error twice, so the second init is still unanswered at the close.
    server.answerNextWithError("join", kFinalOperatorMessage, "Closed for today.", 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        host.init(kRoulette);
        acknowledge();
        host.until("HideGame");
    }

    roulette.open();
    roulette.spin();
}

// The finish that is sent again would settle the round of a new spin, and that spin's own repeat would stake
// again.
TEST_F(Mishaps, NoSpinLeavesWhileTheLastRoundsFinishIsStillBeingSent) {
    roulette.open();
    roulette.bet({"red_0"});
    host.tap("btn_spin");
    host.wait(0.1);
    host.init(kRoulette);
    server.answerNextWithStatus("message", 503);
    server.cutOffNext("message");
    acknowledge();
    while (roulette.finishRequests() == 0) host.wait(0.1);
    host.tap("btn_new_game");
    host.wait(0.7);
    host.tap("btn_slider_live_roulette");
    host.wait(0.4);
    for (int tap = 0; tap < 2; ++tap) {
        host.tap("btn_spin");
        host.wait(2.1);
    }
    EXPECT_EQ(roulette.spinRequests(), 1);
    EXPECT_EQ(roulette.finishRequests(), 3);
    EXPECT_FALSE(server.isRoundOpen(kRoulette));

    roulette.bet({"red_0"});
    roulette.spin();
    EXPECT_EQ(roulette.spinRequests(), 2);
}

TEST_F(Mishaps, ASpinLeavesAgainOnceARegulationHasDroppedTheFinishItHeld) {
    roulette.open();
    roulette.bet({"red_0"});
    const int answers = host.count("\"Balance\"");
    host.tap("btn_spin");
    host.untilTrue([&] { return host.count("\"Balance\"") > answers; });
    server.startRegulation(
        R"([{"FeatureId":2,"FeatureMessage":"An hour has passed.","Actions":[{"Id":1,"Text":"OK"}]}])");
    host.untilText("An hour has passed.");
    host.send(R"({"MsgID":"2","HostLogin":{"State":"login","SSO":""}})");
    host.untilGone("txtMessage");
    host.wait(2);

    roulette.newGame();
    roulette.bet({"red_0"});
    host.tap("btn_spin");
    host.wait(1);
    EXPECT_EQ(roulette.spinRequests(), 2);
}

// Nothing made for a player goes out once the host has said that he has logged out, not even in the frames
// before the table hears of it. A finish whose answer was cut off waits for its retry meanwhile; the logout
// comes at times around that retry.
TEST(MishapsAtALogout, AFinishWaitingForItsRetryDoesNotGoOutOnceThePlayerHasLoggedOut) {
    for (const double delay : {1.88, 1.90, 1.91, 1.92, 1.93, 1.94, 1.96}) {
        test::Host host;
        test::TableServer& server = host.server();
        RouletteTable roulette{host, kRoulette};
        roulette.open();
        roulette.bet({"red_0"});
        host.tap("btn_spin");
        host.untilTrue([&] { return roulette.spinRequests() == 1; });
        server.cutOffNext("message");
        host.untilTrue([&] { return roulette.finishRequests() == 1; });
        host.wait(delay);
        const int sent = roulette.finishRequests();
        host.send(R"({"MsgID":"1","GameState":{"State":"logout"}})");
        host.until(R"("GameState":"Logout")");
        host.wait(3);
        EXPECT_EQ(roulette.finishRequests(), sent) << "logged out " << delay << " s after the cut-off";
    }
}

// A table that is left while it tells of a restored round must not take that round up afterwards: it would
// then hear the taps of the table on screen, and spin along with it.
TEST_F(Mishaps, ATableLeftWhileItToldOfARestoredRoundDoesNotSpinWithTheNextOne) {
    test::InitMessage init = host.initMessage(test::kEuroRoulette);
    init.offeredGames = {kRoulette, test::kEuroRoulette};
    host.open(init);
    const auto press = [&](const char* button) { host.touchDown(host.dump()[button].box.middle()); };
    const auto lift = [&](const char* button) { host.touchUp(host.dump()[button].box.middle()); };
    host.tap("btn_slider_roulette");
    host.until(R"("Initialized","GameType":20108)");
    host.wait(1);
    // A watch spin that leaves with the table, so that its round is open when the player comes back.
    for (const char* button : {"btn_spin", "btn_slider_euro_roulette"}) {
        press(button);
        lift(button);
    }
    host.wait(2);
    host.tap("btn_slider_roulette");
    press("btn_slider_euro_roulette");
    host.untilShown("btn_center");
    lift("btn_slider_euro_roulette");
    press("btn_center");
    lift("btn_center");
    host.wait(2);

    RouletteTable euro{host, test::kEuroRoulette};
    euro.bet({"red_0"});
    euro.spin();
    host.wait(1);
    const auto messages = server.requests("message");
    EXPECT_EQ(std::ranges::count_if(messages,
                                    [](const test::TableServer::Request& message) {
                                        return message.target.find("game=20108") != std::string::npos &&
                                               message.body.find(R"("Code":1001)") != std::string::npos;
                                    }),
              1);
}

TEST_F(Mishaps, AGameThatIsStillStartingDoesNotOvertakeTheOneChosenAfterIt) {
    test::InitMessage init = host.initMessage(kRoulette);
    init.offeredGames = {kRoulette, test::kEuroRoulette, kBlackjack};
    host.open(init);
    host.tap("btn_slider_blackjack");
    host.wait(1);
    const test::Screen bar = host.dump();
    for (const char* button : {"btn_slider_euro_roulette", "btn_slider_roulette"}) {
        host.touchDown(bar[button].box.middle());
        host.touchUp(bar[button].box.middle());
    }
    host.wait(2);

    roulette.bet({"red_0"});
    EXPECT_EQ(host.textOf("label_total_bet"), "Total bet: €1.00");
    roulette.spin();
}

// The popup's button would fetch the configuration of the table that the bar has sent to the back, which the
// table in front then finds without its own rules. Its popup would come back after every retry, over a table
// whose cached limits it keeps.
TEST_F(Mishaps, APopupPressedAsTheBarChangesTablesActsOnNeither) {
    BlackjackTable perfect{host, BlackjackTable::kPerfectBlackjack};
    perfect.open();
    blackjack.open();
    const kivra::Vec2 bar = host.dump()["btn_slider_perfect_blackjack"].box.middle();
    host.touchDown(bar);
    server.answerNextWithStatus("configurations", 404);
    host.init(kBlackjack);
    host.untilShown("btn_center");
    host.wait(0.5);
    const kivra::Vec2 retry = host.dump()["btn_center"].box.middle();
    host.touchUp(bar);
    host.touchDown(retry);
    host.touchUp(retry);
    host.wait(3);

    perfect.settle();
    EXPECT_FALSE(host.shows("btn_center"));
    perfect.bet();
    perfect.deal("TH 9C 7D KS");
    perfect.play("btn_stand");
    EXPECT_FALSE(server.isRoundOpen(BlackjackTable::kPerfectBlackjack));
}

// A game chosen on the bar starts with the last player's init. The next player's init, which comes while that
// one is carried out, is not carried out again, and used to leave the last currency in force.
TEST_F(Mishaps, ANextPlayerWhoseInitComesWhileAGameStartsSeesHisOwnCurrency) {
    test::InitMessage first = host.initMessage(kBlackjack);
    first.currency = "NZD";
    first.offeredGames.resize(4);
    host.open(first);
    host.tap("btn_slider_perfect_blackjack");
    host.until("Loaded");

    test::InitMessage next = host.initMessage(BlackjackTable::kPerfectBlackjack);
    next.currency = "GBP";
    next.account = next.sso = "visitor";
    next.offeredGames = first.offeredGames;
    host.init(next);
    host.until("Initialized");
    host.wait(1);
    BlackjackTable perfect(host, BlackjackTable::kPerfectBlackjack);
    perfect.bet();
    EXPECT_EQ(host.textOf("MinLabel") + ", " + perfect.chips() + ", " + host.textOf("label_total_bet"),
              "MIN: £1.00, stake £5.00, Total bet: £5.00");
}

// After a logout the last login is nobody's, and a game chosen on the bar then waits for the next player's
// init. It used to log in on the last player's token, so that the next player could play on that login, or,
// when his own init came meanwhile, see the last currency.
TEST_F(Mishaps, AGameChosenAfterALogoutWaitsForTheNextPlayer) {
    test::InitMessage last = host.initMessage(kBlackjack);
    last.currency = "NZD";
    last.sso = "last-player";
    host.open(last);
    host.send(R"({"MsgID":"1","GameState":{"State":"logout"}})");
    host.until(R"("GameState":"Logout")");
    host.wait(0.5);
    server.takeRequests();
    host.forgetMessages();

    host.tap("btn_slider_perfect_blackjack");
    host.wait(0.05);
    host.tap("btn_slider_roulette");
    host.wait(3);
    std::vector<std::string> heard;
    for (const auto& request : server.takeRequests()) heard.push_back(request.target);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(host.count("Balance") + host.count("Initialized"), 0);

    test::InitMessage next = host.initMessage(kRoulette);
    next.currency = "GBP";
    next.account = "visitor";
    next.sso = "next-player";
    next.offeredGames = last.offeredGames;
    host.init(next);
    host.until(R"("Initialized","GameType":20108)");
    host.wait(1);
    EXPECT_THAT(loginsAndJoins(), testing::ElementsAre("next-player", "join"));
    EXPECT_EQ(host.textOf("label_min") + ", " + host.textOf("label_max"), "MIN: £1.00, MAX: £500.00");
}

// A next player's init that comes while a game logs in on the last player's login is no repeat of the init
// being carried out. It used to be dropped, and the next player then played on the last one's login.
TEST_F(Mishaps, ANextPlayerWhoseInitComesWhileAGameLogsInGetsALoginOfHisOwn) {
    test::InitMessage last = host.initMessage(kBlackjack);
    last.sso = "last-player";
    host.open(last);
    server.takeRequests();
    server.answerNextLate("login");
    host.tap("btn_slider_perfect_blackjack");
    host.untilTrue([&] { return !server.requests("login").empty(); });

    test::InitMessage next = host.initMessage(BlackjackTable::kPerfectBlackjack);
    next.currency = "GBP";
    next.account = "visitor";
    next.sso = "next-player";
    host.init(next);
    host.wait(0.1);
    server.releaseLateAnswers();
    host.until(R"("Initialized","GameType":20216)");
    host.wait(1);
    EXPECT_THAT(loginsAndJoins(), testing::ElementsAre("last-player", "next-player", "join"));
    EXPECT_EQ(host.textOf("MinLabel"), "MIN: £1.00");
}

}  // namespace
}  // namespace whole
