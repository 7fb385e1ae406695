/*
 * Runs a SportClient between a recording listener and a recording probe, which stand for the game
 * and the host. hear() publishes a host message and returns the listener calls it caused; sent()
 * returns what the client published in answer. Both run frames first, because messages are
 * delivered there, and both empty their record, so each check sees only what is new. The tests
 * follow a command from its arrival through the time it is pending to its one answer or failure.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "common/money/CurrencyFormatter.h"
#include "sportService/client/Tracker.h"
#include "sportService/sport/FromSportMessage.h"
#include "sportService/sport/SportClient.h"
#include "sportService/sport/ToSportMessage.h"
#include "tests/framework/Framework.h"
#include "tests/support/InitMessage.h"

namespace sport_service {
namespace {

using test::InitMessage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

constexpr int kOwnGame = 20207;
constexpr int kOtherGame = 20108;
// Its number 7 and text Gone turn up again in the expected error messages and tracker records.
const common::ErrorState kFailure(common::ErrorType::Platform, 7, "Gone");

/// Writes down what it is told.
struct Listener final : ISportDataClient {
    void setSportProvider(ISportProvider*) override {}
    void onAppInfo(const AppInfo&) override { calls.emplace_back("app"); }
    void onLoginInfo(const HostLogin&) override { calls.emplace_back("login"); }
    void onScoreBoardInfo(const SportScore&) override { calls.emplace_back("score"); }
    void onHintInfo(HintPositionType) override { calls.emplace_back("hint"); }
    void onGameVisible(bool) override { calls.emplace_back("visible"); }
    void onCommandInit(int game) override { calls.push_back(fmt::format("init {}", game)); }
    void onCommandLogout(int game) override { calls.push_back(fmt::format("logout {}", game)); }
    void onCommandReset(int game) override { calls.push_back(fmt::format("reset {}", game)); }

    Texts calls;
};

class HostClient : public testing::Test {
protected:
    HostClient() { startAs(kOwnGame); }

    // Replaces any earlier client; emplace() destroys the old one before it builds the new one.
    // The closing sent() throws away what the start itself published, so that tests begin with an
    // empty record.
    void startAs(int game) {
        client.emplace(&listener_, &app_.core(), game);
        client->run();
        sent();
    }

    /// Delivers a host's text, and gives the calls that it led to.
    Texts hear(const std::string& text) {
        FromSportMessage message;
        EXPECT_TRUE(message.deserialize(text));
        framework_.probe().core().publish(message);
        // Publishing alone does not bring the message to the listener; the calls are complete only
        // after these frames.
        stage_.runFrames();
        return std::exchange(listener_.calls, {});
    }

    /// What the client has published since the last time.
    Texts sent() {
        // Lets messages still under way reach the record before it is taken.
        stage_.runFrames();
        Texts texts;
        // The exchange leaves an empty vector in the same place, so published_ stays a valid
        // reference and the probe goes on filling it.
        for (const ToSportMessage& message : std::exchange(published_, {}))
            message.serialize(texts.emplace_back());
        return texts;
    }

    static std::string state(const char* word) {
        return fmt::format(R"({{"GameState":"{}","GameType":20207}})", word);
    }

private:
    test::Stage stage_;
    test::Framework framework_{{}, test::Framework::withServices({})};
    test::TestApp& app_ = framework_.launch("Game");
    std::vector<ToSportMessage>& published_ = framework_.probe().record<ToSportMessage>();
    Listener listener_;

protected:
    // Declared last so that it is destroyed first: it holds pointers to the listener and to the
    // app's core, which must outlive it.
    std::optional<SportClient> client;
};

TEST_F(HostClient, HandsOverThePodsInOrderAndTheCommandLast) {
    std::string text = InitMessage().json();
    // Position 1 is just behind the opening brace. The score thus comes first in the text but is
    // handed over third, which shows that the order is the client's and not the text's.
    text.insert(1, R"("Score":{"Show":"true"},)");
    EXPECT_THAT(hear(text), ElementsAre("app", "login", "score", "hint", "visible", "init 20207"));
}

TEST_F(HostClient, CarriesOutACommandOnceAndAnswersItOnce) {
    const struct {
        const char* command;
        std::function<void()> answer;
        const char* reported;
    } cases[] = {{"init", [&] { client->onInitialized(); }, "Initialized"},
                 {"logout", [&] { client->onLoggedOut(); }, "Logout"},
                 {"reset", [&] { client->onReset(); }, "Reset"}};
    for (const auto& [command, answer, reported] : cases) {
        SCOPED_TRACE(command);
        const std::string text = fmt::format(R"({{"GameState":{{"State":"{}","GameType":20207}}}})", command);
        EXPECT_THAT(hear(text), Contains(fmt::format("{} 20207", command)));
        // The same text again, while the command is pending, still passes on the hint and
        // visibility but not the command.
        EXPECT_THAT(hear(text), ElementsAre("hint", "visible"));

        // Starting a round publishes nothing. The first answer gives the report, the second finds
        // no pending command and is silent, and the end of the round is reported as usual, which
        // makes two messages in all.
        client->onStartRound();
        answer();
        answer();
        client->onEndRound();
        EXPECT_THAT(sent(), ElementsAre(state(reported), state("EndRound")));
    }
}

TEST_F(HostClient, AnInitForAnotherGameSparesAGameAtItsTableUnlessTheLoginIsNew) {
    hear(InitMessage().json());
    client->onInitialized();
    // The game is at its table and the token is unchanged, so only the data is passed on and no
    // init follows.
    EXPECT_THAT(hear(InitMessage{.game = kOtherGame}.json()), ElementsAre("app", "login", "hint", "visible"));
    EXPECT_THAT(hear(InitMessage{.game = kOtherGame, .sso = "new"}.json()), Contains("init 20108"));

    // After the reset there is no game to spare, so an init goes through even though its token is
    // the one heard just before.
    client->sendReset();
    EXPECT_THAT(hear(InitMessage{.game = kOtherGame, .sso = "new"}.json()), Contains("init 20108"));
}

// The first token a client hears is no change, and neither is a repeated one. Only a different
// token brings an init for the client's own game, although the host sent no command.
TEST_F(HostClient, ANewTokenRestartsAGameButNotTheLobby) {
    const auto login = [&](const char* token) {
        return hear(fmt::format(R"({{"HostLogin":{{"State":"login","SSO":"{}"}}}})", token));
    };
    EXPECT_THAT(login("first"), ElementsAre("login"));
    EXPECT_THAT(login("first"), ElementsAre("login"));
    EXPECT_THAT(login("second"), ElementsAre("login", "init 20207"));

    // A fresh client has no token to compare with, so the first login below sets one; the second
    // is then a real change and still brings no init.
    startAs(kNoGameType);
    login("first");
    EXPECT_THAT(login("second"), ElementsAre("login"));
}

TEST_F(HostClient, ReportsTheFailureOfACommandOnlyWhileItIsPending) {
    // No init has been heard yet, so the failure is turned down. The logout error below is turned
    // down too, because the pending command is then an init.
    EXPECT_FALSE(client->onInitError(kFailure.getErrorType(), kFailure));
    hear(InitMessage().json());
    EXPECT_FALSE(client->onLogoutError(kFailure.getErrorType(), kFailure));
    // This failure names the other game, so its message carries GameType 20108, and the client's
    // own game does not count as initialized afterwards.
    EXPECT_TRUE(client->onInitError(SportErrorType::RoundUnfinished, "Busy", kOtherGame));
    EXPECT_FALSE(client->onInitialized());
    hear(R"({"GameState":{"State":"logout"}})");
    EXPECT_TRUE(client->onLogoutError(kFailure.getErrorType(), kFailure));
    // Needs no pending command. The error of a logout reports the game as still Initialized, while
    // an expired session reports Logout.
    EXPECT_TRUE(client->onSessionExpired(kFailure.getErrorType(), kFailure));

    EXPECT_THAT(
        sent(),
        ElementsAre(
            R"j({"Error":{"Code":"E_ERROR(6)","Description":"Busy"},"GameType":20108})j",
            R"j({"Error":{"Code":"E_ERROR(3)","Description":"Gone"},"GameState":"Initialized","GameType":20207})j",
            R"j({"Error":{"Code":"E_ERROR(2)","Description":"Gone"},"GameState":"Logout","GameType":20207})j"));
}

// The player's retry brings the game up after all, and the host must hear of it as of a first start, even
// when another error came between.
TEST_F(HostClient, AGameThatComesUpAfterItsInitFailedIsInitializedOnce) {
    hear(InitMessage().json());
    EXPECT_TRUE(client->onInitError(kFailure.getErrorType(), kFailure));
    EXPECT_TRUE(client->onSessionExpired(kFailure.getErrorType(), kFailure));
    // Takes the two error messages out of the record, so that the check below sees only the late
    // start.
    sent();
    EXPECT_TRUE(client->onInitialized());
    EXPECT_FALSE(client->onInitialized());
    EXPECT_THAT(sent(), ElementsAre(R"({"GameState":"Initialized","GameType":20207})"));

    hear(InitMessage().json());
    EXPECT_TRUE(client->onInitError(SportErrorType::RoundUnfinished, "Busy", kOtherGame));
    EXPECT_FALSE(client->onInitialized()) << "another game's init is no start of this one";
}

TEST_F(HostClient, SendsBalancesInFullAndAsksForActions) {
    // The value does not fit in 32 bits and must arrive without being cut or rounded.
    client->sendBalance(9'000'000'000);
    client->requestOpenUrl("");
    client->onCloseGame(CloseGameReason::GameAction);
    client->onCloseGame(CloseGameReason::AppClosed);
    // A value given by its number. The three calls to close lead to only two messages, one of them
    // with a Reset.
    client->onCloseGame(static_cast<CloseGameReason>(2));
    EXPECT_THAT(
        sent(),
        ElementsAre(R"({"Balance":{"Value":9000000000},"GameType":20207})",
                    R"({"RequestHostAction":[{"Type":"OpenUrl","Params":{"URL":""}}],"GameType":20207})",
                    R"({"RequestHostAction":[{"Type":"HideGame"}],"GameType":20207})",
                    R"({"GameState":"Reset","RequestHostAction":[{"Type":"HideGame"}],"GameType":20207})"));
}

TEST_F(HostClient, IsDeafWhilePausedAndSilentOnceStopped) {
    client->pause();
    EXPECT_THAT(hear(InitMessage().json()), IsEmpty());
    client->resume();
    EXPECT_THAT(hear(InitMessage().json()), Not(IsEmpty()));

    // Nothing was taken from the record since the start, so the list covers the whole test: three
    // Resets, and neither the balance nor the tracker's event sent after the stop.
    client->stop();
    client->sendBalance(1);
    Tracker::GetInstance()->sendEvent("Late");
    EXPECT_THAT(sent(), ElementsAre(state("Reset"), state("Reset"), state("Reset")));
}

TEST_F(HostClient, TheTrackerReportsForTheRunningGameWhileItIsEnabled) {
    Tracker& tracker = *Tracker::GetInstance();
    tracker.sendEvent("Deal", 250, "EUR");
    // An amount of 0 leaves Bet out of the extras instead of writing it as zero.
    tracker.sendEvent("Deal", 0, "EUR");
    tracker.sendError(kFailure);
    // From here on the tracker drops what it is given, so the page is missing from the expected
    // records.
    tracker.setEnabled(false);
    tracker.sendPage("Help");

    // Takes the start of a record with its Extras still open and closes it. GameType appears
    // twice: inside the extras as their last member, and in the message itself.
    const auto record = [](const std::string& start) {
        return R"({"Tracker":{"Type":)" + start + R"("GameType":20207}},"GameType":20207})";
    };
    const std::string bet = common::CurrencyFormatter::moneyToString(250, "EUR");
    EXPECT_THAT(
        sent(),
        ElementsAre(record(R"("Event","Name":"Deal","Extras":{"Bet":")" + bet + "\","),
                    record(R"("Event","Name":"Deal","Extras":{)"),
                    record(R"("Error","Name":"Error","Extras":{"ErrorDescription":"Gone","ErrorId":7,)")));
}

}  // namespace
}  // namespace sport_service
