/*
 * Runs the table session between the game server and the presenter. A spin request is checked
 * against round state and limits, then sent or put off until the join; the answer fixes the
 * result, which the presenter plays out. Only when the presenter reports the spin as handled is
 * the finish requested, and its answer ends the round. The state, bets and history kept here are
 * what the presenter reads back whenever it redraws the table, so they are updated before it is
 * called.
 */
#include "roulette_app/model/Model.h"

#include "roulette_app/LangManager.h"
#include "roulette_app/RouletteAudioEngine.h"
#include "roulette_app/WheelOrder.h"
#include "roulette_app/protocol/Messages.h"
#include "slidergame_app/table/TableGameApp.h"

namespace roulette_app {
namespace {

/// True once in the life of the process, whichever roulette asks.
bool takeFirstJoin() {
    static bool isFirst = true;
    return std::exchange(isFirst, false);
}

}  // namespace

Model::Model(slidergame_app::TableGameApp& app, IDataSourceProvider& network)
    : TableModel(app, network, *LangManager::GetInstance(), audio()), network_(network) {
    network_.registerClient(this);
    loadLanguage();
}

void Model::resume() {
    TableModel::resume();
    presenter_->update();
}

void Model::pause() {
    // Dropping the queued steps loses nothing lasting: the round's state stays here, and resume
    // has the presenter show it afresh.
    presenter_->reset();
    TableModel::pause();
}

void Model::resetGame() {
    gameState_ = {};
    currentBets_.clear();
    history_.clear();
    presenter_->clearGame();
}

void Model::changeLanguage() {
    presenter_->onLanguageChanged();
    publishInfoData();
}

void Model::onHideGameAction() {
    presenter_->onHideGameAction();
    TableModel::onHideGameAction();
}

// The way to the table

void Model::showCachedTable() {
    takeOverLimits();
    loadHistory();
    // Cached shows the betting table, but onGameStateHandled ignores it, so no balance is reported
    // before the real join.
    gameState_.setState(RoundState::Cached);
    presenter_->onJoin(false);
}

void Model::onConfiguration(const ConfigurationResponse& answer) {
    gameLogic_ = answer.getGameLogic();
    setBetsConfig();
    onConfigured();
}

void Model::setBetsConfig() {
    presenter_->setBetsConfigBets(betLayout().getBets());
    presenter_->setSpecificBetsConfigBets(betLayout().getColours());
    presenter_->updateHistory();
}

void Model::onJoin(const JoinResponse& answer) {
    const bool mustShowTable = beginJoin(answer, answer.getLimitsState());
    // Asked on every join, including one that restores a spin, so the session info is enabled at
    // most once per process.
    const bool isFirstJoin = takeFirstJoin();
    // Must come before restoreSpin, which reads the spin result from this state.
    gameState_ = answer.getDisconnectionData();
    takeOverLimits();
    loadHistory();
    presenter_->setSectorsCount(betLayout().countSectors());

    if (answer.hasDisconnectionData()) {
        restoreSpin();
    } else {
        enterState(RoundState::Betting);
        // Both ways end in onGameStateHandled: the presenter's onJoin gets there through its
        // update, and without a redraw it is called directly.
        mustShowTable ? presenter_->onJoin(false) : onGameStateHandled(RoundState::Betting);
        if (isFirstJoin) presenter_->enableGameSessionInfo(true);
    }
    endJoin();
}

void Model::showRestoredStakes(const JoinResponse& answer) {
    currentBets_ = answer.getDisconnectionData().getSpinResult().getStakes();
    publishInfoData();
}

void Model::takeOverLimits() {
    const LimitsState& limits = getLimitsState();
    // With fewer chip values than the table has chips, the limits are reset instead of being
    // filled in part.
    if (limits.getBetsArray().size() >= slidergame_app::kChipCount) {
        gameLimits_.update(limits, limits.getMinBet());
    } else {
        // Nothing can be staked then; the chips of an earlier join may be of another currency.
        gameLimits_ = {};
    }
}

void Model::loadHistory() {
    history_.load(getUserName(), app().getCore()->getDescriptor().name);
}

void Model::restoreSpin() {
    const SpinResult& result = getSpinResult();
    if (getHistory().empty() || getHistory().back() != result.getSector()) {
        // The spin's own answer never arrived.
        history_.record(result.getSector());
    }
    // merge adds only names that are not there yet, so stakes already taken over by
    // showRestoredStakes are not counted twice.
    currentBets_.merge(result.getStakes());
    enterState(RoundState::SpinStarted);
    // Showing the state SpinStarted also makes the presenter report it as handled, which requests
    // the finish that the interrupted round still lacks.
    presenter_->onJoin(true);
}

bool Model::isOnWheel(int sector) const {
    const WheelOrder wheel(betLayout().countSectors());
    // Without a known wheel, 0 to 37 are accepted, the ids that have a name.
    return wheel.empty() ? !getBetName(EBetId{sector}).empty() : wheel.contains(sector);
}

// Betting

int Model::getHiglightItems(const std::string& betName, std::vector<std::string>& cells) const {
    // Guards the at() below, which would throw for an unknown name.
    if (!betLayout().isExist(betName)) return 0;
    bool isSingleNumber = false;
    for (const int number : betLayout().getBets().at(betName).getBet()) {
        const std::string cell = getBetName(EBetId{number});
        // A bet on 7 finds its own name "single_7" among the number cells, and this keeps it from
        // being added a second time below. A bet on several numbers gets their cells plus its own,
        // unless it lies on a line.
        isSingleNumber |= cell == betName;
        if (higlightSupported(cell)) cells.push_back(cell);
    }
    if (!isSingleNumber && higlightSupported(betName)) cells.push_back(betName);
    return static_cast<int>(cells.size());
}

void Model::onUpdateTotalBet(const Bets& bets) {
    currentBets_ = bets;
    presenter_->setTotalBet(getTotalBet());
    publishInfoData();
}

void Model::onNewGameAction() {
    // The bets go with the old round, so a rebet has to be asked for before this; afterwards there
    // is nothing left to repeat.
    gameState_.setState(RoundState::Betting);
    currentBets_.clear();
}

// A round

bool Model::onSpinAction(const Bets& bets) {
    // A stake may not leave while the last round's finish may still be sent again: it would settle the new
    // round, and the stake's own repeat would then be taken once more.
    if (getGameStateState() == RoundState::SpinStarted || network_.isFinishing()) return false;
    if (!checkLimits(calcTotalBet(bets))) return false;
    if (!isSeated()) {
        // The bets are copied into the callback, which goes through all the checks again once the
        // player is seated. Meanwhile the caller gets true and the bets count as current.
        deferUntilJoined([this, bets] { onSpinAction(bets); });
    } else if (network_.requestStartSpin(bets)) {
        presenter_->enableGameSessionInfo(false);
    } else {
        return false;
    }
    // Not before now, or a doubling that came to nothing would be staked by the next rebet.
    currentBets_ = bets;
    return true;
}

bool Model::checkLimits(Money total) {
    // With a minimum of 100 and a maximum of 5000, a total of 50 or 6000 is refused, while 0
    // passes as a watch spin.
    const bool isTooLow = total != 0 && total < gameLimits_.getMinStake();
    const bool isTooHigh = total > gameLimits_.getMaxStake();
    if (isTooLow) {
        presenter_->onMinLimitRestriction();
    } else if (isTooHigh) {
        presenter_->onMaxLimitRestriction();
    }
    return !isTooLow && !isTooHigh;
}

bool Model::onDoubleRebetSpinAction() {
    // Doubles a copy, so a refusal leaves the original stakes for the next try.
    Bets doubled = currentBets_;
    for (auto& [name, amount] : doubled) amount *= 2;
    return checkLimits(calcTotalBet(doubled)) && rebet(doubled);
}

bool Model::rebet(Bets bets) {
    if (!onSpinAction(bets)) return false;
    // The chips are dealt only once the spin is accepted or deferred, so a refused rebet leaves
    // the table as it was.
    presenter_->setBets(bets);
    return true;
}

void Model::onStartSpin(const StartRoundResponse& answer) {
    gameState_ = answer.getGameState();
    recordAnswer(answer);
    enterState(RoundState::SpinStarted);
    publishInfoData();
    // Stored as soon as the server has decided, before the wheel turns, so the number is kept even
    // if the game closes during the animation.
    history_.record(getSpinResult().getSector());
    presenter_->onStartSpin(getSpinResult());
    reportBalance();
}

// The presenter calls this when a state has been shown, live or after a redraw. Except for None
// and Cached, each state ends with a balance report.
void Model::onGameStateHandled(RoundState state) {
    switch (state) {
        case RoundState::None:
        case RoundState::Cached: return;
        case RoundState::Betting: break;
        case RoundState::SpinStarted:
            // Asked for here and not in onStartSpin, so the round stays open on the server until
            // the player has seen the result.
            network_.requestFinishSpin();
            host().reportStartRound();
            break;
        case RoundState::RoundFinished: reportEndRound(); break;
    }
    reportBalance();
}

void Model::onFinishSpin(const FinishRoundResponse& answer) {
    recordAnswer(answer);
    enterState(RoundState::RoundFinished);
    publishInfoData();
    presenter_->onFinishSpin();
}

void Model::enterState(RoundState state) {
    using slider_lobby::EGameAppState;
    gameState_.setState(state);
    // Only a running spin counts as a round in progress; betting and a finished round are both
    // idle.
    updateGameAppState(state == RoundState::SpinStarted ? EGameAppState::RoundInProgress
                                                        : EGameAppState::Idle);
}

}  // namespace roulette_app
