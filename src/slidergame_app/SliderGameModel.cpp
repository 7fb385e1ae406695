#include "slidergame_app/SliderGameModel.h"

#include <utility>

#include "common/json/Json.h"
#include "common/model/BindingsInfo.h"
#include "common/money/CurrencyFormatterEx.h"
#include "contract/Assertion.h"
#include "contract/DialogMessages.h"
#include "contract/DialogNames.h"
#include "engine/events/EventDispatcher.h"
#include "network/thin_client/GameNetwork.h"
#include "slidergame_app/ISliderGameClient.h"
#include "slidergame_app/SliderGameApp.h"
#include "sportService/client/Tracker.h"

namespace slidergame_app {
namespace {

namespace json = common::json;
using common::ErrorState;
using slider_lobby::EGameAppState;
using thin_client::GameMode;

constexpr char kDialogService[] = "UIFactory";
constexpr int kEventPriority = 1;

void applySettings(const json::Value& settings, SliderGameAppConfig& config) {
    if (const auto skin = json::get<std::string>(settings, "SkinCode")) config.setSkinCode(*skin);
    if (const auto id = json::get<int>(settings, "ProviderId"); id && !config.getAnounimousMode())
        config.setProviderId(*id);
    if (const auto on = json::get<bool>(settings, "EnableResponsibleGaming"))
        config.setEnableResponsibleGaming(*on);
    if (const auto rounds = json::get<int>(settings, "FunModeCondition")) config.setFunModeCondition(*rounds);
}

}  // namespace

SliderGameModel::SliderGameModel(SliderGameApp& app) : GameModel(app), app_(app) {
    sessionData_.init(app.getCore());
}

// The game's life

bool SliderGameModel::run() {
    if (client()) client()->run();
    listen();
    updateGameAppState(EGameAppState::Started);
    return client() != nullptr;
}

bool SliderGameModel::resume() {
    if (client()) client()->resume();
    listen();
    updateGameAppState(EGameAppState::Started);
    return client() != nullptr;
}

void SliderGameModel::pause() {
    subscriptions_.clear();
    uncompletedBets_.reset();
    showsRoundNotice_ = false;
    deferredSteps_.clear();  // their popups would open over another game
    // A press on a popup that is still on its way out would otherwise reach this game in the back.
    lifetime_.renew();
}

bool SliderGameModel::restart() {
    if (client()) client()->restart();
    return client() != nullptr;
}

void SliderGameModel::clear() {
    if (network()) network()->onRegulationCanceled();
    waitingError_.reset();
    if (dialogController() && dialogController()->close()) enableUI(true);
}

void SliderGameModel::onEndRound() {
    if (getGameMode() != GameMode::PlayChips || ++funRounds_ < getSliderGameConfig().getFunModeCondition())
        return;
    funRounds_ = 0;
    deferredSteps_.push_back([this] { askUserToPlayForReal([this] { restart(); }); });
}

void SliderGameModel::listen() {
    if (!subscriptions_.empty()) return;
    subscriptions_.add(*app_.getCore(), this, &SliderGameModel::onDialogClosed);
    subscriptions_.add(*app_.getCore(), this, &SliderGameModel::handleOpenPopupRequest);
    uncompletedBets_ = kivra::events().onCustom(kUncompletedBetEvent, kEventPriority,
                                                [this] { openUncompletedBetDialog(); });
}

void SliderGameModel::updateGameAppState(EGameAppState state) {
    app_.getCore()->publish<slider_lobby::GameAppParams>(state);
}

// The server

void SliderGameModel::onConfig(const thin_client::ConfigurationResponse& answer) {
    SliderGameAppConfig& config = getSliderGameConfig();
    if (const json::Value* settings = answer.getConfigObject(config.getAppConfigKey()))
        applySettings(*settings, config);
    if (const json::Value* list = answer.getConfig(config.getBindingConfigKey()); list && list->IsArray())
        applyBindings(*list);
}

void SliderGameModel::applyBindings(const rapidjson::Value& list) {
    common::BindingsInfo info;
    for (const json::Value& element : json::elements(list)) {
        if (common::Binding binding; common::verify(binding.deserialize(element)))
            info.bindings.addBinding(binding);
    }
    if (sessionData_.setBindingsInfo(info) && network()) network()->refreshBindings();
}

void SliderGameModel::handleError(const ErrorState& error) {
    const Situation situation{.uiEnabled = isUIEnabled(), .gameMode = getGameMode()};
    if (!openPopup(popups::error(error, situation))) waitingError_ = error;
}

void SliderGameModel::handleConnectionError(const ErrorState& error) {
    handleError(error);
    if (client()) client()->onConnectionError(error);
}

bool SliderGameModel::handleRestoredSession() {
    const auto goOn = [this](EPopupAction = {}) { network()->onJoinResponseHandled(); };
    if (openPopupDialog(goOn, popups::restoredSession())) return true;
    // The round holds the player's stake, so it comes back even when they cannot be told first.
    goOn();
    return false;
}

bool SliderGameModel::onRegulationError(const ErrorState& error) {
    GameModel::onRegulationError(error);
    if (client()) client()->onRegulationError(error);
    return true;
}

// The host

void SliderGameModel::setSportProvider(sport_service::ISportProvider* provider) {
    if (auto* game = dataClient()) game->setSportProvider(provider);
}

void SliderGameModel::onAppInfo(const sport_service::AppInfo& info) {
    if (auto* game = dataClient()) game->onAppInfo(info);
}

void SliderGameModel::onLoginInfo(const sport_service::HostLogin& login) {
    // The player, and with them the currency and the culture, may have changed: amounts are written for this
    // one from here on.
    applyMoneyFormat();
    if (auto* game = dataClient()) game->onLoginInfo(login);
}

void SliderGameModel::onScoreBoardInfo(const sport_service::SportScore& score) {
    if (auto* game = dataClient()) game->onScoreBoardInfo(score);
}

void SliderGameModel::onHintInfo(sport_service::HintPositionType position) {
    if (auto* game = dataClient()) game->onHintInfo(position);
}

void SliderGameModel::onGameVisible(bool visible) {
    if (auto* game = dataClient()) game->onGameVisible(visible);
}

void SliderGameModel::onCommandInit(int gameTypeId) {
    app_.onGameLoaded();
    const Step step = [this, gameTypeId] { initGame(gameTypeId); };
    if (ready(step)) step();
    updateGameAppState(EGameAppState::Idle);
}

void SliderGameModel::onCommandLogout(int gameTypeId) {
    if (auto* game = dataClient()) game->onCommandLogout(gameTypeId);
}

void SliderGameModel::onCommandReset(int gameTypeId) {
    if (auto* game = dataClient()) game->onCommandReset(gameTypeId);
}

bool SliderGameModel::ready(const Step& step) {
    if (askGameMode_) deferredSteps_.push_back([this, step] { askUserGameMode(step); });
    return !askGameMode_;
}

void SliderGameModel::initGame(int gameTypeId) {
    applyMoneyFormat();
    if (auto* game = dataClient()) game->onCommandInit(gameTypeId);
}

void SliderGameModel::applyMoneyFormat() {
    common::CurrencyFormatterEx& money = *common::CurrencyFormatterEx::GetInstance();
    money.setCurrency(getSliderGameConfig().getCurrencyCode());
    money.setLocale(getSliderGameConfig().getCulture());
}

// Popups

// Three flags decide whether the table is unlocked when a custom dialog closes, whichever dialog it was:
// - `isCovered_`: a popup of this model locked the table and closed without a press (whose button would have
//   unlocked it). The table is unlocked.
// - a held request: a regulation still holds the bet that it stopped, which is to go out once it lets go. The
//   table is left as it is, waiting for that bet's answer as before the question: unlocked, it would let the
//   player stake again.
// - `showsRoundNotice_`: the notice of a restored round closed. It locked nothing, and the round beneath it
//   decides which buttons may be pressed, some of which wait for an answer or for the wheel. The table is
//   left as it is.
// With none of them, the table is unlocked: the dialog that closed may be the one that locked it.
void SliderGameModel::onDialogClosed(const ui_factory_app::CloseDialogResponse& closed) {
    if (closed.senderName != kDialogService || closed.dialogType != ui_factory_app::dialog_type::kCustom)
        return;
    const bool holdsBet = network() && network()->isHoldingRequest();
    const bool wasNotice = std::exchange(showsRoundNotice_, false);
    if (isCovered_ || !(holdsBet || wasNotice)) enableUI(true);
    // The button that was pressed has its effect first, which may clear the game.
    deferredSteps_.push_back([this] {
        if (const auto error = std::exchange(waitingError_, std::nullopt)) handleError(*error);
    });
}

void SliderGameModel::handleOpenPopupRequest(const slider_lobby::OpenPopupRequest& request) {
    if (request.uncompletedSession) {
        openUncompletedSessionDialog();
    } else if (request.uncompletedBet) {
        openUncompletedBetDialog();
    }
}

// Enabling the UI afterwards would also unlock the buttons that wait for an answer or for the wheel.
bool SliderGameModel::openUncompletedSessionDialog() {
    const auto onButton = [this, alive = lifetime_.witness()](int) {
        if (!alive.expired()) popupActionCallback(EPopupAction::Ok);
    };
    if (!client() || !dialogController() || !dialogController()->open(popups::restoredSession(), onButton))
        return false;
    showsRoundNotice_ = true;
    return true;
}

bool SliderGameModel::openPopupDialog(std::function<void(EPopupAction)> onAction, const Popup& popup) {
    const auto onButton = [this, alive = lifetime_.witness(), onAction, popup](int actionId) {
        if (alive.expired()) return;
        enableUI(true);
        if (const auto action = static_cast<EPopupAction>(actionId); isActionValid(popup, action))
            onAction(action);
    };
    if (!client() || !dialogController() || !dialogController()->open(popup, onButton)) return false;
    enableUI(false);
    return true;
}

bool SliderGameModel::openPopup(const Popup& popup, Step then) {
    const auto onAction = [this, then](EPopupAction action) {
        popupActionCallback(action);
        if (then && action != EPopupAction::NoThanks) then();
    };
    return openPopupDialog(onAction, popup);
}

void SliderGameModel::popupActionCallback(EPopupAction action) {
    using enum EPopupAction;
    ISliderGameClient* game = client();
    if (!game) return;
    switch (action) {
        case Cancel:
        case NoThanks: return game->onPopupActionCancel();
        case Ok: return game->onPopupActionOK();
        case CloseGame: return game->onPopupActionCloseGame();
        case Deposit: return game->onPopupActionDeposit();
        case Retry: return game->onPopupActionRetry();
        case Relogin: return game->onPopupActionRelogin();
        case PlayForReal:
        case SwitchToReal: return switchGameMode(GameMode::RealMoney);
        case PlayForFun: return switchGameMode(GameMode::PlayChips);
    }
}

void SliderGameModel::switchGameMode(GameMode mode) {
    setGameMode(mode);
    sport_service::Tracker::GetInstance()->setEnabled(mode == GameMode::RealMoney);
}

// Its neighbours

void SliderGameModel::enableUI(bool enable) {
    isCovered_ = !enable;
    if (client()) client()->enableUI(enable);
}

bool SliderGameModel::isUIEnabled() const {
    return client() && client()->isUIEnabled();
}

SliderGameAppConfig& SliderGameModel::getSliderGameConfig() const {
    return app_.getSliderGameConfig();
}

ISliderGameClient* SliderGameModel::client() const {
    return app_.getSliderGameClient();
}

sport_service::ISportDataClient* SliderGameModel::dataClient() const {
    return client() ? client()->getSportDataClient() : nullptr;
}

common::ICustomDialogController* SliderGameModel::dialogController() const {
    return common::getController<common::ICustomDialogController>(app_.getCore());
}

}  // namespace slidergame_app
