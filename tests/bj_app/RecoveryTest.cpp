/*
 * Breaks a round at a chosen point, by a crash, a lost or odd answer, an expired session or a
 * regulation, and checks that the player ends up with the server's round and is staked and paid
 * once. A fault is queued on the server and meets the next request of its kind, so the place where
 * a test arranges it decides which move is hit. Most recoveries take the same path: a popup, a new
 * seat, the notice of the restored round, then play to a known result. Tests that loop share one
 * balance and measure each pass from its own start.
 */
#include <fmt/format.h>

#include <filesystem>

#include "sandbox/server/Json.h"
#include "tests/bj_app/AtTheTable.h"

namespace bj_app {
namespace {

// A popup with one button has it in the center, one with two has them left and right. If the left
// one is missing, the player has no way back to the round on screen.
constexpr char kOk[] = "btn_center";
constexpr char kOnlyRetry[] = "btn_center";
constexpr char kCancel[] = "btn_left";
constexpr char kRetryOrDeposit[] = "btn_right";
constexpr char kTimeCheck[] =
    R"([{"FeatureId":2,"FeatureMessage":"An hour has passed.","Actions":[{"Id":1,"Text":"OK"}]}])";

class Recovery : public AtTheTable {
protected:
    // Only the next message gets this answer, and the move it answers is not played: the server's
    // own round stays as it was, and a new seat shows it again. The game's state travels as text
    // inside the answer, not as an object.
    void answerNextWith(const std::string& game) {
        server.answerNext("message",
                          table_server::Json::object({{"Balance", 1}, {"GameResponce", game}}).text());
    }

    // The current hand 9 names none of the hands, so the table has to find the one in progress
    // itself. Doubled braces are literal ones to fmt.
    static std::string state(const std::string& hands, const char* actions = "[3,4]",
                             const char* dealer = R"("9C","XX")") {
        return fmt::format(R"({{"GameState":{{"CurrentHand":9,"CurrentActions":{},"Dealer":{{"CardsSum":9,
            "HandCards":[{}]}},"Slots":[{{"SlotId":1,"Hands":[{}]}}]}}}})",
                           actions, dealer, hands);
    }

    /// The shoe "8H 9C 8D 9S 3S QD 5C 6H" after a split and a double: the second hand draws to 19 and both
    /// win.
    void expectDoubledFirstHandAndPlayOn(std::int64_t winningsBefore = 0) {
        // The 3S went to the first hand at the split and QD at the double. The second hand then
        // got 5C, and 6H takes it to 19 against the dealer's 9C 9S = 18.
        EXPECT_EQ(table.hand(0) + ", " + table.hand(1), "8H 3S QD = 21, 8D 5C = 13");
        EXPECT_EQ(table.chips(0) + ", " + table.chips(1), "stake €10.00, stake €5.00");

        table.play("btn_hit");
        table.play("btn_stand");
        // The band shows what comes back, stakes of 15.00 and as much again, while the winnings
        // are the 15.00 alone.
        EXPECT_EQ(table.band(), "2X BET|REBET|WIN|WIN|€30.00");
        EXPECT_EQ(winnings() - winningsBefore, 1500);
    }

    /// Presses a popup's button that reads "Retry", wherever the popup has it.
    void pressRetry() {
        // The button is found by its text because some faults bring a popup with one button and
        // others one with two. The popup must be at rest first, or the tap would go to where the
        // button was.
        ASSERT_TRUE(host.untilText("Retry"));
        table.settle();
        const test::Screen screen = host.dump();
        for (const test::ShownNode& node : screen.nodes()) {
            if (node.text == "Retry") return host.tapAt(node.box.middle());
        }
    }

    /// What the host has heard of rounds begun and ended, in order.
    std::string roundsHeard() const {
        // Keeps the order and every repeat, so comparing with "StartRound EndRound" fails on a
        // round that is announced twice, ended twice or never ended.
        std::string heard;
        for (const std::string& message : host.messages("Round")) {
            for (const char* state : {"StartRound", "EndRound"}) {
                if (message.find(state) != std::string::npos)
                    heard += heard.empty() ? state : std::string(" ") + state;
            }
        }
        return heard;
    }

    /// Goes through the dialog that follows a new login to an open round.
    void acceptRestoredRound() {
        host.untilText("has been restored");
        table.settle();
        table.press(kOk);
    }

    /// The deal of "TH 9C KD 8S", whose answer was lost, comes back with the new seat, and standing on its 20
    /// wins €5.00.
    void playTheFirstDealOut(std::int64_t winningsBefore) {
        acceptRestoredRound();
        EXPECT_EQ(table.hand(0) + ", " + table.dealer(), "TH KD = 20, 9C XX = 9");
        table.play("btn_stand");
        EXPECT_EQ(winnings() - winningsBefore, 500);
        // Clears the result away, so that the next pass of a loop can bet again.
        table.press("NewStakeButton");
    }
};

TEST_F(Recovery, AKilledRoundComesBackWithItsCardsAndStakesAndPlaysOn) {
    deal("8H 9C 8D 9S 3S QD 5C 6H");
    table.crashAndReturn();
    table.press(kOk);
    EXPECT_EQ(table.hand(0) + ", " + table.dealer(), "8H 8D = 16, 9C XX = 9");
    EXPECT_EQ(table.chips(), "stake €5.00");

    // The second crash comes with two hands of different stakes on the table, and the turn at the
    // second one.
    table.play("btn_split");
    table.play("btn_double");
    table.crashAndReturn();
    table.press(kOk);
    expectDoubledFirstHandAndPlayOn();
}

TEST_F(Recovery, ARoundKilledBeforeItsFinishShowsItsResultAndIsPaidOnce) {
    deal("TH 9C KD 8S");
    host.tap("btn_stand");
    host.until("100500");
    table.crashAndReturn();
    table.press(kOk);

    // The prize of 10.00 is the stake and the win together. The wallet is up by 500 over the whole
    // round, so the finish that was made after the crash paid once.
    EXPECT_EQ(table.band(), "2X BET|REBET|YOU WIN|€10.00");
    EXPECT_FALSE(server.isRoundOpen(kGame));
    EXPECT_EQ(winnings(), 500);
}

TEST_F(Recovery, AFinishThatIsAnsweredAfterANewInitLeavesTheNextBetOnTheTable) {
    deal("TH 9C KD 8S");
    host.tap("btn_stand");
    host.until("100500");
    // Queued only after the stand has been answered, so it is the answer to the finish that is
    // held back. The server has closed the round by the time the player sits down again and bets,
    // and the late answer then belongs to a table that is gone.
    server.answerNextLate("message");
    host.untilTrue([&] { return !server.isRoundOpen(kGame); });
    host.open(kGame);
    table.bet();

    server.releaseLateAnswers();
    table.settle();
    EXPECT_EQ(table.chips(), "stake €5.00");
    EXPECT_EQ(host.textOf("label_total_bet"), "Total bet: €5.00");
}

TEST_F(Recovery, WithoutFundsThePlayerKeepsTheChoiceAndCanDeposit) {
    // The deal takes 500 and leaves 200, too little for the 500 that a double or the same bet
    // again needs.
    server.setBalance(700);
    deal("5H 9C 6D 8S");
    tapInto("btn_double", "Insufficient funds");
    table.press(kCancel);
    table.press("btn_slider_perfect_blackjack");
    table.play("btn_stand");
    EXPECT_EQ(table.band(), "2X BET|REBET|DEALER WINS");

    tapInto("btn_rebet", "Insufficient funds");
    table.press(kRetryOrDeposit);
    EXPECT_EQ(host.count("OpenCashier"), 1);

    // Just enough for one bet: a balance equal to the stake must still be dealt.
    server.setBalance(500);
    deal("TH 9C KD 8S");
    EXPECT_EQ(table.hand(0), "TH KD = 20");
}

TEST_F(Recovery, AnExpiredSessionIsReportedAndANewLoginBringsTheRoundBack) {
    deal("TH 9C KD 8S");
    // The round stays open on the server although the session is gone, so a new login can bring it
    // back.
    server.expireSessions();
    tapInto("btn_stand", "Connection failed");
    EXPECT_EQ(host.count("E_ERROR(2)"), 1);

    host.tap(kOnlyRetry);
    acceptRestoredRound();
    table.play("btn_stand");
    EXPECT_EQ(winnings(), 500);
}

// A turn names no hand: sent again, the double would be played on the second hand, and staked twice.
TEST_F(Recovery, ADoubleWhoseAnswerIsLostIsStakedOnceAndANewSeatShowsHowItWent) {
    // Each is what a gateway between makes of the answer once the server has played the double.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"cut off", [&] { server.cutOffNext("message"); }},
        {"dropped", [&] { server.dropNextAfterwards("message"); }},
        {"504", [&] { server.failNextAfterwards("message", 504); }},
        {"502", [&] { server.failNextAfterwards("message", 502); }},
        {"503", [&] { server.failNextAfterwards("message", 503); }},
        {"500", [&] { server.failNextAfterwards("message", 500); }},
        {"307 elsewhere", [&] { server.failNextAfterwards("message", 307); }},
    };
    for (const auto& [name, arrangeFault] : faults) {
        SCOPED_TRACE(name);
        const std::int64_t before = winnings();
        deal("8H 9C 8D 9S 3S QD 5C 6H");
        table.play("btn_split");
        // Arranged after the split, so that the double is the move whose answer is lost. Had it
        // been sent twice, the stakes of 10.00 and 5.00 and the cards checked below would differ.
        arrangeFault();
        tapInto("btn_double", "Connection failed");
        host.tap(kOnlyRetry);
        acceptRestoredRound();
        expectDoubledFirstHandAndPlayOn(before);
        table.press("NewStakeButton");
    }
}

TEST_F(Recovery, ADealThatAGatewayFailsAfterTheServerDealtIsRefusedWhenSentAgainAndRetryShowsTheRound) {
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"502", [&] { server.failNextAfterwards("message", 502); }},
        {"dropped", [&] { server.dropNextAfterwards("message"); }},
    };
    for (const auto& [name, arrangeFault] : faults) {
        SCOPED_TRACE(name);
        const std::int64_t before = winnings();
        table.bet();
        table.stackShoe("TH 9C KD 8S");
        arrangeFault();
        // The table sends the deal again by itself, and the server, which has already dealt,
        // refuses the repeat. This popup has two buttons, with the retry on the right.
        tapInto("DealButton", "[38]");
        EXPECT_THAT(server.requests("message").back().answer, HasSubstr("The last round is still open."));

        host.tap(kRetryOrDeposit);
        acceptRestoredRound();
        EXPECT_EQ(table.hand(0) + ", " + table.dealer(), "TH KD = 20, 9C XX = 9");
        EXPECT_EQ(table.chips(), "stake €5.00");
        table.play("btn_stand");
        EXPECT_EQ(winnings() - before, 500);
        table.press("NewStakeButton");
    }
}

// The refusal is of the repeat: the first deal, whose answer was lost, may have been dealt all the same. The
// answer is cut off, or the kept connection that carried the deal closes with no byte of it.
TEST_F(Recovery, ARefusalOfADealSentAgainAfterItsAnswerWasLostLeavesOnlyANewSeat) {
    using Loss = void (test::TableServer::*)(const std::string&, int);
    const std::pair<const char*, Loss> losses[] = {{"cut off", &test::TableServer::cutOffNext},
                                                   {"closed", &test::TableServer::dropNextAfterwards}};
    for (const auto& [loss, lose] : losses) {
        for (const int refusal : {32, 17}) {
            SCOPED_TRACE(fmt::format("{}, then {}", loss, refusal));
            const std::int64_t before = winnings();
            table.bet();
            table.stackShoe("TH 9C KD 8S");
            (server.*lose)("message", 1);
            // Queued behind the loss: the first deal is played and its answer lost, and this
            // refusal meets the deal when it is sent again.
            server.answerNextWithError("message", refusal);
            tapInto("DealButton", "Connection failed");
            // A way back to betting would be wrong here, since the first deal may have taken the
            // stake.
            EXPECT_FALSE(host.shows(kCancel));
            host.tap(kOnlyRetry);
            playTheFirstDealOut(before);
        }
    }
}

// The deal sent again after its answer was lost meets a regulation. Whether the regulation lets it go once
// more, to be refused, or cannot be answered and drops it, the first deal may have been dealt.
TEST_F(Recovery, ARegulationThatMeetsADealSentAgainAfterItsAnswerWasLostLeavesOnlyANewSeat) {
    // One way in which the repeated deal can meet a regulation, and how the player gets out of it.
    struct Meeting {
        const char* name;
        const char* records;
        /// The dialog's text, the button pressed, and the popup that follows the refusal of the deal that the
        /// button lets go; none when the button drops it.
        const char* asks;
        const char* button;
        const char* then;
    };
    // The first regulation has an action, so it can be answered and lets the deal go. The second
    // has none, which brings up a popup with [66] where the player can cancel.
    const Meeting meetings[] = {
        {"answered, then refused", kTimeCheck, "An hour has passed.", kOk, "Connection failed"},
        {"unanswerable", R"([{"FeatureId":2,"FeatureMessage":"Near your limit.","Actions":[]}])", "[66]",
         kCancel, nullptr},
    };
    for (const Meeting& meeting : meetings) {
        SCOPED_TRACE(meeting.name);
        const std::int64_t before = winnings();
        const std::size_t sent = server.requests("message").size();
        host.forgetMessages();
        table.bet();
        table.stackShoe("TH 9C KD 8S");
        server.cutOffNext("message");
        host.tap("DealButton");
        // The regulation may start only once the first deal has reached the server. Started
        // earlier, it would stop that deal, and there would be no round to bring back.
        ASSERT_TRUE(host.untilTrue([&] { return server.requests("message").size() > sent; }));
        server.startRegulation(meeting.records);
        ASSERT_TRUE(host.untilText(meeting.asks));
        table.settle();
        // Queued only if the deal will be sent once more. Otherwise the error would wait for the
        // next message and hit the stand that finishes the round.
        if (meeting.then) server.answerNextWithError("message", 32);
        host.tap(meeting.button);
        if (meeting.then) {
            ASSERT_TRUE(host.untilText(meeting.then));
            table.settle();
            EXPECT_FALSE(host.shows(kCancel));
            host.tap(kOnlyRetry);
        }
        playTheFirstDealOut(before);
    }
}

TEST_F(Recovery, ADealThatFailsThroughAllItsRetriesCostsNothing) {
    // These answers come in place of the deal, so no card is dealt and nothing is staked. Six
    // covers the first attempt and five retries; with fewer, the last one would get through.
    server.answerNextWithStatus("message", 503, 6);
    table.bet();
    tapInto("DealButton", "Connection failed");
    EXPECT_EQ(table.requests().size(), 6U);
    EXPECT_THAT(host.last("ErrorDescription"), HasSubstr("503"));

    table.play(kOnlyRetry);
    deal("TH 9C KD 8S");
    // Only the second deal, which is still open, has taken its 5.00.
    EXPECT_EQ(winnings(), -500);
}

TEST_F(Recovery, ARegulationHoldsAChoiceBackUntilThePlayerGoesOn) {
    deal("TH 9C 2D 8S 5H");
    server.startRegulation(kTimeCheck);
    tapInto("btn_hit", "An hour has passed.");
    EXPECT_EQ(table.hand(0), "TH 2D = 12");

    // The button lets the held hit go without another tap: 5H makes 17, which ties with the
    // dealer's 9C 8S.
    table.play(kOk);
    EXPECT_EQ(table.hand(0), "TH 2D 5H = 17");
    table.play("btn_stand");
    EXPECT_EQ(table.band(), "2X BET|REBET|PUSH");
}

TEST_F(Recovery, TheTableStaysLockedWhileARegulationsChoiceIsReported) {
    table.bet();
    table.stackShoe("TH 9C KD 8S");
    server.startRegulation(kTimeCheck);
    server.answerNextLate("featureStatus");
    tapInto("DealButton", "An hour has passed.");
    host.tap(kOk);
    host.untilTrue([&] { return !server.requests("featureStatus").empty(); });

    // The player's choice is still on its way to the server. A tap now must do nothing, so one tap
    // is reported, and the two requests are the deal that was stopped and the same deal let go.
    host.tap("DealButton");
    server.releaseLateAnswers();
    host.until("StartRound");
    EXPECT_EQ(host.count("DealTap"), 1);
    EXPECT_EQ(table.requests().size(), 2u);
}

TEST_F(Recovery, AnAbortedRegulationDropsWhatItHeldAndLeavesThePlayerSomethingToDo) {
    int logins = 0;
    const auto abortAt = [&](const char* button) {
        server.startRegulation(kTimeCheck);
        tapInto(button, "An hour has passed.");
        // A login that loses or regains its token ends the regulation, but starts no game afresh.
        host.send(fmt::format(R"({{"MsgID":"2","HostLogin":{{"State":"login","SSO":"{}"}}}})",
                              logins++ % 2 ? "sso" : ""));
        host.untilGone("txtMessage");
        table.settle();
    };
    table.bet();
    abortAt("DealButton");
    // The chips put down before the regulation are still there, so this deal needs no new bet.
    table.deal("TH 9C KD 8S");
    abortAt("btn_hit");
    table.play("btn_stand");
    EXPECT_EQ(table.hand(0), "TH KD = 20");
    abortAt("btn_rebet");
    EXPECT_TRUE(table.isBetting());
    // Just the one round was played. The held hit would have changed the hand, and the held rebet
    // would have taken another 5.00.
    EXPECT_EQ(winnings(), 500);
}

TEST_F(Recovery, ANewLoginDuringARegulationBringsTheRoundBackWithoutTheHeldChoice) {
    deal("TH 9C KD 8S");
    server.startRegulation(kTimeCheck);
    tapInto("btn_hit", "An hour has passed.");
    // A whole init with another token, unlike a bare login, makes the table join again. The held
    // hit is dropped, as the hand still reads 20.
    test::InitMessage init = host.initMessage(kGame);
    init.sso = "renewed";
    host.init(init);
    acceptRestoredRound();

    EXPECT_EQ(table.hand(0), "TH KD = 20");
    table.play("btn_stand");
    EXPECT_EQ(winnings(), 500);
}

// Until a new seat has shown the server's round, the table cannot tell where the round stands: the server
// may have played the move. So no button leaves the round on screen live, and no move goes out.
TEST_F(Recovery, AnAnswerThatCannotBeUsedLeavesOnlyANewSeatWhichShowsTheServersRound) {
    // Builds a hand that is fine unless told otherwise, so that each case below has a single thing
    // wrong with it.
    const auto hand = [](int status, const char* extra = "", const char* cards = R"(["TH","KD"])") {
        return fmt::format(R"({{"HandId":1,"CardsSum":20,"HandStatus":{},"HandCards":{}{}}})", status, cards,
                           extra);
    };
    // In turn: no state, no hands, no known action, an unknown card, a card that is no text, an
    // unreadable dealer's card, a negative stake and an unknown status. The last four claim a win
    // whose payout is missing, is text, is negative or is far too large for 32 bits.
    const std::pair<std::string, const char*> answers[] = {
        {"{}", "btn_hit"},
        {state(""), "btn_hit"},
        {state(hand(1), "[77]"), "btn_hit"},
        {state(hand(1, "", R"(["TH","ZZ"])")), "btn_hit"},
        {state(hand(1, "", R"(["TH",7,"KD"])")), "btn_hit"},
        {state(hand(1), "[3,4]", R"("9C","??")"), "btn_hit"},
        {state(hand(1, R"(,"HandStake":-5)")), "btn_hit"},
        {state(hand(42)), "btn_stand"},
        {state(hand(3), "[]"), "btn_stand"},
        {state(hand(3, R"(,"HandPayout":"1000")"), "[]"), "btn_stand"},
        {state(hand(3, R"(,"HandPayout":-1000)"), "[]"), "btn_stand"},
        {state(hand(3, R"(,"HandPayout":1000000000000)"), "[]"), "btn_stand"},
    };
    // One round serves all the cases, since none of these answers moves it on. That is also why
    // the winnings at the end are those of a single win.
    deal("TH 9C KD 8S");
    for (const auto& [answer, button] : answers) {
        SCOPED_TRACE(answer);
        host.forgetMessages();
        answerNextWith(answer);
        tapInto(button, "Game error");
        EXPECT_EQ(host.count("Game state is unavailable"), 1);
        EXPECT_FALSE(host.shows(kCancel)) << "a way back to the round on screen";
        EXPECT_THAT(table.band(), Not(HasSubstr("WIN")));

        // Counted after the odd answer has come in, so that any request made by the retry or the
        // new seat would show.
        const std::size_t sent = table.requests().size();
        host.tap(kOnlyRetry);
        acceptRestoredRound();
        EXPECT_EQ(table.requests().size(), sent) << "a move before the round was seen";
        EXPECT_EQ(table.hand(0) + ", " + table.dealer(), "TH KD = 20, 9C XX = 9");
    }
    table.play("btn_stand");
    EXPECT_EQ(table.band(), "2X BET|REBET|YOU WIN|€10.00");
    EXPECT_EQ(winnings(), 500);
}

TEST_F(Recovery, OddStatesThatHoldAllTheyShowNeverStopTheTable) {
    deal("TH 9C KD 8S");
    // Each state is strange but can be shown: amounts at the top of the 32-bit range, hands
    // without cards, card codes in lower case, and an unknown action beside known ones. The 77
    // that made a state useless when it stood alone is only passed over here.
    const std::string answers[] = {
        state(R"({"HandId":1,"HandStatus":1,"HandCards":["TH"],"HandStake":2147483647,
                  "HandInsurance":2147483647})",
              "[3]"),
        state(R"({"HandId":1,"HandStatus":1},{"HandId":2},{"HandId":3},{"HandId":4,"HandCards":["5C"]})"),
        state(R"({"HandId":1,"HandStatus":1,"HandCards":["th","kd"]})", "[3,77,4]"),
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        answerNextWith(answer);
        table.play("btn_hit");
        EXPECT_THAT(table.band(), HasSubstr("HIT"));
    }

    // The server's round is still in play, so it refuses the finish that this state calls for.
    answerNextWith(state(R"({"HandId":1,"HandStatus":3,"HandPayout":2147483647},
                            {"HandId":2,"HandStatus":3,"HandPayout":2147483647})"));
    tapInto("btn_hit", "Game error");
    // Two payouts of 2,147,483,647 cents make 4,294,967,294, which the sum must hold without
    // wrapping.
    EXPECT_THAT(table.band(), HasSubstr("€42,949,672.94"));
    host.tap(kRetryOrDeposit);
    acceptRestoredRound();
    // Both hands are read, to show that the second one from the odd state is gone and just the
    // server's hand is left.
    EXPECT_EQ(table.hand(0) + table.hand(1), "TH KD = 20");
}

// No round takes a card back, so the table lays such a state out afresh rather than add to what it shows.
TEST_F(Recovery, AStateThatPutsOtherCardsInPlaceOfTheShownOnesIsShownAsItStands) {
    deal("TH 9C KD 8S");
    answerNextWith(
        state(R"({"HandId":1,"HandStake":500,"CardsSum":19,"HandStatus":1,"HandCards":["9H","KD"]})"));
    table.play("btn_hit");
    EXPECT_EQ(table.hand(0), "9H KD = 19");

    // The server still holds TH, so its answer replaces the shown cards once more, this time with
    // the dealer's hand complete.
    table.play("btn_stand");
    EXPECT_EQ(table.hand(0) + ", " + table.dealer(), "TH KD = 20, 9C 8S = 17");
    EXPECT_EQ(table.band(), "2X BET|REBET|YOU WIN|€10.00");
}

TEST_F(Recovery, ARoundThatAJoinBringsBackIsHeldToTheRulesOfALiveOne) {
    // The round goes in as text under DisconnectionData, with the usual limits and the balance
    // after a stake of 5.00, so that nothing but the round can be at fault.
    const auto joinWith = [](const std::string& round) {
        const std::string limits =
            R"({"MinBet":50,"MaxBet":50000,"DefaultBetIndex":2,"BetsArray":[50,100,500,2500,10000]})";
        const std::string state = fmt::format(R"({{"DisconnectionData":{}}})", round);
        return fmt::format(R"({{"Balance":99500,"Limits":{},"GameState":{}}})", limits,
                           table_server::Json(state).text());
    };
    // A round without hands, one with a card that cannot be read, and a won one with a negative
    // payout.
    const std::string rounds[] = {
        R"({"CurrentActions":[3,4]})",
        R"({"CurrentHand":1,"CurrentActions":[3,4],"Dealer":{"CardsSum":9,"HandCards":["9C","XX"]},
            "Slots":[{"SlotId":1,"Hands":[{"HandId":1,"HandStake":500,"HandStatus":1,"HandCards":["ZZ","KD"]}]}]})",
        R"({"CurrentHand":1,"CurrentActions":[],"Dealer":{"CardsSum":17,"HandCards":["9C","8S"]},
            "Slots":[{"SlotId":1,"Hands":[{"HandId":1,"HandStake":500,"HandStatus":3,"HandPayout":-1,
            "HandCards":["TH","KD"]}]}]})",
    };
    deal("TH 9C KD 8S");
    for (const std::string& round : rounds) {
        SCOPED_TRACE(round);
        // Meets just the next join. The retry joins once more and gets the round that the server
        // really holds.
        server.answerNext("join", joinWith(round));
        host.kill();
        host.restart();
        host.init(kGame);
        host.until("Game state is unavailable");
        table.settle();
        host.tap(kOnlyRetry);
        acceptRestoredRound();
        EXPECT_EQ(table.hand(0) + ", " + table.dealer(), "TH KD = 20, 9C XX = 9");
    }
    table.play("btn_stand");
    EXPECT_EQ(winnings(), 500);
}

// Behind the notice, the round's stake is already on the table.
TEST_F(Recovery, ARestoredRoundsStakeIsInTheBarsTotalAsSoonAsTheRoundIsBack) {
    for (const bool isDeviceNew : {false, true}) {
        SCOPED_TRACE(isDeviceNew ? "a device new to the game" : "the limits known");
        deal("TH 9C KD 8S");
        host.kill();
        if (isDeviceNew) {
            // Takes away the limits kept from earlier runs, so the table must build itself and the
            // restored stake from the join alone. The folder is made again, empty, before the
            // restart.
            std::filesystem::remove_all(host.dataFolder());
            std::filesystem::create_directories(host.dataFolder());
        }
        host.restart();
        host.init(kGame);
        host.untilText("has been restored");
        table.settle();
        // Read while the notice is still up, and again once it is closed: the stake must be there
        // early and must not be counted a second time.
        EXPECT_EQ(host.textOf("label_total_bet"), "Total bet: €5.00");
        table.press(kOk);
        EXPECT_EQ(host.textOf("label_total_bet"), "Total bet: €5.00");
        table.play("btn_stand");
        table.press("NewStakeButton");
    }
}

// Each is a gateway's doing once the server has acted, so the round is brought back by a new seat, or is
// over.
TEST_F(Recovery, TheHostHearsEachRoundBeginAndEndOnceHoweverItsDealOrFinishWasLost) {
    const std::pair<const char*, std::function<void()>> dealFaults[] = {
        {"429", [&] { server.failNextAfterwards("message", 429); }},
        {"503", [&] { server.failNextAfterwards("message", 503); }},
        {"dropped", [&] { server.dropNextAfterwards("message"); }},
        {"301", [&] { server.failNextAfterwards("message", 301); }},
        {"a page", [&] { server.failNextAfterwards("message", 200); }},
    };
    for (const auto& [name, arrangeFault] : dealFaults) {
        SCOPED_TRACE(std::string("deal: ") + name);
        // Each pass compares the whole list of rounds heard, so the messages of the pass before
        // have to go.
        host.forgetMessages();
        table.bet();
        table.stackShoe("TH 9C KD 8S");
        arrangeFault();
        host.tap("DealButton");
        pressRetry();
        acceptRestoredRound();
        table.play("btn_stand");
        EXPECT_EQ(roundsHeard(), "StartRound EndRound");
        table.press("NewStakeButton");
    }

    // Six failures outlast the first attempt and its retries. The finish has been played by then,
    // so the retry finds no open round and leads back to betting.
    const std::pair<const char*, std::function<void()>> finishFaults[] = {
        {"301 each time", [&] { server.failNextAfterwards("message", 301, 6); }},
        {"a page", [&] { server.failNextAfterwards("message", 200); }},
        {"503 through all its retries", [&] { server.failNextAfterwards("message", 503, 6); }},
    };
    for (const auto& [name, arrangeFault] : finishFaults) {
        SCOPED_TRACE(std::string("finish: ") + name);
        host.forgetMessages();
        deal("TH 9C KD 8S");
        const std::size_t sent = table.requests().size();
        host.tap("btn_stand");
        // The stand must have gone out before the fault is arranged, or the fault would hit the
        // stand instead of the finish that follows it.
        host.untilTrue([&] { return table.requests().size() == sent + 1; });
        arrangeFault();
        pressRetry();
        table.settle();
        EXPECT_TRUE(table.isBetting());
        EXPECT_EQ(roundsHeard(), "StartRound EndRound");
    }
    // Five lost deals and three lost finishes, each round won once for 5.00.
    EXPECT_EQ(winnings(), 5 * 500 + 3 * 500);
}

}  // namespace
}  // namespace bj_app
