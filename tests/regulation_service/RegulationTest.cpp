// Regulations as a player meets them: through the Java host, by touches, against the table server.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/Host.h"

namespace regulation_service {
namespace {

using test::Host;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr int kSmallGame = 20108;
constexpr int kOtherGame = 20112;
constexpr char kGoOn[] = R"({"Id":1,"Text":"Go on"})";
constexpr char kCloseGame[] = R"({"Id":2,"Text":"Stop"})";
constexpr char kLink[] = R"({"Id":3,"Text":"History<https://casino.test/history>"})";
// Both a question and an error dialog show this node, so waiting for it succeeds for a broken
// record too.
constexpr char kDialog[] = "pnlContainer";
constexpr char kReports[] = "featureStatus";
constexpr char kPolls[] = "checkFeatureStatus";

// Nothing is escaped. The message must be free of quotes, and each action must already be a JSON
// object. The doubled braces are fmt's way to write one brace, and an empty list gives
// "Actions":[].
std::string record(int feature, const std::string& message, const Texts& actions) {
    return fmt::format(R"({{"FeatureId":{},"FeatureMessage":"{}","Actions":[{}]}})", feature, message,
                       fmt::join(actions, ","));
}

// Three actions, so the dialog shows the first on btn_left, the second on btn_right and the link
// on btn_link. The single action of kLimitNotice goes to btn_center instead.
const std::string kTimeCheck = record(1, "An hour has passed.", {kGoOn, kCloseGame, kLink});
const std::string kLimitNotice = record(2, "You are near your limit.", {R"({"Id":1,"Text":"Understood"})"});

class Regulation : public testing::Test {
protected:
    Regulation() { host.open(kSmallGame); }

    /// Places a bet, which the server answers with these records.
    void betInto(const Texts& records) {
        // Taken before the tap, so it becomes the index of the bet itself: after 3 earlier
        // messages, the bet is sent[3]. Each call starts the count anew, which lets a test bet
        // several times.
        sentBefore_ = server.requests("message").size();
        // Has to be in place before the tap, because it is the answer to that very bet.
        server.startRegulation(fmt::format("[{}]", fmt::join(records, ",")));
        host.tap("Stake");
        host.untilShown(kDialog);
    }

    // The pause lets the tap take effect before a test looks at the screen. Where the next event
    // must follow at once, host.tap is used alone.
    void press(const std::string& button) {
        host.tap(button);
        host.wait(0.5);
    }

    /// How often the bet has been sent again, once all has come to rest.
    std::size_t resends() {
        // A wrong resend may come late, so five seconds pass first. Tests that expect no polls
        // rely on this wait as well.
        host.wait(5);
        const auto sent = server.requests("message");
        // The zero alone would satisfy every test that expects no resend, so a bet that never went
        // out is recorded as a failure of its own.
        if (sent.size() <= sentBefore_) return ADD_FAILURE() << "the bet was never sent", 0;
        // Starts one past the bet, so the first sending does not count, and compares whole bodies,
        // so other messages do not either. Two equal bodies in a row from sentBefore_ on give 1.
        return std::count_if(sent.begin() + sentBefore_ + 1, sent.end(),
                             [&](const auto& request) { return request.body == sent[sentBefore_].body; });
    }

    // Each body is one report, which is a list of all the choices made, in the order the features
    // were asked.
    Texts reports() {
        Texts bodies;
        for (const auto& request : server.requests(kReports)) bodies.push_back(request.body);
        return bodies;
    }

    // The feature comes first here but second in the JSON: choice(1, 2) is
    // {"ActionId":2,"FeatureId":1}. Bodies are compared as text, so the order of the keys matters.
    static std::string choice(int feature, int action) {
        return fmt::format(R"({{"ActionId":{},"FeatureId":{}}})", action, feature);
    }

    /// The labels of the dialog's buttons, in the order of the placeholders.
    Texts labels() {
        // One dump serves all the buttons, so the labels belong to the same moment. Buttons that
        // are not shown are left out rather than listed as empty.
        const test::Screen screen = host.dump();
        Texts shown;
        for (const char* button :
             {"btn_left", "btn_center", "btn_right", "btn_top", "btn_bottom", "btn_link"}) {
            if (screen.shows(std::string(button) + "/Text"))
                shown.push_back(screen[std::string(button) + "/Text"].text);
        }
        return shown;
    }

    bool showsDialog() { return host.shows(kDialog); }
    bool gameWasClosed() { return host.count("HideGame") > 0; }

    // Must stay above server, which is a reference taken from it while the members are initialized
    // in order.
    Host host{{.launcher = "play_small_game"}};
    test::TableServer& server = host.server();

private:
    std::size_t sentBefore_ = 0;
};

TEST_F(Regulation, HoldsTheBetUntilThePlayerGoesOnAndThenSendsItOnce) {
    betInto({kTimeCheck});
    EXPECT_EQ(host.textOf("txtCenter"), "An hour has passed.");
    EXPECT_EQ(resends(), 0U);
    EXPECT_EQ(server.balance(), server.kOpeningBalance);

    press("btn_left");

    EXPECT_EQ(resends(), 1U);
    EXPECT_FALSE(showsDialog());
    ASSERT_THAT(reports(), ElementsAre("[" + choice(1, 1) + "]"));
    auto report = server.requests(kReports)[0];
    EXPECT_EQ(report.headers["X-QORT-PlayerId"], "4711");
    // The report is sent in the name of the same player as the bet, and the token must not turn up
    // in the log.
    EXPECT_EQ(report.headers["X-QORT-PlayerToken"],
              server.requests("message")[0].headers["X-QORT-PlayerToken"]);
    EXPECT_THAT(host.log(), testing::Not(HasSubstr(report.headers["X-QORT-PlayerToken"])));
}

TEST_F(Regulation, PollsEveryTwoSecondsWhileItWaitsAndNoLonger) {
    betInto({kTimeCheck});
    // This error does not stop the polling: the third poll still has to come. Compare PollRefused
    // below, where another error code drops the bet.
    server.answerNextWithError(kPolls, 67);
    host.untilTrue([&] { return server.requests(kPolls).size() == 3; });
    // Stays under the two seconds between polls, so the answer is given before a fourth is due.
    // The ten seconds after it would have room for several more.
    host.wait(1.5);
    press("btn_left");
    host.wait(10);

    const auto polls = server.requests(kPolls);
    ASSERT_EQ(polls.size(), 3U);
    EXPECT_EQ(polls[0].body, "{}");
}

TEST_F(Regulation, FeaturesRunInTurnAndAreReportedTogether) {
    // Feature 7 is passed over without a question or a report because others can be asked. Alone
    // it is an error, as UnknownFeature shows. Feature 2 comes twice and is asked and reported
    // twice.
    betInto({kTimeCheck, record(7, "Unknown", {kGoOn}), kLimitNotice,
             record(2, "Once more.", {R"({"Id":4,"Text":"Again"})"})});
    press("btn_left");
    EXPECT_EQ(host.textOf("txtCenter"), "You are near your limit.");
    press("btn_center");
    EXPECT_EQ(host.textOf("txtCenter"), "Once more.");
    // Two of three questions are answered here, and nothing is reported until the last one is.
    EXPECT_THAT(reports(), IsEmpty());
    press("btn_center");

    EXPECT_EQ(resends(), 1U);
    EXPECT_THAT(reports(), ElementsAre(fmt::format("[{},{},{}]", choice(1, 1), choice(2, 1), choice(2, 4))));
}

TEST_F(Regulation, APollNeverDiscardsTheChoiceToCloseTheGame) {
    betInto({kTimeCheck, kLimitNotice});
    press("btn_right");
    // Two polls pass between the choice to stop and the last answer. One choice to close outweighs
    // the other feature's consent, so the bet stays back.
    host.untilTrue([&] { return server.requests(kPolls).size() >= 2; });
    press("btn_center");

    EXPECT_EQ(resends(), 0U);
    EXPECT_THAT(reports(), ElementsAre(fmt::format("[{},{}]", choice(1, 2), choice(2, 1))));
    EXPECT_TRUE(gameWasClosed());
}

TEST_F(Regulation, APollCancelsAFeatureWithTheServersOwnMessage) {
    betInto({kTimeCheck});
    server.updateRegulation(
        R"([{"FeatureId":1,"ActionId":2,"Message":"Time is up.","ActionInfos":[{"Text":"Leave"}]}])");
    host.untilText("Time is up.");
    // The server has already decided, but the game closes only once the player has pressed the
    // button under its message.
    EXPECT_FALSE(gameWasClosed());
    press("btn_center");

    EXPECT_EQ(resends(), 0U);
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_TRUE(gameWasClosed());
}

TEST_F(Regulation, APollWithoutAMessageSettlesRunningAndWaitingFeaturesSilently) {
    // The same feature runs and waits at once. A single update settles both, and as its action is
    // 1 the bet goes out, without a report since the player chose nothing.
    betInto({kLimitNotice, kLimitNotice});
    server.updateRegulation(R"([{"FeatureId":2,"ActionId":1}])");
    host.untilGone(kDialog);

    EXPECT_EQ(resends(), 1U);
    EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(Regulation, ALinkOpensItsPageAndLeavesTheQuestionOnScreen) {
    // The link's place depends on the number of actions: beside two others it has its own button,
    // beside one it takes the right one.
    const std::pair<Texts, const char*> layouts[] = {{{kGoOn, kCloseGame, kLink}, "btn_link"},
                                                     {{kCloseGame, kLink}, "btn_right"}};
    betInto({record(1, "First", layouts[0].first), record(1, "Second", layouts[1].first)});
    for (const auto& [actions, link] : layouts) {
        SCOPED_TRACE(link);
        // Each round must see its own OpenUrl message, so those of the round before are dropped.
        host.forgetMessages();
        // The label is the part before the angle bracket, and the address inside the brackets goes
        // to the host. Upper or lower case does not matter here.
        EXPECT_THAT(host.textOf(std::string(link) + "/Text"), testing::StrCaseEq("History"));
        press(link);
        EXPECT_EQ(host.count(R"({"Type":"OpenUrl","Params":{"URL":"https://casino.test/history"}})"), 1);
        EXPECT_THAT(reports(), IsEmpty());
        // Answers this question and brings up the next layout. The left button is action 1 in the
        // first round and action 2 in the second, hence the two choices reported.
        press("btn_left");
    }
    EXPECT_THAT(reports(), ElementsAre(fmt::format("[{},{}]", choice(1, 1), choice(1, 2))));
}

TEST_F(Regulation, ALogoutAbortsIt) {
    betInto({kTimeCheck});
    host.send(R"({"MsgID":"2","GameState":{"State":"logout"}})");
    host.untilGone(kDialog);

    EXPECT_EQ(resends(), 0U);
    EXPECT_THAT(reports(), IsEmpty());
    // Only meaningful after resends(), whose five seconds would have let a poll every two seconds
    // show up.
    EXPECT_THAT(server.requests(kPolls), IsEmpty());
}

TEST_F(Regulation, LeavingForAnotherGameAbortsIt) {
    betInto({kTimeCheck});
    host.init(kOtherGame);
    host.untilGone("Stake");

    EXPECT_EQ(resends(), 0U);
    EXPECT_FALSE(showsDialog());
    EXPECT_THAT(server.requests(kPolls), IsEmpty());
}

TEST_F(Regulation, ALogoutWhileTheChoiceIsReportedKeepsTheBetBack) {
    betInto({kTimeCheck});
    // Holds the answer to the report back, so that the logout falls between the choice and the
    // server's consent.
    server.answerNextLate(kReports);
    host.tap("btn_left");
    host.untilTrue([&] { return !reports().empty(); });
    host.send(R"({"MsgID":"2","GameState":{"State":"logout"}})");
    // Gives the logout time to arrive before the consent is let through. The other way round, the
    // bet could rightly go out.
    host.wait(0.1);
    server.releaseLateAnswers();

    EXPECT_EQ(resends(), 0U);
}

TEST_F(Regulation, AnotherLoginAbortsIt) {
    betInto({kTimeCheck});
    auto init = host.initMessage(kSmallGame);
    // Same game, different player: the question belonged to the one before and must vanish with
    // its bet.
    init.sso = "another-player";
    host.open(init);

    EXPECT_FALSE(showsDialog());
    EXPECT_EQ(resends(), 0U);
}

TEST_F(Regulation, ItsQuestionOutlivesAClearedTableButTheBetDoesNot) {
    betInto({kTimeCheck});
    // The same player opens the same game again. The question still wants an answer and is
    // reported, but the bet it held back is gone.
    host.open(kSmallGame);
    press("btn_left");

    EXPECT_THAT(reports(), ElementsAre("[" + choice(1, 1) + "]"));
    EXPECT_EQ(resends(), 0U);
}

TEST_F(Regulation, WaitsForAPopupThatIsInItsWay) {
    // Does without betInto, since a popup has to open before the answer arrives. So sentBefore_
    // stays 0 and the first message counts as the bet.
    server.startRegulation("[" + kTimeCheck + "]");
    server.answerNextLate("message");
    host.tap("Stake");
    host.tap("SideBet");
    host.untilTrue([&] { return !server.requests("message").empty(); });
    server.releaseLateAnswers();
    // Polling starts although the question is still behind the popup. The first press closes the
    // popup, and only then does the question show.
    host.untilTrue([&] { return !server.requests(kPolls).empty(); });

    press("btn_center");
    EXPECT_EQ(host.textOf("txtCenter"), "An hour has passed.");
    press("btn_left");
    EXPECT_EQ(resends(), 1U);
}

TEST_F(Regulation, AHugeMessageLeavesItsButtonsWithinReach) {
    // The sentence has 25 characters with its space, so 4000 of them make exactly 100,000.
    std::string message;
    while (message.size() < 100'000) message += "Please play responsibly. ";
    betInto({record(1, message, {kGoOn, kCloseGame})});
    press("btn_left");

    EXPECT_FALSE(showsDialog());
    EXPECT_EQ(resends(), 1U);
}

struct Breakdown {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters and
    // digits.
    const char* name;
    std::string record;
    /// The endpoint that fails, if any.
    const char* endpoint = nullptr;
};

class BrokenRegulation : public Regulation, public testing::WithParamInterface<Breakdown> {};

TEST_P(BrokenRegulation, DropsTheBetAndShowsAnErrorThatCanBeClosed) {
    const auto& [name, record, endpoint] = GetParam();
    if (endpoint) server.answerNextWithError(endpoint, 16);
    betInto({record});
    // Compares pointers, not letters, which works because the table passes kReports itself. A
    // report is sent only after a choice, whereas a refused poll needs nothing but the wait in
    // resends().
    if (endpoint == kReports) press("btn_left");

    EXPECT_EQ(resends(), 0U);
    EXPECT_NE(host.textOf("txtHeader"), "");
    // The error's only button may stand in the centre or on the left, so whichever is shown is
    // taken.
    press(host.shows("btn_center") ? "btn_center" : "btn_left");
    // Closing the error must not release the bet.
    EXPECT_EQ(resends(), 0U);
    EXPECT_FALSE(showsDialog());
}

INSTANTIATE_TEST_SUITE_P(, BrokenRegulation,
                         testing::Values(Breakdown{"NoActions", record(1, "Well?", {})},
                                         Breakdown{"FourActions",
                                                   record(2, "Well?", {kGoOn, kCloseGame, kLink, kGoOn})},
                                         Breakdown{"OnlyALink", record(1, "Well?", {kLink})},
                                         Breakdown{"UnknownFeature", record(7, "Well?", {kGoOn})},
                                         Breakdown{"ReportRefused", kTimeCheck, kReports},
                                         Breakdown{"PollRefused", kTimeCheck, kPolls}),
                         [](const auto& info) { return info.param.name; });

// What the server names is offered only when it is whole: an action needs its id and its text, and a
// question its message. Anything less is not the player's to answer, and ends as an error that drops the bet.

std::string question(const std::string& actions) {
    // Takes the whole value of Actions, brackets included, unlike record(), so a case controls
    // everything in the list.
    return fmt::format(R"({{"FeatureId":2,"FeatureMessage":"Well?","Actions":{}}})", actions);
}

struct Offer {
    const char* name;
    std::string record;
    /// The buttons shown; none when the record cannot be answered.
    Texts labels = {};
    const char* button = "btn_center";
    /// The action that the button reports.
    int action = 0;
};

class Offers : public Regulation, public testing::WithParamInterface<Offer> {};

TEST_P(Offers, AreShownAndReportedOnlyWhenTheyAreWhole) {
    const Offer& offer = GetParam();
    betInto({offer.record});
    // No labels means that the record as a whole is refused: an error with this code appears,
    // nothing is reported, and the bet is dropped.
    if (offer.labels.empty()) {
        EXPECT_TRUE(host.dump().showsText("[66]")) << host.dump().describe();
        press(host.shows("btn_center") ? "btn_center" : "btn_left");
        EXPECT_EQ(resends(), 0U);
        EXPECT_THAT(reports(), IsEmpty());
        return;
    }
    // Incomplete actions are removed before the buttons are laid out. With one of two left, it
    // stands in the centre as if it had been alone.
    EXPECT_THAT(labels(), ElementsAreArray(offer.labels));
    EXPECT_EQ(resends(), 0U);
    press(offer.button);
    EXPECT_EQ(resends(), 1U);
    EXPECT_THAT(reports(), ElementsAre("[" + choice(2, offer.action) + "]"));
}

// In OthersOfAnotherType a quoted id, a fractional id and a numeric text each spoil their action.
// Only the one with id 2 remains, so "Stop" is shown and action 2 reported.
INSTANTIATE_TEST_SUITE_P(
    , Offers,
    testing::Values(
        Offer{"OneWithoutItsText", question(R"([{"Id":1,"Text":"Go"},{"Id":2}])"), {"Go"}, "btn_center", 1},
        Offer{"ANullText",
              question(R"([{"Id":1,"Text":null},{"Id":2,"Text":"Stop"}])"),
              {"Stop"},
              "btn_center",
              2},
        Offer{
            "OthersOfAnotherType",
            question(
                R"([{"Id":"1","Text":"Go"},{"Id":2,"Text":"Stop"},{"Id":1.5,"Text":"Half"},{"Id":4,"Text":5}])"),
            {"Stop"},
            "btn_center",
            2},
        Offer{"NoneWithAText", question(R"([{"Id":1},{"Id":2}])")},
        Offer{"OnlyAnIdInQuotes", question(R"([{"Id":"1","Text":"Go"}])")},
        Offer{"AnEmptyText", question(R"([{"Id":1,"Text":""}])")},
        Offer{"ANullId", question(R"([{"Id":null,"Text":"Go"}])")},
        Offer{"OnlyTheLinkIsWhole", record(1, "Well?", {kLink, R"({"Id":1})"})},
        Offer{"ActionsThatAreNoList",
              R"({"FeatureId":2,"FeatureMessage":"Well?","Actions":{"Id":1,"Text":"Go"}})"},
        Offer{"NoMessage", R"({"FeatureId":2,"Actions":[{"Id":1,"Text":"Go"}]})"},
        Offer{"AMessageThatIsANumber",
              R"({"FeatureId":2,"FeatureMessage":7,"Actions":[{"Id":1,"Text":"Go"}]})"},
        Offer{"AFeatureIdInQuotes",
              R"({"FeatureId":"2","FeatureMessage":"Well?","Actions":[{"Id":1,"Text":"Go"}]})"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Regulation, AnUpdateWithoutItsActionLeavesTheQuestionToThePlayer) {
    betInto({kLimitNotice});
    for (const char* update :
         {R"({"FeatureId":2})", R"({"FeatureId":2,"ActionId":null})", R"({"FeatureId":2,"ActionId":"1"})",
          R"({"ActionId":1})", R"({"FeatureId":"2","ActionId":1})"}) {
        SCOPED_TRACE(update);
        const std::size_t polled = server.requests(kPolls).size();
        server.updateRegulation(fmt::format("[{}]", update));
        // Two more polls rather than one, so that the first answer has had time to take effect
        // before the question is checked.
        host.untilTrue([&] { return server.requests(kPolls).size() >= polled + 2; });
        EXPECT_EQ(host.textOf("txtCenter"), "You are near your limit.");
    }
    EXPECT_EQ(resends(), 0U);
    press("btn_center");

    EXPECT_EQ(resends(), 1U);
    EXPECT_THAT(reports(), ElementsAre("[" + choice(2, 1) + "]"));
}

TEST_F(Regulation, AnUpdateWithoutATextSettlesItsFeatureWithoutADialog) {
    // Without a usable button text the server's message is not shown at all. The action still
    // counts, and being 1 it lets the bet go.
    for (const char* infos : {"[]", "[{}]", R"([{"Text":null}])", R"([{"Text":5}])"}) {
        SCOPED_TRACE(infos);
        betInto({kLimitNotice});
        server.updateRegulation(fmt::format(
            R"([{{"FeatureId":2,"ActionId":1,"Message":"It is over.","ActionInfos":{}}}])", infos));
        host.untilGone(kDialog);
        EXPECT_FALSE(host.dump().showsText("It is over."));
        EXPECT_EQ(resends(), 1U);
        // Ends the round, so that the next pass can place a new bet.
        host.tap("Finish");
        host.wait(1);
    }
    EXPECT_THAT(reports(), IsEmpty());
}

// The host's word in the very frame of the player's answer: the bet was the last player's, and this game's.

struct Interruption {
    const char* name;
    // A function rather than a text, because some messages are built from the running host.
    // Lambdas without captures convert to it.
    std::string (*message)(const Host& host);
    /// The host's answer to it, which it hears once.
    const char* answer;
    /// Whether the player who answered is gone. Otherwise the bet may go out once he has answered.
    bool endsTheSession = true;
};

const Interruption kInterruptions[] = {
    {"Logout", [](const Host&) { return std::string(R"({"MsgID":"2","GameState":{"State":"logout"}})"); },
     R"("GameState":"Logout")"},
    {"NewPlayer",
     [](const Host& host) {
         auto init = host.initMessage(kSmallGame);
         init.sso = "another-player";
         return init.json();
     },
     R"("GameState":"Initialized")"},
    {"OtherGame", [](const Host& host) { return host.initMessage(kOtherGame).json(); },
     R"("GameState":"Initialized")", false},
};

class Interrupted : public Regulation, public testing::WithParamInterface<std::tuple<Interruption, bool>> {};

TEST_P(Interrupted, NothingHeldGoesOutForThePlayerWhoLeft) {
    const auto& [interruption, beforeThePress] = GetParam();
    betInto({kTimeCheck});
    // Opening the game has its own messages, which would otherwise spoil the count of the answer
    // at the end.
    host.forgetMessages();
    if (beforeThePress) host.send(interruption.message(host));
    // Not press(), whose half second would separate the answer from the host's word.
    host.tap("btn_left");
    if (!beforeThePress) host.send(interruption.message(host));
    // Read without any wait: a report that is already out may stand, but none may follow.
    const std::size_t reported = reports().size();
    host.wait(5);

    // An upper bound, since after a change of game both no resend and one are right. After a
    // logout or a new player only none is.
    EXPECT_LE(resends(), interruption.endsTheSession ? 0U : 1U);
    EXPECT_EQ(reports().size(), reported) << "a report after the host's word";
    // Holds for an empty list too, so it checks the content of a report only if there was one.
    EXPECT_THAT(reports(), testing::Each("[" + choice(1, 1) + "]"));
    EXPECT_EQ(host.count(interruption.answer), 1);
}

INSTANTIATE_TEST_SUITE_P(, Interrupted, testing::Combine(testing::ValuesIn(kInterruptions), testing::Bool()),
                         [](const auto& info) {
                             // Three interruptions in two orders give six names, such as
                             // LogoutBeforeThePress.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BeforeThePress" : "AfterThePress");
                         });

}  // namespace
}  // namespace regulation_service
