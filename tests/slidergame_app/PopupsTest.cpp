// The slider base's popups as a player meets them: through the Java host, with the small game in variant/.

#include <gmock/gmock.h>

#include "tests/support/Host.h"

namespace slidergame_app {
namespace {

constexpr int kGame = 20108;

const std::string kGameError = "Game error";
const std::string kNoConnection = "Connection failed";

std::string generic(int id) {
    return "Something went wrong. Please try again. [" + std::to_string(id) + "]";
}

// What one popup should show. An empty header means a popup without one, whose message is then
// looked for in txtCenter instead of txtMessage.
struct Expected {
    std::string header;
    std::string message;
    /// From left to right: each button's caption, and what the game hears when it is pressed.
    std::vector<std::pair<std::string, std::string>> buttons;
};

// kOk and kClose share a caption, as do kRetry and kRelogin; what the game hears is what tells
// them apart.
const std::pair<std::string, std::string> kCancel{"Cancel", "Cancel"}, kOk{"OK", "OK"},
    kClose{"OK", "CloseGame"}, kDeposit{"Deposit", "Deposit"}, kRetry{"Retry", "Retry"},
    kRelogin{"Retry", "Relogin"};

class PopupsTest : public testing::Test {
protected:
    /// Provokes the popup once for each of its buttons, and presses that.
    void expectPopup(const Expected& expected, const std::function<void()>& provoke) {
        // A single button sits in the centre, two sit left and right. Since pressing closes the
        // popup, a popup with two buttons is provoked twice, and provoke must be repeatable.
        const auto places = expected.buttons.size() == 1 ? std::vector<std::string>{"btn_center"}
                                                         : std::vector<std::string>{"btn_left", "btn_right"};
        for (std::size_t pressed = 0; pressed < places.size(); ++pressed) {
            provoke();
            ASSERT_TRUE(host.untilShown(places[pressed]));
            const auto screen = host.dump();
            if (!expected.header.empty()) EXPECT_EQ(screen["txtHeader"].text, expected.header);
            EXPECT_EQ(screen[expected.header.empty() ? "txtCenter" : "txtMessage"].text, expected.message);
            EXPECT_EQ(screen[places[pressed] + "/Text"].text, expected.buttons[pressed].first);
            // The game's own controls are off while the popup is up and on again once it has gone.
            EXPECT_EQ(screen["UI"].text, "off");

            press(places[pressed]);
            EXPECT_EQ(host.textOf("Heard"), expected.buttons[pressed].second);
            EXPECT_EQ(host.textOf("UI"), "on");
        }
    }

    // Waiting until the button has gone lets the caller read the outcome, and keeps the next wait
    // from finding the button of the popup just closed.
    void press(const std::string& button) {
        host.untilShown(button);
        host.tap(button);
        host.untilGone(button);
    }

    void untilHeard(const std::string& what) {
        host.untilTrue([&] { return host.textOf("Heard") == what; });
    }

    // The error is queued before the tap, so that it answers this stake.
    void stakeAndGetError(int id) {
        server.answerNextWithError("message", id, "From the operator");
        host.tap("Stake");
    }

    // Waits for the answer to the stake before finishing, so the two messages cannot overtake each
    // other.
    void playRound() {
        host.tap("Stake");
        untilHeard("staked");
        host.tap("Finish");
        untilHeard("finished");
    }

    // "btn_top" and "btn_bottom" are the two choices; the one at the bottom leads to play chips.
    // The pause leaves time for the login and join that follow.
    void chooseMode(const std::string& button) {
        host.tap("Mode");
        press(button);
        host.wait(0.5);
    }

    test::Host host{{.launcher = "play_small_game"}};
    // Refers into the host, so it has to stay declared after it.
    test::TableServer& server = host.server();
};

// The operator's text is sent with each of these errors, but shows for 70, 71 and 76 alone; the
// other rows expect the game's own wording.
TEST_F(PopupsTest, EachPlatformErrorHasItsHeaderTextAndButtons) {
    const std::pair<int, Expected> rows[] = {
        {2, {kNoConnection, generic(2), {kRelogin}}},
        {7, {kNoConnection, generic(7), {kRelogin}}},
        {8, {"Insufficient funds", "Your balance is too low for this bet.", {kCancel, kDeposit}}},
        {17, {"Insufficient funds", "Your balance is too low for this bet.", {kCancel, kDeposit}}},
        {32, {kGameError, "You have reached your session limit.", {kCancel, kOk}}},
        {16, {kGameError, "This game is not available at the moment.", {kOk}}},
        {22, {kGameError, "You cannot play until your break has ended.", {kOk}}},
        {39, {kGameError, "You have reached your daily spending limit.", {kOk}}},
        {45, {kGameError, "You have reached your session limit.", {kOk}}},
        {46, {kGameError, generic(46), {kCancel, kRelogin}}},
        {70, {kGameError, "From the operator", {kOk}}},
        {77, {kGameError, generic(77), {kCancel, kRelogin}}},
        {71, {kGameError, "From the operator", {kClose}}},
        {76, {kGameError, "From the operator", {kClose}}},
        {15, {kGameError, "This game is not available in your country.", {kClose}}},
    };
    host.open(kGame);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        expectPopup(row.second, [&] { stakeAndGetError(row.first); });
    }
    host.wait(0.1);
    // The three rows with kClose, 71, 76 and 15, have one button and are thus provoked once, which
    // makes three.
    EXPECT_EQ(host.count("HideGame"), 3);
}

TEST_F(PopupsTest, NetworkGameAndLoginErrorsHaveTheirOwn) {
    const Expected unreachable{
        kNoConnection, "The game server cannot be reached. Check your connection and try again.", {kRetry}};
    const auto loginFails = [this](int id) {
        // The returned function outlives this call, so it takes the id by value. Choosing a mode
        // starts a new login, which meets the queued error.
        return [this, id] {
            server.answerNextWithError("login", id);
            host.tap("Mode");
            press("btn_top");
        };
    };
    host.open(kGame);
    expectPopup(unreachable, [&] {
        server.answerNextWithGarbage("message");
        host.tap("Stake");
    });
    expectPopup({kGameError, generic(1003), {kCancel, kRelogin}}, [&] {
        // GameResponce is a string that itself contains JSON, hence the escaped quotes.
        server.answerNext("message", R"({"GameResponce": "{\"Error\": 1003}"})");
        host.tap("Stake");
    });
    expectPopup({kNoConnection, generic(5), {kRelogin}}, loginFails(5));
    expectPopup({kGameError, "You are already logged in on another device.", {kCancel, kRelogin}},
                loginFails(64));
}

// Uses init instead of open, since the join fails. Unlike other game errors with a Relogin, this
// one offers no Cancel.
TEST_F(PopupsTest, AnErrorCannotBeDismissedBeforeThereIsATable) {
    server.answerNextWithError("join", 1);
    expectPopup({kGameError, generic(1), {kRelogin}}, [&] { host.init(kGame); });
}

TEST_F(PopupsTest, AJoinThatCanNeverBeSentFailsAtOnce) {
    // The token goes into a header, where a line break would start a header of the server's choosing.
    server.answerNext("login", R"({"PlayerId": 4711, "PlayerToken": "secret\r\nX-Injected: yes"})");
    host.init(kGame);
    // A fixed wait, because the test is after a request that does not come: there is no event to
    // wait for.
    host.wait(1);
    const auto screen = host.dump();
    EXPECT_EQ(screen["txtHeader"].text, kNoConnection);
    EXPECT_TRUE(screen.shows("btn_center"));
    EXPECT_THAT(server.requests("join"), testing::IsEmpty());
}

TEST_F(PopupsTest, AnIncompleteConfigurationSaysWhatIsMissing) {
    // An empty answer lacks the settings, the bindings and the logic; the message names the logic,
    // the last of the checks.
    server.answerNext("configurations", "[]");
    host.init(kGame);
    host.untilShown("btn_center");
    EXPECT_THAT(host.textOf("txtMessage"), testing::StartsWith("ConfigurationError: missing GameLogic"));
    press("btn_center");
    EXPECT_EQ(host.textOf("Heard"), "Retry");
}

TEST_F(PopupsTest, AnErrorWaitsForAPopupThatIsInItsWay) {
    host.open(kGame);
    server.setBalance(0);
    server.answerNextLate("message");
    host.tap("Stake");
    host.tap("SideBet");
    // The stake must have reached the server before the answers are released. By then the side
    // bet's popup is open, so the refusal arrives while it is in the way. The game hears "refused"
    // at once, but the balance popup shows after the first is pressed away, and the controls stay
    // off across the change.
    host.untilTrue([&] { return !server.requests("message").empty(); });
    server.releaseLateAnswers();
    untilHeard("refused");

    press("btn_center");
    EXPECT_TRUE(host.untilText("Your balance is too low for this bet."));
    EXPECT_EQ(host.textOf("UI"), "off");
}

TEST_F(PopupsTest, APopupLeftBehindDoesNotKeepTheNextGameFromOpeningOne) {
    constexpr int kBlackjack = 20207;
    host.open(kGame);
    // Opens a popup that nobody closes before the other game is started.
    host.tap("SideBet");
    server.answerNextWithError("join", 70, "From the operator");
    host.init(kBlackjack);

    EXPECT_TRUE(host.untilText("From the operator"));
}

TEST_F(PopupsTest, ARoundLeftOpenComesBackOnceThePlayerHasBeenTold) {
    host.open(kGame);
    host.tap("Stake");
    untilHeard("staked");
    // Killed between stake and finish, so the server still holds the round. Messages are forgotten
    // after the restart, which makes the count of "Initialized" below start at zero.
    host.kill();
    host.restart();
    host.forgetMessages();

    expectPopup(
        {"", "Your unfinished round has been restored. Please play it to the end.", {{"OK", "restored"}}},
        [&] {
            host.init(kGame);
            host.untilShown("btn_center");
            // The join has been answered, but the host must not hear of it until the player has
            // pressed OK.
            EXPECT_EQ(host.count("Initialized"), 0);
        });
    host.until("Initialized");
    expectPopup({"", "Please place your main bet first.", {kOk}}, [&] { host.tap("SideBet"); });
}

TEST_F(PopupsTest, PlayChipsLeaveTheWalletAloneAndEveryFewRoundsThePlayerIsAskedToPlayForReal) {
    server.setAppSettings(kGame, R"({"FunModeCondition": 2})");
    host.open(kGame);
    chooseMode("btn_bottom");
    // With play chips there is nothing to deposit, so the popup has a plain OK where real money
    // gets Cancel and Deposit.
    expectPopup({"Insufficient funds", "Your balance is too low for this bet.", {kOk}},
                [&] { stakeAndGetError(17); });

    // With a condition of 2, the first round passes quietly and the second brings the question.
    // The left button declines, and the count starts afresh: it takes two more rounds to be asked
    // again. The right button accepts and joins with mode=1.
    for (const char* answer : {"btn_left", "btn_right"}) {
        playRound();
        EXPECT_FALSE(host.shows("txtCenter"));
        playRound();
        host.untilText("Would you like to play for real money?");
        EXPECT_THAT(server.requests("join").back().target, testing::EndsWith("mode=2"));
        press(answer);
    }
    untilHeard("joined");
    EXPECT_THAT(server.requests("join").back().target, testing::EndsWith("mode=1"));
    EXPECT_EQ(server.balance(), server.kOpeningBalance);

    // The small game sends "Staked" for each accepted stake, so the four stakes with play chips
    // must have been held back before the host.
    EXPECT_EQ(host.count("Staked"), 0) << "play chips are not tracked";
    playRound();
    EXPECT_EQ(host.count("Staked"), 1);
}

}  // namespace
}  // namespace slidergame_app
