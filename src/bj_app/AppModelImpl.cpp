/*
 * Carries the player's deals and turns to the network and the server's answers to the game
 * controller and the host. An answer within a round updates the balance first and then goes to the
 * controller as a game state. Once that state has been shown, it comes back through
 * `OnGameStateHandled`, where the host is told of the round's start or end. The controller writes
 * `inGame_` and `gameFinished_` through the setters, and the handlers here read them to tell a
 * running round from a cleared table. The controller and view pointers are null until `initUI` has
 * set them.
 */
#include "bj_app/AppModelImpl.h"

#include "bj_app/BjApp.h"
#include "bj_app/ui/BJAudioEngine.h"
#include "bj_app/ui/ViewControllerImpl.h"
#include "engine/app/Director.h"
#include "network/thin_client/PlatformErrorIds.h"

namespace bj_app {
namespace {

using slider_lobby::EGameAppState;
using EState = GameState::EState;

/// The player is told of game sessions once in the life of the process, whichever game comes first.
bool isFirstJoin() {
    // `exchange` hands back the old value while it clears the flag, so asking is what uses up the
    // one true answer.
    static bool isFirst = true;
    return std::exchange(isFirst, false);
}

}  // namespace

AppModelImpl::AppModelImpl(BjApp& app, IDataSourceProvider& network)
    : TableModel(app, network, texts_, audio()), network_(network) {
    network_.registerClient(this);
}

void AppModelImpl::uninitialize() {
    controller_ = nullptr;
    view_ = nullptr;
    setSportProvider(nullptr);
}

bool AppModelImpl::initUI(IGameControllerModel& controller, ViewControllerImpl& view,
                          const core::AppViewConfig& viewConfig) {
    controller_ = &controller;
    view_ = &view;
    loadLanguage();
    publishInfoData();
    const kivra::Size frame{static_cast<float>(viewConfig.width), static_cast<float>(viewConfig.height)};
    view.setFrameSize(frame);
    if (!view.createScene(*app().getCore())) return false;
    view.updateFrameSize(frame);
    return true;
}

void AppModelImpl::close() {
    kivra::director().end();
}

// The way to the table

void AppModelImpl::onCommandInit(int gameTypeId) {
    // A host command gives the session a new chance to log in again by itself; see
    // `onErrorHandler`.
    reloginAttempted_ = false;
    TableModel::onCommandInit(gameTypeId);
}

void AppModelImpl::onCommandReset(int gameTypeId) {
    reloginAttempted_ = false;
    TableModel::onCommandReset(gameTypeId);
}

void AppModelImpl::showCachedTable() {
    GameState empty;
    empty.state = EState::Cached;
    controller_->onLimitStakeChanged(getLimitsState());
    controller_->onJoin();
    controller_->onGameStateChanged("", empty);
}

void AppModelImpl::onConfiguration(const ConfigurationResponse& answer) {
    // An answer whose game logic is not initialized leaves the earlier rules in place, and the
    // controller is told of the configuration all the same.
    if (answer.getGameLogic().getInitialized()) gameLogic_ = answer.getGameLogic();
    controller_->onConfiguration();
    onConfigured();
}

void AppModelImpl::onLogin(const thin_client::LoginResponse& answer) {
    TableModel::onLogin(answer);
    controller_->onLoggedIn(answer.getLoginData());
}

// Without a round to restore, the controller hears of the join only when the limits must be shown.
// With one, it always gets `onJoin` and then the restored state, which must come before `inGame_`
// is read for the lobby below.
void AppModelImpl::onJoin(const JoinResponse& answer) {
    const bool mustShowLimits = beginJoin(answer, answer.getLimitsState());
    if (getBalance()) controller_->onBalanceChanged(*getBalance());
    if (mustShowLimits) controller_->onLimitStakeChanged(getLimitsState());
    if (mustShowLimits || answer.hasDisconnectionData()) {
        controller_->onJoin();
        controller_->onGameStateChanged(answer.getProviderGameId(), answer.getDisconnectionData());
    }
    // A restored round reports the balance itself, once it has been shown.
    if (!answer.hasDisconnectionData()) reportBalance();

    updateGameAppState(inGame_ ? EGameAppState::RoundInProgress : EGameAppState::Idle);
    // `isFirstJoin` stands on the left so that it is used up even when a round was restored. A
    // process whose first join lands in a round therefore does not turn the session info on at a
    // later join.
    if (isFirstJoin() && !inGame_) controller_->enableGameSessionInfo(true);
    reloginAttempted_ = false;
    endJoin();
}

void AppModelImpl::showRestoredStakes(const JoinResponse& answer) {
    // `getTotalBet` prefers a total that is not 0, so the lobby bar shows the stakes of the
    // restored hands as soon as the data is published.
    totalStake_ = totalStakeOf(makeHandsForModel(answer.getDisconnectionData(), false));
    publishInfoData();
}

const thin_client::LoginData& AppModelImpl::getLoginData() const {
    return config().getLoginData();
}

// Rounds

bool AppModelImpl::Deal(const StakeState& stake) {
    if (!withinLimits(stake)) return false;
    if (!isSeated()) {
        // The stored call runs `Deal` from the start, so the stake is checked again against the
        // limits that hold after the join. True here means only that the deal is waiting; the
        // result of the later call is dropped.
        deferUntilJoined([this, stake] { Deal(stake); });
        return true;
    }
    const bool sent = network_.requestDeal(stake);
    controller_->enableGameSessionInfo(false);
    return sent;
}

// Both limits are themselves allowed. With limits of 100 and 500, stakes of 100 and 500 pass, 99
// brings the view's minimum notice and 501 its maximum notice.
bool AppModelImpl::withinLimits(const StakeState& stake) const {
    const bool isTooLow = stake.amount < limits_.getMinStake();
    if (!isTooLow && stake.amount <= limits_.getMaxStake()) return true;
    isTooLow ? view_->onMinLimitRestriction() : view_->onMaxLimitRestriction();
    return false;
}

bool AppModelImpl::Turn(ActionType action) {
    // A turn belongs to a round on the table, so unlike a deal it is refused rather than kept for
    // after the join.
    if (!isSeated()) return false;
    const bool sent = network_.requestTurn(action);
    controller_->enableGameSessionInfo(false);
    return sent;
}

// Shared by deals and turns. The new balance reaches the controller before the state does, and the
// session info that `Deal` and `Turn` switch off plays no part here.
void AppModelImpl::onRoundStep(const StateResponse& answer) {
    updateGameAppState(EGameAppState::RoundInProgress);
    updateBalance(answer);
    controller_->onGameStateChanged(answer.getProviderGameId(), answer.getGameState());
    reportBalance();
}

void AppModelImpl::onFinishRound(const FinishRoundResponse& answer) {
    // The table has been cleared since the request left, and what lies there now belongs to the next round.
    if (!inGame_ || !gameFinished_) return reportEndRound();

    updateGameAppState(EGameAppState::Idle);
    updateBalance(answer);
    controller_->onFinishRound();
    controller_->onGameStateChanged(answer.getProviderGameId(), answer.getGameState());
}

void AppModelImpl::updateBalance(const common::GameApiResponse& answer) {
    const std::optional<Money> before = getBalance();
    recordAnswer(answer);
    // Before the first balance `before` is empty and differs from any amount, so the first one is
    // passed on too. An answer that leaves the balance as it was causes no call.
    if (getBalance() && getBalance() != before) controller_->onBalanceChanged(*getBalance());
}

void AppModelImpl::OnGameStateHandled(EState state) {
    // A restored round may be one whose deal the host never heard of.
    if (state == EState::Dealt || (state == EState::Joined && inGame_)) host().reportStartRound();
    if (state == EState::RoundFinished) reportEndRound();
    if (state == EState::RoundFinished || state == EState::Joined) reportBalance();
}

// Errors

void AppModelImpl::onTurnError(const common::ErrorState& error) {
    // A player who cannot pay for a double or a split is still in the round, and the lobby stays locked.
    thin_client::platform_error::isLackOfFunds(error.getErrorId()) ? showError(error) : onGameError(error);
}

bool AppModelImpl::onErrorHandler(const common::ErrorState& error) {
    // The flag is touched only for an expired session, because `||` stops at the first true
    // operand. Other errors thus leave the attempt unspent, while a second expiry returns false.
    if (!slidergame_app::isSessionExpiry(error) || std::exchange(reloginAttempted_, true)) return false;
    onReloginAction();
    return true;
}

void AppModelImpl::showError(const common::ErrorState& error) {
    controller_->onError(error.getErrorType(), error);
}

void AppModelImpl::onRegulationAborted() {
    // When it was the finish that was held, this brings the result's buttons.
    showError({});
    TableModel::onRegulationAborted();
}

// The view

bool AppModelImpl::isUIEnabled() const {
    return isJoined() && view_->isUserActionsAvailable();
}

void AppModelImpl::enableUI(bool enable) {
    view_->EnableUserActions(enable);
}

void AppModelImpl::resetGame() {
    controller_->Reset();
}

void AppModelImpl::provideNewGame() {
    // With user actions available the table already takes stakes, so nothing is reset.
    if (!view_->isUserActionsAvailable()) view_->OnNewStake();
}

void AppModelImpl::changeLanguage() {
    controller_->onLanguageChanged();
}

void AppModelImpl::setScoreboardHeight(int height) {
    view_->setScoreboardHeight(height);
}

}  // namespace bj_app
