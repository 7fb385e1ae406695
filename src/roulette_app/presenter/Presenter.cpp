/*
 * Turns the model's events into view steps that run one after another through a queue, each
 * waiting for the animations started before it. Some steps report back to the model, so the round
 * advances at the pace of what the player sees. A live spin is played step by step, whereas a join
 * or resume draws the stored state at once. Resetting the queue abandons steps not yet run, and
 * update rebuilds the picture from the model.
 */
#include "roulette_app/presenter/Presenter.h"

#include "common/language/LanguageListener.h"

namespace roulette_app {
namespace {

constexpr bool kAnimated = true;
constexpr bool kAtOnce = false;

}  // namespace

void Presenter::setGameLimits(const GameLimits& limits) {
    view_.setStakesValues(limits.getChipsValues());
    view_.setStakeIndex(limits.getDefaultChipIndex());
    view_.setLimits(limits.getMinStake(), limits.getMaxStake());
}

void Presenter::setBets(const Bets& bets) {
    // The step may run after the caller's bets are gone, so it holds a copy.
    PushToQueue([this, bets] { view_.setBets(bets, kAnimated); });
}

void Presenter::setScoreboardHeight(int height) {
    // A negative height leaves the scoreboard as it is.
    if (height >= 0) view_.setScoreboardHeight(height);
}

void Presenter::onStartSpin(const SpinResult& result) {
    // The win is worked out now and travels with the steps, so they do not depend on the result
    // object.
    startSpin(result.getSector(), result.getWinningBets(), winOf(result));
}

void Presenter::startSpin(int sector, const Bets& winning, Money win) {
    PushToQueue([this] { view_.changeState(EViewState::Spin, kAnimated); });
    PushToQueue([this, sector] { view_.spinWheel(sector); });
    // Comes after the wheel step, so the model requests the finish only once the ball has come to
    // rest.
    PushToQueue([this] {
        model_.onGameStateHandled(RoundState::SpinStarted);
        view_.changeState(EViewState::FinishRound, kAnimated);
    });
    PushToQueue([this, sector, winning] {
        // The stakes are read when the step runs, not when it is queued.
        view_.showWinningBets(winning, model_.getCurrentBets());
        view_.showHistory(sector);
        view_.highlightWinningSector(sector);
    });
    PushToQueue([this, winning] { view_.highlightWinningBets(winning); });
    PushToQueue([this, win] { view_.showResults(win, kAnimated); });
}

void Presenter::onFinishSpin() {
    PushToQueue([this] { view_.finishSpin(); });
    // Queued behind the view's finish, so the end of the round is reported after it has been
    // shown.
    PushToQueue([this] { model_.onGameStateHandled(RoundState::RoundFinished); });
}

void Presenter::onJoin(bool /*restored*/) {
    PushToQueue([this] { update(); });
}

void Presenter::clearGame() {
    view_.clear();
    // Emptied after the view is cleared, so a step queued during the clearing is dropped as well.
    queue_.reset();
}

void Presenter::uninitialize() {
    view_.uninitialize();
    queue_.reset();
}

void Presenter::reset() {
    view_.reset();
    queue_.reset();
}

void Presenter::update() {
    // Read once for both steps, so the state reported as handled is the one that was drawn, even
    // if the model moves on in between.
    const RoundState state = model_.getGameStateState();
    PushToQueue([this, state] { showState(state); });
    PushToQueue([this, state] { model_.onGameStateHandled(state); });
}

void Presenter::showState(RoundState state) {
    view_.initialize();
    view_.update();
    switch (state) {
        case RoundState::SpinStarted:
        // A spin that was under way is drawn with its result, not spun again; the report that
        // follows in update still lets the model request the finish.
        case RoundState::RoundFinished: return showFinishedSpin();
        case RoundState::Cached:
        case RoundState::Betting: return showBettingTable();
        case RoundState::None: return view_.changeState(EViewState::Default, kAtOnce);
    }
}

void Presenter::showFinishedSpin() {
    const SpinResult result = model_.getSpinResult();
    const Bets staked = model_.getCurrentBets();
    const Bets winning = result.getWinningBets();
    updateStakes();
    // Draws in one go what startSpin and onFinishSpin spread over several steps, so a change to
    // the end of a round usually concerns both places.
    view_.changeState(EViewState::FinishRound, kAtOnce);
    view_.setBets(staked, kAtOnce);
    view_.showResults(winOf(result), kAtOnce);
    updateHistory();
    view_.highlightWinningSector(result.getSector());
    view_.highlightWinningBets(winning);
    view_.showBallWinning(result.getSector());
    view_.showWinningBets(winning, staked);
    view_.finishSpin();
}

void Presenter::showBettingTable() {
    updateStakes();
    updateHistory();
    view_.setBets(model_.getCurrentBets(), kAtOnce);
    view_.changeState(EViewState::NewGame, kAtOnce);
}

Money Presenter::winOf(const SpinResult& result) const {
    // A watch spin has no stakes and therefore shows no win.
    return model_.getCurrentBets().empty() ? 0 : result.getRoundWin();
}

void Presenter::onLanguageChanged() {
    common::announceLanguageChange();
}

void Presenter::onMinLimitRestriction() {
    PushToQueue([this] { view_.highlightMinLimit(); });
}

void Presenter::onMaxLimitRestriction() {
    // Two steps, so the highlight waits for whatever animation the first one starts.
    PushToQueue([this] { view_.onMaxLimitRestriction(); });
    PushToQueue([this] { view_.highlightMaxLimit(); });
}

void Presenter::provideNewGame() {
    if (!isUserActionsAvailable()) onNewGame();
}

void Presenter::onNewGame() {
    // The model drops the old bets immediately, while the view changes only when its turn in the
    // queue comes.
    model_.onNewGameAction();
    PushToQueue([this] { view_.changeState(EViewState::NewGame, kAnimated); });
}

void Presenter::onSelectTableItem(const std::string& betName) {
    std::vector<std::string> cells;
    // The list starts empty, so the count is that of this bet alone; for an unknown bet the
    // present highlight stays.
    if (model_.getHiglightItems(betName, cells) > 0) view_.setHighlightItems(cells);
}

}  // namespace roulette_app
