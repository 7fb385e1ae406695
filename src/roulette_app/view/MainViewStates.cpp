// The four views of the table, and the ways from one to the next.

#include "roulette_app/table/TableWidget.h"
#include "roulette_app/view/MainView.h"
#include "roulette_app/widgets/DecisionWidget.h"
#include "roulette_app/widgets/HistoryWidget.h"
#include "roulette_app/widgets/ResultWidget.h"
#include "roulette_app/widgets/RouletteWheelWidget.h"
#include "roulette_app/widgets/StakesWidget.h"

namespace roulette_app {

void MainView::changeState(EViewState state, bool animated) {
    // The table is told even when the state is the same as before; the view itself changes only on
    // a new state. Asking for NewGame twice thus plays its animation once.
    table_->setViewState(state);
    if (std::exchange(state_, state) == state) return;
    switch (state) {
        case EViewState::NewGame: return animated ? showNewGameViewWithAnimation() : showNewGameView();
        // A spin has no still form, so `animated` makes no difference here.
        case EViewState::Spin: return showSpinViewWithAnimation();
        case EViewState::FinishRound:
            return animated ? showFinishRoundViewWithAnimation() : showFinishRoundView();
        case EViewState::Default: return showDefaultView();
    }
}

void MainView::hideAll() {
    for (kivra::Node* child : getChildren()) {
        // The layer that holds the scene is a child too; the cast passes over it.
        if (auto* widget = dynamic_cast<SceneWidget*>(child)) widget->hide();
    }
}

void MainView::showDefaultView() {
    // Set here as well, because initialize and clear come here without changeState.
    state_ = EViewState::Default;
    table_->setViewState(state_);
    hideAll();
    // Only these three come back after hideAll, so stakes, decision and result stay hidden until a
    // later state shows them.
    for (SceneWidget* widget : std::initializer_list<SceneWidget*>{wheel_, table_, history_}) {
        widget->reset();
        widget->show();
    }
    tableContainer_->placeAtHome();
}

void MainView::showNewGameView() {
    onStakeIndexChanged();
    showBettingControls();
    table_->enableView(true);
}

void MainView::showNewGameViewWithAnimation() {
    onStakeIndexChanged();
    // The betting controls wait until the table has arrived, while the steps below start at once.
    tableContainer_->moveHome([this] { showBettingControls(); }, queueWaits_);
    // This clears the bets but not the remembered winnings, so retainChips below still has chips
    // to send away.
    table_->clearTableBets();
    table_->disableHighlightWinning(true);
    // The result's buttons take a moment to shrink away, and could start a spin meanwhile.
    enableNextRound(false);
    // Has to follow enableNextRound(false), which locks the table too.
    table_->enableView(true);
    retainChips();
    result_->hideWithAnimation(queueWaits_);
    wheel_->hideButtonWithAnimation(queueWaits_);
}

void MainView::showBettingControls() {
    stakes_->showWithAnimation(queueWaits_);
    decision_->showWithAnimation(queueWaits_);
    updateWagerButtons();
}

void MainView::showSpinViewWithAnimation() {
    tableContainer_->moveToMiddle(queueWaits_);
    table_->enableView(false);
    stakes_->hideWithAnimation(queueWaits_);
    decision_->hideWithAnimation(queueWaits_);
    result_->hideWithAnimation(queueWaits_);
    wheel_->hideButtonWithAnimation(queueWaits_);
}

// Without a spin before it, nothing has hidden the controls or moved the table, so both are done
// here in one step.
void MainView::showFinishRoundView() {
    stakes_->hide();
    decision_->hide();
    table_->enableView(true);
    tableContainer_->placeInMiddle();
}

void MainView::showFinishRoundViewWithAnimation() {
    // After a spin everything is in its place already.
    table_->enableView(true);
}

}  // namespace roulette_app
