/*
 * Leads the player from configuration through login and join to a seat, and gives that seat up
 * again, while it keeps the host and the lobby informed. One answer sets off the next request, and
 * configured_, joined_ and seated_ record how far this has come. The game's own onJoin does its
 * work between beginJoin() and endJoin(). Steps that wait for the seat run in endJoin(), or are
 * dropped when the attempt fails or the game is cleared.
 */
#include "slidergame_app/table/TableModel.h"

#include <utility>

#include "engine/files/UserDefault.h"
#include "network/thin_client/GameNetwork.h"
#include "network/thin_client/PlatformErrorIds.h"
#include "network/thin_client/protocol/Table.h"
#include "slidergame_app/table/EffectPlayer.h"
#include "slidergame_app/table/TableGameApp.h"

namespace slidergame_app {

using slider_lobby::EGameAppState;
using sport_service::HostActionType;
using sport_service::SportErrorType;

TableModel::TableModel(TableGameApp& app, ITableDataProvider& network, common::LanguageManager& texts,
                       EffectPlayer& audio)
    : app_(app), network_(network), texts_(texts), audio_(audio) {
    listenToLobby();
}

TableModel::~TableModel() {
    // The network outlives the model. With no client registered, its handlers drop a late answer
    // instead of calling a destroyed object.
    network_.unregisterClient();
}

// The app's life

void TableModel::run() {
    publishInfoData();
    audio_.init();
}

void TableModel::resume() {
    refreshLanguage();
    listenToLobby();
    publishInfoData();
}

void TableModel::pause() {
    lobbyInfo_.cancel();
    // leave() clears the game only when the leave request succeeds or no join was made, so the
    // round and the bets are reset here in either case.
    resetGame();
    leave();
}

void TableModel::leave() {
    // The request must go out before the connection is closed. Without a join there is nothing to
    // give up, and the game is cleared at once.
    const bool hasLeft = !joined_ || network_.requestLeave();
    network_.disconnect();
    configured_ = joined_ = seated_ = false;
    app_.getGameConfig().setGameMode(thin_client::GameMode::RealMoney);
    if (hasLeft) clearGame();
}

void TableModel::clearGame() {
    deferred_.clear();
    // configured_ and joined_ are left alone: a cleared game can log in again without fetching its
    // configuration, but it sends no move until the next join sets seated_.
    seated_ = limitsOnShow_ = turnedAway_ = roundStateUnknown_ = false;
    balance_.reset();
    forgetRoundIds();
    updateGameAppState(EGameAppState::Idle);
    resetGame();
    app_.onClearGame();
    publishInfoData();
}

// The next join brings any open round back. A stake that was still being retried could then be taken anew.
void TableModel::startOver() {
    network_.disconnect();
    clearGame();
}

// The host

void TableModel::onScoreBoardInfo(const sport_service::SportScore& score) {
    setScoreboardHeight(score.getShow() ? score.getHeight() : 0);
}

void TableModel::onGameVisible(bool visible) {
    audio_.setEnabled(visible && !kivra::user_default::getBool(slider_lobby::kSoundMuted));
}

void TableModel::onCommandInit(int) {
    if (language_ != playersLanguage()) refreshLanguage();
    // Clearing sets limitsOnShow_ to false, so it has to come before the cached table is shown.
    // That table then fills the wait for the server.
    startOver();
    requestConfiguration();
    loadGameFromCache();
}

void TableModel::onCommandLogout(int) {
    leave();
    host_.reportLoggedOut();
}

void TableModel::onCommandReset(int) {
    startOver();
    host_.reportReset();
}

void TableModel::reportBalance() {
    if (config().isRealMoney() && balance_) host_.reportBalance(*balance_);
}

void TableModel::reportEndRound() {
    if (!host_.isRoundOpen()) return;
    host_.reportEndRound();
    app_.onEndRound();
}

// The way to the table

// Without a configuration there is neither an address to log in at nor the game's rules.
void TableModel::askForSeat() {
    if (!configured_) return requestConfiguration();
    network_.requestLogin();
}

void TableModel::requestConfiguration() {
    // Until the answer comes, another attempt to get a seat asks for the configuration again
    // instead of logging in.
    configured_ = false;
    network_.requestConfiguration({config().getGameLogicKey()});
}

void TableModel::onConfigured() {
    configured_ = true;
    network_.requestLogin();
}

void TableModel::onLogin(const thin_client::LoginResponse& answer) {
    app_.getGameConfig().setLoginData(answer.getLoginData());
    network_.requestJoin();
}

bool TableModel::beginJoin(const thin_client::JoinResponse& answer, const LimitsState& limits) {
    joined_ = true;
    host_.reportJoin();

    // The comparison is with the stored record, so it must be made before endJoin() saves over
    // that record.
    const bool areLimitsNew = checkIfNeedUpdate(limits);
    // If the cached limits are on show and the server sends the same ones, this is false and the
    // table can stay as it is. The same limits with nothing on show still give true.
    const bool mustShowLimits = areLimitsNew || !limitsOnShow_;
    // Clearing wipes the seat, the balance, the ids and the waiting steps, so the seat is marked
    // and the answer recorded only after it.
    if (mustShowLimits || answer.hasDisconnectionData()) clearGame();
    // The cached record also knows the player's last chip, so it stays while the limits do.
    if (areLimitsNew || !loadUserData()) limits_ = limits;

    seated_ = limitsOnShow_ = true;
    recordAnswer(answer);
    // The round that the host heard begin has been settled without the table seeing its end.
    if (!answer.hasDisconnectionData()) reportEndRound();
    return mustShowLimits;
}

void TableModel::endJoin() {
    publishInfoData();
    saveUserData();
    // The waiting steps run last, when the seat is taken and the limits are saved.
    deferred_.pump();
}

void TableModel::deferUntilJoined(common::CallbackQueue::Callback step) {
    // The step is queued before the new attempt starts, so that a failure during that attempt
    // drops it with the others.
    deferred_.push_back(std::move(step));
    askAgainIfTurnedAway();
}

void TableModel::askAgainIfTurnedAway() {
    // The flag is lowered before asking, so further moves start no second attempt while one is
    // under way, and a new failure can raise it again.
    if (std::exchange(turnedAway_, false)) askForSeat();
}

void TableModel::recordAnswer(const common::GameApiResponse& answer) {
    // An answer without a balance keeps the last known one, whereas the ids are replaced in any
    // case.
    if (answer.hasBalance()) balance_ = answer.getBalance();
    gameId_ = answer.getProviderGameId();
    partnerSessionId_ = answer.getProviderData().getPartnerSessionId();
    participationId_ = answer.getProviderData().getParticipationId();
}

void TableModel::forgetRoundIds() {
    gameId_ = partnerSessionId_ = participationId_ = "";
}

// Errors

void TableModel::onConfigurationError(const common::ErrorState& error) {
    turnAway(SportErrorType::ConfigurationError, error);
}

void TableModel::onLoginError(const common::ErrorState& error) {
    turnAway(SportErrorType::InitError, error);
}

void TableModel::onJoinError(const common::ErrorState& error) {
    turnAway(SportErrorType::JoinError, error);
}

// The three errors on the way to the table differ only in the step that the host is told. After
// this, the next move on the table starts a new attempt.
void TableModel::turnAway(SportErrorType step, const common::ErrorState& error) {
    host_.reportInitError(step, error);
    fail(error);
    deferred_.clear();
    turnedAway_ = true;
}

// sendGameMessage() calls this before the game's error handler, so the balance and
// roundStateUnknown_ are up to date when the error is shown.
void TableModel::onRefusal(const common::GameApiResponse& answer) {
    const common::ErrorState& error = answer.getError();
    if (error.getErrorType() != common::ErrorType::Platform) return;
    // Only the server's own refusal tells its balance, which the stake has not touched.
    if (answer.hasBalance() && answer.getBalance() != balance_) {
        balance_ = answer.getBalance();
        reportBalance();
        publishInfoData();
    }
    // Only a new join can show how the round stands.
    if (error.getErrorId() == thin_client::platform_error::kWrongRoundState) roundStateUnknown_ = true;
}

void TableModel::onGameError(const common::ErrorState& error) {
    // No move may go out on the round as the table shows it, until a join has brought the server's round.
    if (leavesRoundUnknown(error)) seated_ = false;
    host_.reportGameError(error);
    fail(error);
}

void TableModel::onRegulationAborted() {
    if (!seated_) return;
    // If the dropped message may have reached the server, it is treated as a lost answer.
    // Otherwise the player can simply bet again.
    if (network_.hasDroppedAMessageThatMayHaveArrived())
        return onGameError(thin_client::GameNetwork::lostAnswerError());
    enableUI(true);
    provideNewGame();
}

void TableModel::onRegulationError(const common::ErrorState& error) {
    if (network_.hasDroppedAMessageThatMayHaveArrived()) roundStateUnknown_ = true;
    fail(error);
}

void TableModel::fail(const common::ErrorState& error) {
    showError(error);
    updateGameAppState(EGameAppState::Idle);
}

// The player

void TableModel::goOn() {
    // The retry clears the flag through startOver(), so the next popup does not force another join
    // by itself.
    if (roundStateUnknown_) return onRetryAction();
    provideNewGame();
}

void TableModel::onPopupActionDeposit() {
    provideNewGame();
    onDepositAction();
}

void TableModel::onPopupActionRetry() {
    onRetryAction();
    // This must follow the retry, which takes the limits off show. Without the cached table, the
    // next beginJoin() returns true and the game shows its limits afresh.
    loadGameFromCache();
}

void TableModel::onPopupActionRelogin() {
    onReloginAction();
    loadGameFromCache();
}

void TableModel::onRetryAction() {
    startOver();
    askForSeat();
}

void TableModel::onReloginAction() {
    onRetryAction();
}

void TableModel::onCloseGameAction() {
    app_.close(thin_client::CloseReason::Plain);
}

void TableModel::onDepositAction() {
    host_.request(HostActionType::OpenCashier);
}

void TableModel::onOpenHelpAction() {
    host_.request(HostActionType::OpenHelp);
}

void TableModel::onOpenResponsibleGamingAction() {
    host_.request(HostActionType::OpenResponsibleGaming);
}

// The lobby

void TableModel::listenToLobby() {
    // A second subscription is never made while one is held, so resume() may run without a pause()
    // before it.
    if (!lobbyInfo_) lobbyInfo_ = app_.getCore()->subscribe(this, &TableModel::onLobbyInfo);
}

void TableModel::onLobbyInfo(const slider_lobby::LobbyInfoData& info) {
    using Code = slider_lobby::LobbyInfoData::Code;
    switch (info.code) {
        case Code::SoundOff: return audio_.disable();
        case Code::SoundOn: return audio_.enable();
        case Code::OpenHelp: return onOpenHelpAction();
        case Code::HintTapped: return onHideGameAction();
        case Code::OpenResponsibleGaming: return onOpenResponsibleGamingAction();
    }
}

void TableModel::updateGameAppState(EGameAppState state) const {
    app_.getCore()->publish<slider_lobby::GameAppParams>(state);
}

void TableModel::publishInfoData() const {
    slider_lobby::GameInfoData info;
    info.setBalance(balance_.value_or(slider_lobby::GameInfoData::kNoAmount));
    info.setTotalBet(getTotalBet());
    info.setUserName(getUserName());
    info.setGameId(gameId_);
    info.setPartnerSessionId(partnerSessionId_);
    info.setParticipationId(participationId_);
    info.setEnableResponsibleGaming(configured_ && config().getEnableResponsibleGaming());
    info.setIsRealGameMode(config().isRealMoney());
    info.setLanguage(playersLanguage());
    info.setGameTypeId(config().getGameTypeId());
    // The sign is ignored only while there is neither a configuration nor a cached record.
    info.setIgnoreCurrencySign(!configured_ && !limitsCached_);
    app_.getCore()->publish(std::move(info));
}

// The player's settings

const SliderGameAppConfig& TableModel::config() const {
    return app_.getSliderGameConfig();
}

const std::string& TableModel::getUserName() const {
    return config().getNameIdentifier();
}

std::string TableModel::getCurrencyCode() const {
    // The code is also part of the cache's key, which keeps play chips apart from real currencies.
    return config().isRealMoney() ? config().getCurrencyCode() : "FUN";
}

common::LanguageTypeApp TableModel::playersLanguage() const {
    const std::string culture = config().getCulture();
    // "en_GB" gives "en". Without an underscore, find() returns npos and substr() keeps the whole
    // text.
    return common::Language::getLanguageTypeByName(culture.substr(0, culture.find('_')));
}

bool TableModel::loadLanguage() {
    const std::string folder = "RudoruDivor/" + app_.getCore()->getDescriptor().name + "/Localization/";
    // language_ changes only after the texts have loaded, so after a failure it still names the
    // language last loaded.
    if (!texts_.loadLanguage(folder, playersLanguage())) return false;
    language_ = playersLanguage();
    return true;
}

void TableModel::refreshLanguage() {
    // loadLanguage() overwrites language_, so the old value is kept to tell whether the view must
    // change.
    const common::LanguageTypeApp shown = language_;
    if (loadLanguage() && language_ != shown) changeLanguage();
}

// The limits cache

void TableModel::loadGameFromCache() {
    if (!loadUserData()) return;
    limitsOnShow_ = true;
    showCachedTable();
    publishInfoData();
}

bool TableModel::loadUserData() {
    const std::optional<LimitsState> cached = cache().load();
    // When nothing is cached, limits_ keeps what it had, and the caller learns of it from the
    // result.
    if (cached) limits_ = *cached;
    limitsCached_ = cached.has_value();
    return limitsCached_;
}

void TableModel::updateBetIndex(int index) {
    limits_.setDefaultBetIndex(index);
    // Saving at once lets the chosen chip outlast a new join, as beginJoin() prefers the cached
    // record while the limits are unchanged.
    saveUserData();
}

LimitsCache TableModel::cache() const {
    // Made anew for each use, because the currency code follows the game mode, which can change
    // while the model lives.
    return {getCurrencyCode(), config().getGameTypeId()};
}

}  // namespace slidergame_app
