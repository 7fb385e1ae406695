// How a slider game gets from the host's base URL to its settings and its endpoints.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "common/files/ResourceLoader.h"
#include "common/model/BindingsInfo.h"
#include "slidergame_app/SliderGameApp.h"
#include "slidergame_app/SliderGameModel.h"
#include "slidergame_app/SliderGameNetwork.h"
#include "slidergame_app/Utils.h"
#include "tests/framework/Framework.h"
#include "tests/support/TableServer.h"

namespace slidergame_app {
namespace {

using common::CommonModel;
using thin_client::ConfigurationResponse;
namespace binding = thin_client::binding;

constexpr int kGame = 20108;

// Builds a game against a local table server, then lets a test fetch its configuration or hand it
// a made-up answer. The common model is written through static calls, so the constructor first
// empties its bindings; otherwise endpoints left by another test could be found here. The base URL
// and the game type are in place before the game is initialised.
class ConfigurationTest : public testing::Test {
protected:
    ConfigurationTest() {
        CommonModel::write(nullptr, common::BindingsInfo());
        setBaseUrl(server.baseUrl());
        core::AppConfig unused;
        config.setGameTypeId(kGame);
        game.init(&framework.launch("Game").core(), unused);
    }

    static void setBaseUrl(const std::string& url) {
        common::AppInfo host;
        host.brand = "Acme";
        host.gameBaseUrl = url;
        CommonModel::write(nullptr, host);
    }

    SliderGameNetwork& network() { return static_cast<SliderGameNetwork&>(*game.getGameNetwork()); }

    // Gives "none" for a missing binding, so that a failed comparison names it instead of
    // dereferencing null.
    std::string urlOf(const char* name) {
        const common::Binding* found = network().getBinding(name);
        return found ? found->url : "none";
    }

    // Waits until the answer has been handled. The assertion leaves just this helper, so after a
    // timeout the calling test still runs on.
    void fetch() {
        bool answered = false;
        network().requestConfig<ConfigurationResponse>({config.getGameLogicKey()},
                                                       [&](const auto&) { answered = true; }, {});
        ASSERT_TRUE(stage.waitUntil([&] { return answered; }));
    }

    // The three arguments are raw JSON pasted in unquoted, so a case can pass a value of the wrong
    // kind, such as "[]" for the settings or "null" for the logic.
    ConfigurationResponse answerWith(const char* settings, const char* bindings, const char* logic) const {
        ConfigurationResponse answer;
        answer.deserialize(
            fmt::format(R"([{{"Id": "{}", "C": {}}}, {{"Id": "{}", "C": {}}}, {{"Id": "{}", "C": {}}}])",
                        config.getAppConfigKey(), settings, config.getBindingConfigKey(), bindings,
                        config.getGameLogicKey(), logic));
        return answer;
    }

    test::TableServer server;
    test::Stage stage;
    test::Framework framework;
    SliderGameApp game;
    // A reference into the game, so it has to be declared after it.
    SliderGameAppConfig& config = game.getGameConfig();
};

TEST_F(ConfigurationTest, AsksForItsKeysAndTakesOverTheSettingsAndTheEndpoints) {
    server.setAppSettings(kGame, R"({"SkinCode": "NEW", "ProviderId": 9, "FunModeCondition": "3"})");
    fetch();

    const auto request = server.requests("configurations").at(0);
    // Compared as text, so the order of the keys and the indentation count too. The key passed by
    // fetch comes first; 20108 is kGame and Acme the brand from setBaseUrl.
    EXPECT_EQ(request.body, R"([
    {
        "ID": "CASINO/FC/RGL/GTID/20108/GL"
    },
    {
        "ID": "CASINO/SPORT/Acme/BINDINGS"
    },
    {
        "ID": "CASINO/SPORT/Acme/AN/20108/CONFIG"
    }
])");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(config.getSkinCode(), "NEW");
    EXPECT_EQ(config.getProviderId(), 9);
    EXPECT_TRUE(config.getEnableResponsibleGaming());
    // The settings hold "3" as a string, and the expected value is 20, not 3.
    EXPECT_EQ(config.getFunModeCondition(), 20);
    EXPECT_EQ(urlOf(binding::kJoin), server.baseUrl() + "/join?game=20108&mode=1");
}

TEST_F(ConfigurationTest, AnAnonymousPlayerStaysSoAndAnUnreadableBindingSpoilsNoOther) {
    config.setProviderId(SliderGameAppConfig::kAnonymousProviderId);
    // ProviderId 9 must not replace the anonymous id set just before. In the bindings, the 5 is
    // not an object and costs one log entry, while the entry after it is still taken over, with
    // %SKIN_CODE% filled in as "S".
    game.getSliderGameModel()->onConfig(
        answerWith(R"({"SkinCode": "S", "ProviderId": 9})",
                   R"([5, {"key": "GAME_SERVER_JOIN", "url": "u/%SKIN_CODE%"}])", "{}"));
    EXPECT_TRUE(config.getAnounimousMode());
    EXPECT_EQ(urlOf(binding::kJoin), "u/S");
    EXPECT_EQ(stage.countLogged("function:applyBindings"), 1);
}

TEST_F(ConfigurationTest, TheServiceIsFoundUnderTheBaseUrlOnceThereIsOne) {
    setBaseUrl("");
    EXPECT_FALSE(network().initNetwork());
    setBaseUrl("https://Host/Api");
    EXPECT_TRUE(network().initNetwork());
    // Host and path come out in lower case, with "/configurations" appended to the base URL.
    EXPECT_EQ(urlOf(binding::kConfiguration), "https://host/api/configurations");

    // Empties the shared bindings, so that the address can come from the second network's own init
    // alone. That URL already holds "Configurations", and it is lowered without a second one being
    // appended.
    CommonModel::write(nullptr, common::BindingsInfo());
    SliderGameNetwork other;
    other.init("https://host/Configurations/v2");
    EXPECT_EQ(other.getBinding(binding::kConfiguration)->url, "https://host/configurations/v2");
}

// Later checks win: the row with "{}" for both settings and bindings lacks a SkinCode as well, yet
// reports [3]. A numeric SkinCode passes.
TEST_F(ConfigurationTest, AnIncompleteAnswerReportsTheLastThingMissing) {
    const struct {
        const char *settings, *bindings, *logic, *error;
    } cases[] = {
        {R"({"SkinCode": 1})", "[]", "{}", ""},
        {"[]", "[]", "{}", " [1] ConfigurationError: missing AppConfig"},
        {"{}", "[]", "{}", " [2] ConfigurationError: missing AppConfig SkineCode"},
        {"{}", "{}", "{}", " [3] ConfigurationError: missing Bindings"},
        {"{}", "[]", "null", " [4] ConfigurationError: missing GameLogic"},
    };
    for (const auto& [settings, bindings, logic, expected] : cases) {
        common::ErrorState error;
        // An empty expected text has the terminator as its first character, so that row expects a
        // valid answer.
        EXPECT_EQ(game.validateResponse(answerWith(settings, bindings, logic), error), *expected == 0);
        EXPECT_EQ(error.toString(), expected);
    }
}

TEST_F(ConfigurationTest, ASlowAnswerBlocksTheNextGameMessageForTwoSeconds) {
    const auto send = [this] {
        thin_client::JackpotRequest message;
        return network().requestGame<thin_client::GameResponse>(message, {}, {});
    };
    fetch();
    server.answerNextLate("message");
    EXPECT_TRUE(send());
    // The refusal at 1.9 seconds does not restart the wait: at 1.9 + 0.2 = 2.1 seconds the next
    // message goes out.
    stage.runSeconds(1.9f);
    EXPECT_FALSE(send());
    stage.runSeconds(0.2f);
    EXPECT_TRUE(send());
}

TEST_F(ConfigurationTest, TheTablePictureFallsBackToTheBrandsLanguageAndThenToEnglish) {
    // Just the German picture exists. French therefore falls back to "de" through the brand
    // SANDBOX_DE, and with Acme ends at "en" although there is no such file.
    stage.writeFile("game/de/bg_table.png", "");
    common::ResourceLoader loader;
    loader.init("", stage.folder() + "game", "", false);
    loader.setPaths({""});
    EXPECT_EQ(Utils::getMediaLocalizationPath(common::LanguageTypeApp::de, "Acme", &loader),
              "de/bg_table.png");
    EXPECT_EQ(Utils::getMediaLocalizationPath(common::LanguageTypeApp::fr, "SANDBOX_DE", &loader),
              "de/bg_table.png");
    EXPECT_EQ(Utils::getMediaLocalizationPath(common::LanguageTypeApp::fr, "Acme", &loader),
              "en/bg_table.png");
}

}  // namespace
}  // namespace slidergame_app
