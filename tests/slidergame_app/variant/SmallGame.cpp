// The smallest game that the slider base can carry, and a library in which it takes roulette's place.
//
// It plays at the server's roulette table. Its screen is a row of buttons, and two texts: "Heard", the last
// thing that the base or the server told it, and "UI", which reads "on" or "off".

#include "common/json/Json.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Text.h"
#include "slidergame_app/ISliderGameClient.h"
#include "slidergame_app/SliderGameApp.h"
#include "slidergame_app/SliderGameModel.h"
#include "slidergame_app/SliderGameNetwork.h"
#include "sportService/client/Tracker.h"
#include "sportService/sport/SportClient.h"
#include "startup/AppDelegate.h"
#include "startup/AppRegistry.h"

namespace {

using namespace slidergame_app;
using namespace sport_service;
namespace json = common::json;
using kivra::ui::Text;

constexpr int kRoulette = 20108;
enum Code { kStake = 1001, kFinish = 1002 };

// The message for both stake and finish: the bet is the same, and just the code differs.
struct Message : thin_client::GameRequest {
    bool serialize(std::string& text) const override {
        json::Document document(rapidjson::kObjectType);
        json::Value body;
        json::Value bets;
        json::add(document, bets, "zero_0", 100);
        json::add(document, body, "Code", getCode());
        json::add(document, body, "Bets", std::move(bets));
        return serializeRequest(document, body, text);
    }
};

// A join answer that also notes whether a round was left open: a GameState that is missing or "{}"
// means there is none. hasDisconnectionData is therefore meaningful after deserialising, and false
// before.
struct Joined : thin_client::JoinResponse {
    bool deserializeResponse(const json::Value& root) override {
        hasRound = json::get<std::string>(root, "GameState").value_or("{}") != "{}";
        return JoinResponse::deserializeResponse(root);
    }
    bool hasDisconnectionData() const override { return hasRound; }

    bool hasRound = false;
};

// The small game's screen and its logic in one, serving both the slider base and the host. A
// host's init runs configure, login and join in turn, each started by the successful answer to the
// one before; a restart enters at login and keeps the configuration.
class Table final : public ISliderGameClient, public ISportDataClient {
public:
    explicit Table(SliderGameApp& app) : app_(app) {
        addButton("Stake", [this] { play(kStake); });
        addButton("Finish", [this] { play(kFinish); });
        // Once the player has chosen, the callback logs in and joins again, now in the new mode.
        addButton("Mode", [this] { model().askUserGameMode([this] { restart(); }); });
        addButton("SideBet", [] { kivra::events().dispatch(kUncompletedBetEvent); });
        heard_ = addText("Heard");
        ui_ = addText("UI");
    }

    kivra::Node* view() const { return view_; }

    void run() override {}
    void resume() override {}
    void restart() override { login(); }
    void onPopupActionCancel() override { hear("Cancel"); }
    void onPopupActionOK() override { hear("OK"); }
    void onPopupActionCloseGame() override {
        // Noted before closing, so that the text is set while the game is still up.
        hear("CloseGame");
        app_.close(thin_client::CloseReason::Plain);
    }
    void onPopupActionDeposit() override { hear("Deposit"); }
    void onPopupActionRetry() override { hear("Retry"); }
    void onPopupActionRelogin() override { hear("Relogin"); }
    void onRegulationError(const common::ErrorState&) override {}
    void onConnectionError(const common::ErrorState&) override {}
    // False until the first join has succeeded; nothing sets it back afterwards.
    bool isUIEnabled() const override { return joined_; }
    void enableUI(bool enable) override { ui_->setString(enable ? "on" : "off"); }
    ISportDataClient* getSportDataClient() override { return this; }

    void setSportProvider(ISportProvider* host) override { host_ = host; }
    void onAppInfo(const AppInfo&) override {}
    void onLoginInfo(const HostLogin&) override {}
    void onScoreBoardInfo(const SportScore&) override {}
    void onHintInfo(HintPositionType) override {}
    void onGameVisible(bool) override {}
    void onCommandInit(int) override {
        // Clears what the previous game left before the new configuration is asked for.
        app_.onClearGame();
        configure();
    }
    void onCommandLogout(int) override { host_->onLoggedOut(); }
    void onCommandReset(int) override { host_->onReset(); }

private:
    SliderGameModel& model() const { return *app_.getSliderGameModel(); }
    SliderGameNetwork& network() const { return static_cast<SliderGameNetwork&>(*app_.getGameNetwork()); }
    void hear(const std::string& what) { heard_->setString(what); }
    // Does nothing on purpose: the popups for failed requests come from the base, not from this
    // callback.
    static void onError(const common::ErrorState&) {}

    void configure() {
        const auto onAnswer = [this](const thin_client::ConfigurationResponse& answer) {
            // An incomplete answer goes to the model as an error and ends the chain here, before a
            // login.
            if (common::ErrorState error; !app_.validateResponse(answer, error))
                return model().handleError(error);
            login();
        };
        network().requestConfig<thin_client::ConfigurationResponse>({app_.getGameConfig().getGameLogicKey()},
                                                                    onAnswer, onError);
    }

    void login() {
        network().requestLogin<thin_client::LoginResponse>([this](const auto&) { join(); }, onError);
    }

    void join() {
        const auto onJoined = [this](const Joined& answer) {
            // Set before the host is told, so that the controls count as enabled by the time it
            // reacts.
            joined_ = true;
            hear(answer.hasRound ? "restored" : "joined");
            host_->onInitialized();
        };
        network().requestJoin<Joined>(onJoined, onError);
    }

    void play(Code code) {
        // The code is captured by value, because the answer comes after play has returned.
        const auto onAnswer = [this, code](const auto&) {
            hear(code == kStake ? "staked" : "finished");
            if (code == kStake) Tracker::GetInstance()->sendEvent("Staked");
            // A finished round is reported to the base, which counts rounds with play chips
            // towards its question about real money.
            if (code == kFinish) app_.onEndRound();
        };
        Message message;
        message.setCode(code);
        // Wipes the text of the round before, so that a wait for "staked" cannot be met by an old
        // one. It precedes the request, as it would otherwise risk overwriting an answer.
        hear("nothing");
        network().requestGame<thin_client::GameResponse>(message, onAnswer,
                                                         [this](const auto&) { hear("refused"); });
    }

    Text* addText(const std::string& name) {
        auto* text = kivra::create<Text>(name);
        text->setName(name);
        text->setContentSize({100, 60});
        // The number of children gives the place in the row, so this has to come before addChild.
        // Steps of 104 leave a gap of 4 between texts 100 wide: the first stands at -260, the
        // sixth at -260 + 520 = 260.
        text->setPosition({-260 + 104.f * view_->getChildren().size(), -400});
        view_->addChild(text);
        return text;
    }

    void addButton(const std::string& name, std::function<void()> onClick) {
        Text* button = addText(name);
        button->setTouchEnabled(true);
        button->addClickEventListener(std::move(onClick));
    }

    SliderGameApp& app_;
    ISportProvider* host_ = nullptr;
    bool joined_ = false;
    // Created by its initialiser, because the constructor's body already adds the buttons to it.
    kivra::Ptr<kivra::Node> view_ = kivra::create<kivra::Node>();
    Text* heard_;
    Text* ui_;
};

class SmallGame final : public SliderGameApp {
public:
    bool init(core::ICore* core, core::AppConfig& config) override {
        // The base's init needs to find the game type already set. If that init fails, neither the
        // client nor the host connection is set up.
        getGameConfig().setGameTypeId(kRoulette);
        if (!SliderGameApp::init(core, config)) return false;
        setSliderGameClient(&table_);
        createHostClient();
        return true;
    }

    kivra::Node* getView() override { return table_.view(); }

private:
    // Built after the base part but before init has run, so the table's constructor may keep the
    // reference but should not yet use the game through it.
    Table table_{*this};
};

}  // namespace

std::unique_ptr<kivra::Application> kivra::createApplication() {
    core::AppRegistry registry = startup::appRegistry();
    // Removes the real roulette first, so that a lookup by that name finds the small game and no
    // second entry.
    std::erase_if(registry, [](const core::AppRegInfo& app) { return app.name == "Roulette"; });
    registry.push_back({"Roulette", "Roulette", [] { return new SmallGame; }});
    return std::make_unique<startup::AppDelegate>(std::move(registry));
}
