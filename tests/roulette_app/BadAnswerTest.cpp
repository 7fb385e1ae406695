// Whatever the server or the disk says, the player is never shown a wrong number and can always play on.

#include <fmt/format.h>

#include <fstream>

#include "sandbox/server/Json.h"
#include "tests/roulette_app/RouletteGame.h"

namespace roulette_app {
namespace {

using table_server::Json;

// The state goes in as a string member, so it is JSON text inside JSON. A broken state such as "{"
// therefore still leaves a well-formed outer answer, and the fault is met only when the inner text
// is read.
std::string gameAnswer(const std::string& state) {
    return Json::object({{"GameResponce", state}, {"Balance", 5000}}).text();
}

// The server may have spun all the same, so only a new seat goes on from there.
TEST_F(RouletteGame, ASpinAnswerThatCannotBeShownWholeIsAnErrorAndOnlyANewSeatGoesOn) {
    // Doubled braces are fmt's way to print one. With "RoundWin": -100 this gives {"RoundStarted":
    // true, "Sector": 3, "RoundWin": -100}, where the sector is good and only the added member can
    // be the reason for refusal.
    const auto spin = [](const char* members) {
        return gameAnswer(fmt::format(R"({{"RoundStarted": true, "Sector": 3, {}}})", members));
    };
    table.open();
    // The cases go from the outside in: no state at all, a state that is no object or is cut off,
    // a sector that is absent, a string or off this 0 to 12 wheel, then amounts and bets of a
    // wrong type, sign or size.
    for (const std::string& answer :
         {std::string(R"({"Balance": 5000})"), gameAnswer("[]"), gameAnswer("{"),
          gameAnswer(R"({"RoundStarted": true})"), gameAnswer(R"({"RoundStarted": true, "Sector": "7"})"),
          gameAnswer(R"({"RoundStarted": true, "Sector": 13})"),
          gameAnswer(R"({"RoundStarted": true, "Sector": -2})"), spin(R"("RoundWin": "100")"),
          spin(R"("RoundWin": -100)"), spin(R"("RoundWin": 1000000000000)"), spin(R"("RoundBet": -1)"),
          spin(R"("Bets": {"red_0": 100})"), spin(R"("Bets": [7])"), spin(R"("Bets": [{"Value": 100}])"),
          spin(R"("Bets": [{"Name": "red_0", "Value": -100}])"),
          spin(R"("Bets": [{"Name": "red_0", "Value": 100, "WinAmount": -200}])")}) {
        SCOPED_TRACE(answer);
        host.forgetMessages();
        table.bet({"red_0"});
        server.answerNext("message", answer);
        // Taken before the tap, so that the check after the Retry can tell one spin sent from a
        // spin sent twice.
        const int spins = table.spinRequests();
        host.tap("btn_spin");
        host.until("Game state is unavailable");
        ASSERT_TRUE(host.untilText("Retry"));
        EXPECT_FALSE(host.dump().showsText("Cancel")) << "a way back to the table as it was";
        const std::size_t joins = server.requests("join").size();
        pressPopupButton("Retry");
        // The Retry has to show up as a further join. The second that follows gives a wrongly
        // repeated spin or a late ball time to appear before the checks that there is none.
        host.untilTrue([&] { return server.requests("join").size() > joins; });
        host.wait(1);
        EXPECT_FALSE(host.shows("ball"));
        EXPECT_EQ(table.spinRequests(), spins + 1);
        EXPECT_EQ(host.count("StartRound"), 0);
    }
    // The same table must still play a normal round, and a history of just 3 proves that none of
    // the refused answers left its number behind.
    table.bet({"red_0"});
    table.spinTo(3);
    EXPECT_THAT(table.history(), ElementsAre(3));
}

// On the 0 to 36 wheel, which has no 37.
TEST_F(RouletteGame, ASpinThatAJoinBringsBackIsHeldToTheRulesOfALiveOne) {
    // Limits, chips and balance are all usable here, so the spin inside the state's text is the
    // only thing for which the join can be refused.
    const auto joinWith = [](const char* spin) {
        const std::string state = fmt::format(R"({{"DisconnectionData": {}}})", spin);
        return Json::object(
                   {{"Balance", 5000},
                    {"Limits", Json::object({{"MinBet", 100},
                                             {"MaxBet", 50000},
                                             {"DefaultBetIndex", 1},
                                             {"BetsArray", Json::array({50, 100, 500, 2500, 10000})}})},
                    {"GameState", state}})
            .text();
    };
    // A second table on the fixture's host. The fixture's own table is for the other wheel and is
    // not opened in this test.
    test::RouletteTable euro(host, kEuroRoulette);
    // The first spin is consistent but for its number, 37. The second has a good number, 17, and a
    // negative win.
    for (const char* spin : {R"({"RoundStarted": true, "Sector": 37, "RoundWin": 3600, "RoundBet": 100,
              "Bets": [{"Name": "single_1", "Value": 100, "WinAmount": 3600}]})",
                             R"({"RoundStarted": true, "Sector": 17, "RoundWin": -3600})"}) {
        SCOPED_TRACE(spin);
        host.forgetMessages();
        // Only one join gets this answer. The one that the Retry sends is answered by the server
        // itself, which has no interrupted spin to report.
        server.answerNext("join", joinWith(spin));
        host.init(kEuroRoulette);
        host.until("Game state is unavailable");
        const std::size_t joins = server.requests("join").size();
        pressPopupButton("Retry");
        host.untilTrue([&] { return server.requests("join").size() > joins; });
        host.wait(1);
        EXPECT_FALSE(host.shows("ball"));
        // What the first spin's win of 3600 would read as, amounts being in cents.
        EXPECT_FALSE(host.dump().showsText("€36.00"));
        EXPECT_THAT(euro.history(), IsEmpty());
        EXPECT_EQ(host.count("StartRound"), 0);
    }
}

// Two chips of 100 exceed the 150, so the spin is refused; undoing odd_0 leaves 100, which is
// accepted and lost on 2. The remaining 50 cannot cover the rebet of 100, which is refused in
// turn. With the balance set to 100, a chip on black wins on 2: 100 - 100 + 200 = 200.
TEST_P(BothRoulettes, AfterARefusedSpinOrRebetTheTableTakesBetsAgain) {
    server.setBalance(150);
    table.open();
    table.bet({"red_0", "odd_0"});
    host.tap("btn_spin");
    pressPopupButton("Cancel");
    host.wait(0.5);
    // The undo works only if the refusal has given the table back with both chips still on it.
    host.tap("btn_undo");
    table.spinTo(2);
    EXPECT_EQ(table.lastStakes(), (Stakes{{"red_0", 100}}));

    host.tap("btn_rebet");
    pressPopupButton("Cancel");
    host.wait(1);
    table.newGame();
    server.setBalance(100);
    table.bet({"black_0"});
    table.spinTo(2);
    EXPECT_EQ(server.balance(), 200);
}

TEST_F(RouletteGame, ThePlayerPlaysOnWhetherARegulationLetsTheSpinThroughOrDropsIt) {
    // Returns once the regulation's message is on the screen, so the spin asked for by the button
    // is then waiting for the player's answer.
    const auto holdNextSpin = [&](const char* button) {
        server.startRegulation(
            R"([{"FeatureId": 2, "FeatureMessage": "An hour has passed.", "Actions": [{"Id": 1, "Text": "Go on"}]}])");
        host.tap(button);
        host.untilText("An hour has passed.");
    };
    table.open();
    table.bet({"red_0"});
    table.fixNumber(1);
    holdNextSpin("btn_spin");
    pressPopupButton("Go on");
    host.until("EndRound");

    holdNextSpin("btn_rebet");
    // Opening the game under another sso while the rebet is held drops that rebet, and the table
    // must take bets afresh.
    test::InitMessage anotherLogin = host.initMessage(kRoulette);
    anotherLogin.sso = "another-sso";
    host.open(anotherLogin);
    table.bet({"red_0"});
    table.spinTo(1);
    // Two wins on red at 100 net each. A held rebet that had been played as well would have moved
    // the balance further.
    EXPECT_EQ(server.balance(), kOpeningBalance + 200);
}

TEST_F(RouletteGame, ASpinWhoseAnswerWasLostIsRestoredByTheRetry) {
    // Each loses the answer once the wheel has turned. The spin goes again, and the server refuses it.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"cut off", [&] { server.cutOffNext("message"); }},
        {"dropped", [&] { server.dropNextAfterwards("message"); }},
        {"502", [&] { server.failNextAfterwards("message", 502); }},
    };
    table.open();
    std::int64_t won = 0;
    for (const auto& [name, arrangeFault] : faults) {
        SCOPED_TRACE(name);
        table.bet({"single_7"});
        table.fixNumber(7);
        // Set up right before the tap, so that the spin is the message whose answer gets lost.
        arrangeFault();
        host.tap("btn_spin");
        // Retry sends the spin again; the OK belongs to the notice that the round already under
        // way is restored. The ball must then lie on the 7 of the first spin.
        pressPopupButton("Retry");
        pressPopupButton("OK");
        host.until("EndRound");
        EXPECT_EQ(table.numberUnderBall(), 7);
        // A chip of 100 on a single number brings back 1200, so each round adds 1100. A stake
        // taken twice or a win paid twice would show in the running total.
        won += 1100;
        EXPECT_EQ(server.balance(), kOpeningBalance + won);
        table.newGame();
    }
}

TEST_F(RouletteGame, TheHostHearsEachSpinBeginAndEndOnceHoweverItsFinishWasLost) {
    // All but the last are a gateway's doing once the server has paid.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"301 each time", [&] { server.failNextAfterwards("message", 301, 6); }},
        {"a page", [&] { server.failNextAfterwards("message", 200); }},
        {"503 through all its retries", [&] { server.failNextAfterwards("message", 503, 6); }},
        {"a page in its place", [&] { server.answerNext("message", "<html><body>Busy</body></html>"); }},
    };
    table.open();
    for (const auto& [name, arrangeFault] : faults) {
        SCOPED_TRACE(name);
        host.forgetMessages();
        table.bet({"red_0"});
        table.fixNumber(1);
        const int spins = table.spinRequests();
        host.tap("btn_spin");
        // The spin must have reached the server before the fault is set, or the fault would strike
        // the spin instead of the finish.
        host.untilTrue([&] { return table.spinRequests() == spins + 1; });
        arrangeFault();
        pressPopupButton("Retry");
        // With the last fault the finish never reached the server, so its round is still open and
        // comes back with a notice to confirm. In the other cases the server has already closed
        // the round and there is no such notice.
        if (server.isRoundOpen(kRoulette)) pressPopupButton("OK");
        host.until("EndRound");
        host.wait(1);
        EXPECT_EQ(host.count("StartRound"), 1);
        EXPECT_EQ(host.count("EndRound"), 1);
        // Not every way out of the fault leaves the finished round on the table, so the button is
        // pressed only where it is shown.
        if (host.shows("btn_new_game")) table.newGame();
    }
    // Red wins on 1 in each of the four rounds, 100 net a time, and each is paid once.
    EXPECT_EQ(server.balance(), kOpeningBalance + 4 * 100);
}

TEST_F(RouletteGame, AFinishThatAGatewayFailsAfterTheServerPaidIsSentAgainAndPaysOnce) {
    table.open();
    table.bet({"single_7"});
    table.fixNumber(7);
    host.tap("btn_spin");
    // Waits for the spin to be counted, so that the 504 falls on the finish.
    host.untilTrue([&] { return table.spinRequests() == 1; });
    server.failNextAfterwards("message", 504);
    host.until(std::to_string(kOpeningBalance + 1100));
    // One finish whose answer was lost and one repeat, sent with no button pressed. The second
    // payment that the repeat might cause is ruled out by the balance below.
    EXPECT_EQ(table.finishRequests(), 2);
    host.wait(1);
    EXPECT_EQ(server.balance(), kOpeningBalance + 1100);
    EXPECT_THAT(host.messages(R"("Type":"Error")"), IsEmpty());
}

TEST_P(BothRoulettes, BetsOfUnknownNamesInAResultDoNotHoldTheRoundUp) {
    table.open();
    table.bet({"red_0"});
    // The two prepared answers are used in order, the first for the spin and the second for the
    // finish. The unknown bet carries the largest signed 32-bit win, and there is no cell on the
    // table to which it could be paid.
    server.answerNext("message",
                      gameAnswer(R"({"RoundStarted": true, "Sector": 3, "RoundWin": 2147483647, "Bets": [
        {"Name": "lucky_9", "Value": 1, "WinAmount": 2147483647}, {"Name": "red_0", "Value": 100}]})"));
    server.answerNext("message", gameAnswer("{}"));
    table.spin();
    EXPECT_EQ(table.numberUnderBall(), 3);
    table.newGame();
    EXPECT_THAT(table.stacks(), IsEmpty());
}

TEST_P(BothRoulettes, WithoutAUsableBetLayoutARoundIsSettledWithoutASpin) {
    for (const char* bets : {"{}", R"({"zero_0": [0], "single_1": [1, 99, -5, "x"], "lucky_0": [3]})"}) {
        SCOPED_TRACE(bets);
        // Fetches the untouched answers for the other two configurations, to be sent along with
        // the spoilt one.
        const std::string rest =
            server.post("/configurations", fmt::format(R"([{{"ID": "CASINO/SPORT/SANDBOX/BINDINGS"}},
            {{"ID": "CASINO/SPORT/SANDBOX/AN/{}/CONFIG"}}])",
                                                       GetParam()));
        // The fetched text is an array, so dropping its "[" lets it follow the spoilt entry:
        // "[spoilt, " and then "first, second]".
        server.answerNext("configurations",
                          fmt::format(R"([{{"Id": "CASINO/FC/RGL/GTID/{}/GL", "C": {{"Bets": {}}}}}, {})",
                                      GetParam(), bets, rest.substr(1)));
        table.open();
        table.bet({"single_1"});
        table.spinTo(1);
        EXPECT_FALSE(host.shows("ball"));
        // A chip of 1.00 on the winning number returns 12.00 or 36.00, which is the wheel's
        // highest number in whole units.
        EXPECT_THAT(table.totalWin(), HasSubstr(std::to_string(table.highestNumber())));
        table.newGame();
        // Long enough for a result display that was wrongly scheduled to come up after the new
        // game.
        host.wait(6);
        EXPECT_FALSE(host.shows("ExtraResultNode"));
    }
}

TEST_F(RouletteGame, WithFewerThanFiveChipsTheWheelCanStillBeWatched) {
    server.answerNext("join",
                      R"({"Balance": 5000, "Limits": {"MinBet": 10, "MaxBet": 900, "BetsArray": [10, 20]}})");
    table.open();
    table.bet({"red_0"});
    // With two chips on offer no bet is taken, so the spin below goes out with nothing staked and
    // is only watched.
    EXPECT_THAT(table.stacks(), IsEmpty());
    table.spinTo(8);
    EXPECT_EQ(table.numberUnderBall(), 8);
}

TEST_F(RouletteGame, AJoinWithTooFewChipsDoesNotBringBackTheLastTablesLimits) {
    table.open();
    // The first opening has put usable limits in place. This join's maximum is 0.90, so a "500" in
    // the label could only be left over from them.
    server.answerNext("join",
                      R"({"Balance": 5000, "Limits": {"MinBet": 10, "MaxBet": 90, "BetsArray": [10, 20]}})");
    table.open();
    table.bet({"red_0"});
    EXPECT_THAT(table.stacks(), IsEmpty());
    EXPECT_THAT(host.textOf("label_max"), testing::Not(HasSubstr("500")));
}

TEST_F(RouletteGame, AStoredHistoryOfGarbageKeepsOnlyItsNumbers) {
    // The file is written while the app is dead, so the restart is what reads it.
    host.kill();
    std::ofstream(host.dataFolder() + "UserDefault.plist")
        << "<plist><dict><key>playerRouletteHistory</key>"
           "<string> 4 x 99999999999999999999 -3 1.5 7seven\n\t0 </string></dict></plist>";
    host.restart();
    table.open();
    table.spinTo(8);
    // Kept are 4 and 0, the latter behind a line break and a tab. The letter, the number too long
    // for an integer, the negative one, the fraction and the digits with letters attached are
    // dropped one by one, without losing what follows them.
    EXPECT_THAT(table.history(), ElementsAre(4, 0, 8));
}

TEST_F(RouletteGame, AJoinWithoutLimitsThatCanBePlayedFailsWithItsRetry) {
    using Change = test::TableServer::Change;
    const std::pair<const char*, std::function<void()>> spoils[] = {
        {"no limits", [&] { server.alterNext("join", "Limits", Change::Remove); }},
        {"a null maximum", [&] { server.alterNext("join", "Limits/MaxBet", Change::Null); }},
        {"a minimum above the maximum", [&] { server.alterNext("join", "Limits/MinBet", "999999999"); }},
        {"no chips", [&] { server.alterNext("join", "Limits/BetsArray", Change::Remove); }},
    };
    // Each turn starts the app anew and spoils one join only, so the Retry gets whole limits and
    // the table opens.
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        host.kill();
        host.restart();
        spoil();
        host.forgetMessages();
        host.init(kRoulette);
        host.until("E_ERROR");
        // The host must not be told that the game is ready while its join has failed; the message
        // is awaited only after the Retry.
        EXPECT_EQ(host.count("\"Initialized\""), 0);
        pressPopupButton("Retry");
        host.until("\"Initialized\"");
        host.wait(1);
        table.bet({"red_0"});
        table.spinTo(3);
        EXPECT_THAT(table.history(), testing::Contains(3));
    }
}

TEST_F(RouletteGame, ASpinWhoseAnswersHoldNoBalanceTellsTheHostNone) {
    table.open();
    const std::int64_t before = server.balance();
    host.forgetMessages();
    table.bet({"red_0"});
    // Two answers lose their balance, that of the spin and that of the finish. The server still
    // pays, as the 100 gained shows.
    server.alterNext("message", "Balance", test::TableServer::Change::Null, 2);
    table.spinTo(3);
    host.wait(3);
    EXPECT_EQ(server.balance(), before + 100);
    // A missing balance must not be passed on as 0, which the host would take for an empty wallet.
    for (const std::string& message : host.messages("Balance")) {
        EXPECT_THAT(message, testing::Not(HasSubstr("\"Value\":0"))) << message;
    }
    // A round with whole answers brings the host up to date again.
    table.newGame();
    table.bet({"red_0"});
    table.spinTo(3);
    host.wait(3);
    EXPECT_THAT(host.last("Balance"), HasSubstr(std::to_string(server.balance())));
}

}  // namespace
}  // namespace roulette_app
