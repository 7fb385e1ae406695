// A plain game app: its conversation with the table server, its balance, its dialogs and its updates.

#include <gmock/gmock.h>

#include "common/json/Json.h"
#include "common/model/BindingsInfo.h"
#include "contract/DialogMessages.h"
#include "contract/FrameworkMessages.h"
#include "network/thin_client/AssetsManagerClient.h"
#include "network/thin_client/GameApp.h"
#include "network/thin_client/GameNetwork.h"
#include "network/thin_client/protocol/Bonus.h"
#include "tests/framework/Framework.h"
#include "tests/network/Transfers.h"
#include "tests/support/TableServer.h"

namespace thin_client {
namespace {

using common::CommonModel;
using common::ErrorState;
using common::ErrorType;
using testing::ElementsAre;
using testing::IsEmpty;
using ui_factory_app::CreateDialogRequest;

// Set as the game type id of the game under test. It comes back in two places the tests check: at
// the end of the login's ProviderData and as game=20108 in the request targets.
constexpr int kRoulette = 20108;

// A bet of 100 on one field. The members are added in the order in which they must appear in the
// text, Code before Bets, because the first test compares the whole body as a string.
// serializeRequest puts the body under "Request" and adds an empty ProviderData.
struct Spin : GameRequest {
    bool serialize(std::string& text) const override {
        rapidjson::Document document(rapidjson::kObjectType);
        rapidjson::Value body;
        rapidjson::Value bets;
        common::json::add(document, bets, "zero_0", 100);
        common::json::add(document, body, "Code", 1001);
        common::json::add(document, body, "Bets", std::move(bets));
        return serializeRequest(document, body, text);
    }
};

// Makes two inherited getters public, so that the tests can reach the model and the assets client
// without going through the app's own flow.
struct PlainGame : GameApp {
    using GameApp::getAssetsManagerClient;
    using GameApp::getModel;
};

// Starts a game app inside the test framework against a local table server. The host and session
// data and the bindings are written before init, so the game finds them when it starts. Their
// values return in the login body: "de" as de_DE, 7 as ProviderId, "sso" as AuthToken.
class GameAppTest : public testing::Test {
protected:
    GameAppTest() {
        common::AppInfo host;
        host.language = "de";
        host.skinCode = "SKIN";
        host.providerId = 7;
        CommonModel::write(nullptr, host);
        common::SessionInfo session;
        session.ssoToken = "sso";
        session.screenName = "Ann";
        session.nameIdentifier = "ann-1";
        session.currencyCode = "EUR";
        session.countryCode = "AT";
        CommonModel::write(nullptr, session);
        publishBindings();

        core::AppConfig unused;
        game.getGameConfig().setGameTypeId(kRoulette);
        EXPECT_TRUE(game.init(&framework.launch("Game").core(), unused));
    }

    // CommonModel is written through static calls and so outlives the fixture. Empty bindings
    // replace the URLs, which point to a server that is destroyed together with this fixture.
    ~GameAppTest() override { CommonModel::write(nullptr, common::BindingsInfo()); }

    // Writes one URL template per binding. The game fills the placeholders when it sends: the
    // message template becomes /message?game=20108&mode=1 at first, and a join after the choice of
    // FunMode carries mode=2.
    void publishBindings() {
        const std::pair<const char*, const char*> endpoints[] = {{binding::kLogin, "login"},
                                                                 {binding::kJoin, "join"},
                                                                 {binding::kJoinAnonym, "anonymous/join"},
                                                                 {binding::kMessage, "message"},
                                                                 {binding::kLeave, "leave"}};
        common::BindingsInfo info;
        for (const auto& [name, endpoint] : endpoints) {
            common::Binding entry;
            entry.key = name;
            entry.url = server.baseUrl() + "/" + endpoint + "?game=%GAME_TYPE_ID%&mode=%GAME_MODE%";
            info.bindings.addBinding(entry);
        }
        CommonModel::write(nullptr, info);
    }

    GameNetwork& network() { return *game.getGameNetwork(); }
    GameModel& model() { return *game.getModel(); }

    void settle() { test::finishTransfers(stage); }

    // The login has to settle before the join goes out, because the join carries the player id and
    // token headers that the login itself does not have yet.
    void sitDown() {
        network().requestLogin<LoginResponse>({}, {});
        settle();
        network().requestJoin<JoinResponse>({}, {});
        settle();
    }

    // Returns whether the network took the message. False means that an earlier one is still
    // pending, and then neither handler adds an outcome. Otherwise the answer adds "ok" or the
    // error id as text, but not before the transfers are settled.
    bool spin() {
        Spin message;
        return network().requestGame<GameResponse>(
            message, [this](const GameResponse&) { outcomes.emplace_back("ok"); },
            [this](const ErrorState& error) { outcomes.push_back(std::to_string(error.getErrorId())); });
    }

    /// Stands where the regulation service does, and holds every answer that starts a regulation.
    void holdRegulatedAnswers() {
        regulator.registerReceiver(&framework.probe().core());
        regulator.setCheckRegulationCallback(
            [](const auto&, const common::GameApiResponse& answer, bool& hold) {
                // A single equals sign: the result is stored in the out parameter and returned as
                // well. Error 66 is held, and an answer with another id passes straight on.
                return hold = answer.getError().getErrorId() == 66;
            });
    }

    // Reports the end of a regulation through the controller, then settles, because Completed may
    // send the held message again and its answer has to arrive before the test looks.
    void endRegulation(common::AppRegulationStatus status) {
        common::getController<common::IAppRegulationController>(&framework.probe().core())
            ->regulationStatus(status);
        settle();
    }

    // Plays the dialog's part: the event carries the game's own app id and the tag "GameApp", and
    // the map holds the player's choice, such as Button and Deposit. The frame afterwards lets the
    // game act on it.
    void answerDialog(common::StringMap result) {
        ui_factory_app::DialogEvent event;
        event.appId = game.getCore()->getDescriptor().id;
        event.tag = "GameApp";
        event.result = std::move(result);
        framework.probe().core().publish(std::move(event));
        stage.runFrames();
    }

    // Gives the whole history of published balances, oldest first, not just the latest. A frame
    // runs first so that messages still under way are counted.
    std::vector<std::int64_t> shownBalances() {
        stage.runFrames();
        std::vector<std::int64_t> shown;
        for (const auto& message : balances) shown.push_back(message.balance);
        return shown;
    }

    // The order of these members matters. The recorders below are references into the framework's
    // probe, so the framework must be built before them, and the game comes after all it talks to
    // and is destroyed before it. Recording begins ahead of the constructor's body and thus covers
    // the game's start.
    test::TableServer server;
    test::Stage stage;
    test::Framework framework;
    std::vector<BalanceStateChanged>& balances = framework.probe().record<BalanceStateChanged>();
    std::vector<CreateDialogRequest>& dialogs = framework.probe().record<CreateDialogRequest>();
    common::RegulationFeatureCommandReceiver regulator;
    PlainGame game;
    std::vector<std::string> outcomes;
};

TEST_F(GameAppTest, LogsInJoinsPlaysAndLeavesWithTheExactBodiesAndHeaders) {
    // Larger than 32 bits can hold, so a balance that is narrowed anywhere on its way shows up as
    // a wrong number below.
    server.setBalance(5'000'000'000);
    sitDown();
    spin();
    settle();
    network().requestLeave();
    settle();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    // The text is compared whole, with its line breaks and member order. ProviderData joins the
    // name identifier, currency, a fixed address, screen name, locale and game type id with &&&.
    EXPECT_EQ(requests[0].body, R"({
    "AuthToken": "sso",
    "ProviderId": 7,
    "SkinCode": "SKIN",
    "Country": "AT",
    "ProviderData": "ann-1&&&EUR&&&0.0.0.0&&&Ann&&&de_DE&&&20108"
})");
    EXPECT_EQ(requests[1].body, R"({
    "PlayChips": 0,
    "ProvideSummary": false,
    "LeaveTable": false,
    "ProviderData": "AT&&&miniGames&&&EL"
})");
    EXPECT_EQ(requests[2].body, R"({"Request":{"Code":1001,"Bets":{"zero_0":100}},"ProviderData":{}})");
    EXPECT_EQ(requests[2].target, "/message?game=20108&mode=1");
    EXPECT_EQ(requests[3].body, "{}");

    for (const auto& request : requests) {
        std::map<std::string, std::string> expected = {{"Content-Type", "application/json; charset=utf-8"}};
        // The login is sent before there is a player id or token, so its headers must not contain
        // them.
        if (request.endpoint != "login") {
            expected["X-QORT-PlayerId"] = "4711";
            expected["X-QORT-PlayerToken"] = game.getGameConfig().getPlayerToken();
        }
        auto headers = request.headers;
        // These are dropped because the transport adds them by itself. What remains must match
        // exactly, so an extra header fails the test just as a missing one does.
        for (const char* addedByTransport : {"Host", "Content-Length", "Accept"})
            headers.erase(addedByTransport);
        EXPECT_EQ(headers, expected) << request.endpoint;
    }
    EXPECT_THAT(shownBalances(), ElementsAre(5'000'000'000, 4'999'999'900));
    EXPECT_THAT(dialogs, IsEmpty());
    // The player token must not turn up in the log.
    EXPECT_EQ(stage.countLogged(game.getGameConfig().getPlayerToken()), 0);
}

TEST_F(GameAppTest, AnAnonymousPlayerGivesTheScreenNameAndSitsDownWithPlayChips) {
    game.getGameConfig().setProviderId(GameAppConfig::kAnonymousProviderId);
    game.getGameConfig().setPlayChips(6'000'000'000);
    // The choice of mode comes before the login and join. With FunMode the join goes to the
    // anonymous endpoint with mode=2, and the balance shown is the play chips set above, not the
    // money on the server.
    game.askUserGameMode({});
    answerDialog({{"GameMode", "FunMode"}});
    sitDown();

    const auto requests = server.requests();
    EXPECT_THAT(requests.at(0).body, testing::HasSubstr(R"("AuthToken": "Ann")"));
    EXPECT_THAT(requests.at(0).body, testing::HasSubstr(R"("ProviderData": "EUR")"));
    EXPECT_EQ(requests.at(1).target, "/anonymous/join?game=20108&mode=2");
    EXPECT_THAT(shownBalances(), ElementsAre(6'000'000'000));
    EXPECT_EQ(balances.at(0).gameMode, GameMode::PlayChips);
}

TEST_F(GameAppTest, OneGameMessageIsAwaitedAtATimeAndAnExpiredTokenIsRefused) {
    sitDown();
    server.expireSessions();
    // The first spin is taken and the second refused, as no answer has arrived yet. The answer
    // frees the place even though it is an error, so the spin at the end is taken again. The
    // refused bet costs nothing.
    EXPECT_TRUE(spin());
    EXPECT_FALSE(spin());
    settle();
    EXPECT_THAT(outcomes, ElementsAre("2"));
    EXPECT_EQ(server.balance(), server.kOpeningBalance);
    EXPECT_TRUE(spin());
}

TEST_F(GameAppTest, AProxysPageDoesNotBecomeABalanceOfZero) {
    sitDown();
    server.answerNextWithGarbage("message");
    spin();
    settle();
    // An unreadable answer reaches the error handler as -1 and publishes no balance, so the
    // opening balance stays the one entry in the history.
    EXPECT_THAT(outcomes, ElementsAre("-1"));
    EXPECT_THAT(shownBalances(), ElementsAre(server.kOpeningBalance));
}

TEST_F(GameAppTest, ARegulatedMessageIsSentAgainWhenCompletedAndNeverWhenAborted) {
    using enum common::AppRegulationStatus;
    holdRegulatedAnswers();
    sitDown();
    // The error answers three messages: the first spin, the second spin and the second spin's
    // first repeat. The fourth message gets a normal answer.
    server.answerNextWithError("message", 66, "", 3);
    spin();
    settle();
    endRegulation(Aborted);
    // The abort has already dropped the held message, so this Completed finds nothing to send and
    // the count stays at one.
    endRegulation(Completed);
    EXPECT_EQ(server.requests("message").size(), 1u);

    spin();
    settle();
    endRegulation(Completed);
    // The first repeat was answered with the error too and is held again, so the game has heard of
    // neither success nor failure.
    EXPECT_THAT(outcomes, IsEmpty());
    endRegulation(Completed);
    endRegulation(Completed);
    EXPECT_THAT(outcomes, ElementsAre("ok"));
    // One message from the aborted spin, one from the second spin and its two repeats. The last
    // Completed adds none, and the bet of 100 is charged once.
    EXPECT_EQ(server.requests("message").size(), 4u);
    EXPECT_EQ(server.balance(), server.kOpeningBalance - 100);
    EXPECT_THAT(dialogs, IsEmpty());
}

TEST_F(GameAppTest, AHeldBetKeepsAnotherBackAndDoesNotOutliveTheTable) {
    holdRegulatedAnswers();
    sitDown();
    server.answerNextWithError("message", 66);
    spin();
    settle();
    // A held answer still counts as awaited, so a new bet is refused until the regulation ends or
    // the connection is given up.
    EXPECT_FALSE(spin());
    // Disconnecting drops the held bet. Completed then sends nothing, and the place is free for a
    // new spin.
    network().disconnect();
    endRegulation(common::AppRegulationStatus::Completed);
    EXPECT_EQ(server.requests("message").size(), 1u);
    EXPECT_TRUE(spin());
}

TEST_F(GameAppTest, OnlyTheLatestRestoredRoundReachesTheGameAndOnlyOnceItIsHandled) {
    // Claims to carry a round to restore whatever the server sent, which makes the network keep
    // the answer back until onJoinResponseHandled.
    struct RestoringJoin : JoinResponse {
        bool hasDisconnectionData() const override { return true; }
    };
    sitDown();
    for (const std::string visit : {"first", "second"}) {
        // The visit is captured by copy, because the handler runs after the loop, when the loop
        // variable is gone. The second join replaces the first one's kept answer.
        network().requestJoin<RestoringJoin>([=, this](const auto&) { outcomes.push_back(visit); }, {});
        settle();
    }
    EXPECT_THAT(outcomes, IsEmpty());
    network().onJoinResponseHandled();
    EXPECT_THAT(outcomes, ElementsAre("second"));
}

TEST_F(GameAppTest, ARegisteredErrorIsLeftToTheGameUnlessItIsAnInsufficientBalance) {
    sitDown();
    network().registerToHandleErrors({17, 28});
    // Both ids are registered, so both reach the spin's error handler. Error 17 also opens the
    // deposit dialog, which is the single dialog counted below.
    for (const int id : {28, 17}) {
        server.answerNextWithError("message", id);
        spin();
        settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("28", "17"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].dialogType, "DepositDialog");

    auto& launches = framework.probe().record<core::LaunchApplicationRequest>();
    answerDialog({{"Button", "Deposit"}});
    EXPECT_EQ(launches.at(0).appName, "BalancePage");
}

TEST_F(GameAppTest, EachErrorAsksForItsText) {
    // A platform error asks for a key with its own id first and, after the semicolon, a general
    // one to fall back on. The spelling PLATFOM is part of the key. Error 2 gives a dialog as a
    // platform error but none as an authentication error.
    const std::pair<ErrorState, const char*> cases[] = {
        {{ErrorType::Network, -1}, "NETWORK_ERROR"},
        {{ErrorType::Network, 404}, "CONNECTING_FAILED"},
        {{ErrorType::Platform, 2}, "GAME_PLATFOM_ERROR_2;LOGOUT_BY_TIMEOUT"},
        {{ErrorType::Platform, 3}, "GAME_PLATFOM_ERROR_3;GAME_ERROR"},
        {{ErrorType::Platform, 8}, "GAME_PLATFOM_ERROR_8;INSUFFICIENT_FUNDS_ERROR"},
        {{ErrorType::Game, 1001}, "GAME_ERROR"},
        {{ErrorType::Authentication, 2}, "no dialog"},
    };
    for (const auto& [error, key] : cases) {
        // Emptied for each case, so that dialogs[0] belongs to the error at hand and an empty list
        // means that it asked for none.
        dialogs.clear();
        model().handleError(error);
        answerDialog({});
        EXPECT_EQ(dialogs.empty() ? "no dialog" : dialogs[0].properties.getValue("InfoMessageKey"), key);
    }
}

TEST_F(GameAppTest, AFatalCloseShowsOneDialogAndADialogWaitsForItsTurn) {
    game.close(CloseReason::FatalError);
    game.close(CloseReason::FatalError);
    auto& asked = framework.probe().record<ui_factory_app::DialogOpenAllowRequest>();
    game.requestDialog([this] { outcomes.emplace_back("turn"); });
    stage.runFrames();
    EXPECT_EQ(dialogs.size(), 1u);

    // An answer with another request's id gives no turn, the right id runs the callback, and the
    // same answer once more does not run it again.
    for (const int offset : {1, 0, 0}) {
        framework.probe().core().publish<ui_factory_app::DialogOpenAllowResponse>(asked.at(0).requestId +
                                                                                  offset);
        stage.runFrames();
        EXPECT_EQ(outcomes.size(), offset == 0 ? 1u : 0u);
    }
}

// First 1000 less the bet of 5 gives 995, then 1000 once that bet no longer counts. In the session
// a bet of 1500 shows 0 instead of -500, and taking back 1400 leaves 100 staked, hence 900. The
// new balance of 3000 appears as 2900 while the bet stands and as 3000 after the session.
TEST_F(GameAppTest, TheShownBalanceHoldsStillDuringASessionAndNeverGoesBelowZero) {
    game.addBet(5);
    model().updateBalance(1000);
    model().updateBalance(1000);
    game.startSession();
    game.addBet(1500);
    game.removeBet(1400);
    model().updateBalance(3000);
    game.updateBalanceImmediately();
    game.endSession();
    EXPECT_THAT(shownBalances(), ElementsAre(995, 1000, 0, 900, 2900, 3000));
}

TEST_F(GameAppTest, AnUpdateReportsItsOwnProgressWithinItsRangeAndEndsOnce) {
    using assets_manager::EventCode;
    auto& requests = framework.probe().record<assets_manager::AssetsUpdateRequest>();
    std::vector<float> progress;
    std::vector<AssetsManagerClient::Result> results;
    game.getAssetsManagerClient()->update([&](auto result) { results.push_back(result); }, "", "cards", 20,
                                          60, [&](float percent) { progress.push_back(percent); });
    stage.runFrames(3);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].manifestFileName, "project.manifest");
    EXPECT_EQ(requests[0].writableRoot, game.getAppConfig().writablePath);

    // Publishes a status as the assets manager would. It belongs to this update only if the
    // requester's id matches too, which is why the first report, with the id raised by one, must
    // not end it.
    const auto report = [&](EventCode code, int requester) {
        assets_manager::AssetsUpdateStatus status;
        status.code = code;
        status.percentByFile = 50;
        status.requestKey = requests[0].requestKey;
        status.requesterAppId = requester;
        framework.probe().core().publish(status);
        stage.runFrames();
    };
    report(EventCode::UpdateFailed, requests[0].senderId + 1);
    for (const EventCode code : {EventCode::NewVersionFound, EventCode::AssetUpdated, EventCode::AssetFailed,
                                 EventCode::UpdateFinished, EventCode::UpdateFailed}) {
        report(code, requests[0].senderId);
    }
    // Half of the range from 20 to 60 is 20 + 0.5 * 40 = 40. A single failed asset does not end
    // the update, and the UpdateFailed that comes after UpdateFinished is ignored.
    EXPECT_THAT(progress, ElementsAre(40));
    EXPECT_THAT(results, ElementsAre(AssetsManagerClient::Result::Updated));
    game.startRunning();
    // A static list, shared by the clients in this process.
    EXPECT_THAT(AssetsManagerClient::GlobalUpdatedFolders, ElementsAre("cards"));
}

TEST(Protocol, AConfigurationIsFoundByItsFirstKeyInAnyCase) {
    ConfigurationResponse answer;
    EXPECT_TRUE(answer.deserialize(
        R"([7, {"Id": 1, "C": 0}, {"Id": "key"}, {"Id": "key", "C": 1}, {"Id": "KEY", "C": 2}])"));
    // The number, the entry with a numeric Id and the entry without C are passed over. The first
    // usable one has C 1, and it wins over the later entry whose key matches in case as well.
    EXPECT_EQ(answer.getConfig("KEY")->GetInt(), 1);

    ConfigurationResponse refusal;
    // An object in place of the expected array is refused, and a lookup afterwards gives null.
    EXPECT_FALSE(refusal.deserialize(R"({"ErrorId": 4})"));
    EXPECT_FALSE(refusal.isValid());
    EXPECT_EQ(refusal.getConfig("KEY"), nullptr);
}

TEST(Protocol, JackpotAndBonusRequestsFillTheirUrls) {
    std::string url;
    JackpotRequest jackpot;
    jackpot.setProviderId(7);
    jackpot.setCurrency("EUR");
    jackpot.fillUrl("%PROVIDER_ID%/%CURRENCY%/%CURRENCY%", url);
    // A placeholder is replaced once, so the second %CURRENCY% stays in the text.
    EXPECT_EQ(url, "7/EUR/%CURRENCY%");

    JoinBonusRequest bonus;
    bonus.setBonusGameTypeId(9);
    // The string still holds the previous URL, which is overwritten and not appended to.
    bonus.fillUrl("bonus/%BONUS_GAME_TYPE%", url);
    EXPECT_EQ(url, "bonus/9");
}

}  // namespace
}  // namespace thin_client
