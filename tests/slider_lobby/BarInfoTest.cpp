// What the bar makes of a game's info. Test apps stand where the games would.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "common/money/CurrencyFormatterEx.h"
#include "contract/LobbyMessages.h"
#include "engine/files/Files.h"
#include "slider_lobby/SliderLobbyApp.h"
#include "sportService/sport/FromSportMessage.h"
#include "tests/framework/Framework.h"

namespace slider_lobby {
namespace {

using common::LanguageTypeApp;

constexpr int kBlackjack = 20207;
constexpr int kRoulette = 20108;

// Both games share the launch name TestApp, and their scenes hold the lobby beside the game, as
// the loading scene holds it alone.
constexpr char kConfiguration[] = R"({
    "Apps": [{"Name": "SliderLobby"}, {"Name": "Bj", "LaunchName": "TestApp"}, {"Name": "Roulette", "LaunchName": "TestApp"}],
    "View": {"MainScene": "SceneLoading", "Scenes": [
        {"Name": "SceneLoading", "Children": [{"App": "SliderLobby"}]},
        {"Name": "SceneBj", "Children": [{"App": "Bj"}, {"App": "SliderLobby"}]},
        {"Name": "SceneRoulette", "Children": [{"App": "Roulette"}, {"App": "SliderLobby"}]}]}
})";

const core::AppRegistry kRegistry{{"SliderLobby", "SliderLobby", &createApp}};

GameInfoData infoOf(int game) {
    GameInfoData info;
    info.setGameTypeId(game);
    // Amounts are in hundredths: this one is shown as 5,000,000,000.00. It is also too large for
    // 32 bits.
    info.setBalance(500'000'000'000);
    info.setTotalBet(0);
    info.setGameId("17");
    return info;
}

class BarInfo : public testing::Test {
protected:
    // The formatter is a single shared instance, so currency and locale are set anew for each
    // test. The lobby gets two frames to start before the first init makes blackjack the current
    // game.
    BarInfo() {
        auto* money = common::CurrencyFormatterEx::GetInstance();
        money->init(kivra::files::read("RudoruDivor/CurrencyConfig.json"));
        money->setCurrency("EUR");
        money->setLocale("en_US");
        stage_.runFrames(2);
        init(kBlackjack);
    }

    template <class Message>
    void publish(Message message) {
        framework_.probe().core().publish(std::move(message));
        // The labels are read straight after publishing, so the frames in which the bar takes in
        // the message are run here.
        stage_.runFrames(4);
    }

    // The offer is the text of a JSON array of game types. A test passes its own to take a game
    // off the bar.
    void init(int game, const char* offer = "[20207, 20108]") {
        sport_service::FromSportMessage message;
        message.deserialize(fmt::format(
            R"({{"AppInfo": {{"RudoruDivor": {}}}, "GameState": {{"State": "init", "GameType": {}}}}})",
            offer, game));
        publish(message);
    }

    // The stage is declared first, so it is there before the framework starts and is destroyed
    // after it.
    test::Stage stage_;
    test::Framework framework_{kRegistry, kConfiguration};
};

TEST_F(BarInfo, RealMoneyShowsTheBetAndTheIdsAndPlayChipsTheBalance) {
    GameInfoData info = infoOf(kBlackjack);
    info.setPartnerSessionId("T9");
    publish(info);
    EXPECT_EQ(stage_.textOf("label_total_bet"), "Total bet: €0.00");
    EXPECT_EQ(stage_.textOf("label_id"), "ID: 17");
    EXPECT_EQ(stage_.textOf("label_transaction"), "Transaction: T9");
    EXPECT_FALSE(stage_.find("label_fun_balance"));

    info.setIsRealGameMode(false);
    // Having no amount is different from a bet of zero: zero was shown as €0.00 above, and this
    // leaves the label empty.
    info.setTotalBet(GameInfoData::kNoAmount);
    publish(info);
    EXPECT_EQ(stage_.textOf("label_total_bet"), "");
    EXPECT_EQ(stage_.textOf("label_fun_balance"), "Play chips: 5,000,000,000.00");
    // The info still carries its id, so it is the mode alone that hides the label.
    EXPECT_FALSE(stage_.find("label_id"));
}

TEST_F(BarInfo, OnlyTheCurrentGameIsHeardAndItsLanguageIsSpoken) {
    GameInfoData german = infoOf(kBlackjack);
    german.setLanguage(LanguageTypeApp::de);
    publish(german);
    // This info sets no language, and the last lines show that its label would be English. The
    // German text therefore proves that the bar passed it over while blackjack was current.
    publish(infoOf(kRoulette));
    EXPECT_THAT(stage_.textOf("label_total_bet"), testing::StartsWith("Gesamteinsatz"));

    init(kRoulette);
    // The change of game clears the old label at once, before the new game has sent any info.
    EXPECT_EQ(stage_.textOf("label_total_bet"), "");
    publish(infoOf(kRoulette));
    EXPECT_THAT(stage_.textOf("label_total_bet"), testing::StartsWith("Total bet"));
}

TEST_F(BarInfo, AGameThatComesBackOnOfferCanBeChosenAgain) {
    // The first offer leaves blackjack out and the second, by default, has it again. Roulette is
    // current throughout, so the tap is a real change of game.
    init(kRoulette, "[20108]");
    init(kRoulette);
    stage_.tap("btn_slider_blackjack");
    stage_.runFrames(4);
    EXPECT_EQ(stage_.scene().getName(), "SceneBj");
}

// This does not use the fixture, whose constructor would already have started a lobby from the
// proper layout.
TEST(BarLayout, WithoutARequiredNodeTheLobbyDoesNotStartAndNamesTheNode) {
    test::Stage stage;
    const std::string path = "SliderLobby/UI/NavigationNode.csb";
    std::string layout = kivra::files::read("RudoruDivor/" + path);
    // Only the five letters of "right" are replaced, giving wrong_hint. The name keeps its length,
    // so the rest of the binary layout stays readable. The file has to be in place before the
    // framework starts.
    stage.writeFile(path, layout.replace(layout.find("right_hint"), 5, "wrong"));

    test::Framework framework(kRegistry, kConfiguration);
    stage.runFrames(2);
    EXPECT_EQ(framework.coreOf("SliderLobby"), nullptr);
    EXPECT_EQ(stage.countLogged("right_hint"), 1);
}

}  // namespace
}  // namespace slider_lobby
