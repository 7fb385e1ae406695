// What the presenter asks the main view to show, handed to the widget that shows it.

#include "roulette_app/table/TableWidget.h"
#include "roulette_app/view/MainView.h"
#include "roulette_app/widgets/HistoryWidget.h"
#include "roulette_app/widgets/ResultWidget.h"
#include "roulette_app/widgets/RouletteWheelWidget.h"
#include "roulette_app/widgets/StakesWidget.h"

namespace roulette_app {

void MainView::enableUI(bool enabled) {
    for (kivra::Node* child : getChildren()) {
        // Only direct children are asked, and those that are not a BaseView, such as the scene's
        // layer, are passed over.
        if (auto* widget = dynamic_cast<slidergame_app::BaseView*>(child)) widget->enableUI(enabled);
    }
}

void MainView::showHint(sport_service::HintPositionType position) {
    // Other positions are ignored here.
    if (position == sport_service::HintPositionType::Default) table_->deactivate();
}

void MainView::onHideGameAction() {
    table_->deactivate();
}

void MainView::spinWheel(int sector) {
    wheel_->startSpin(sector);
}

void MainView::showBallWinning(int sector) {
    wheel_->showBallWinning(sector);
}

void MainView::setSectorsCount(int count) {
    wheel_->setSectorsCount(count);
}

void MainView::showResults(Money win, bool animated) {
    // Set before the result is shown, so that it never appears with the amount of an earlier
    // round.
    result_->setResultAmount(win);
    animated ? result_->showWithAnimation(queueWaits_) : result_->show();
    animated ? wheel_->showButtonWithAnimation(queueWaits_) : wheel_->showButton();
}

void MainView::finishSpin() {
    // If the result is not on show, there is nothing to go on from, and the locks stay as they
    // are.
    if (result_->isVisible()) enableNextRound(true);
}

// Opens or locks all three together, so that no second round can be started from one while another
// is at work. A caller that needs the table for bets enables it again afterwards.
void MainView::enableNextRound(bool enabled) {
    result_->enableView(enabled);
    wheel_->enableView(enabled);
    table_->enableView(enabled);
}

void MainView::setBets(const Bets& bets, bool animated) {
    // The two ways differ for empty bets: updateBets then returns and leaves the table alone,
    // while the still way hands them on like any others.
    animated ? table_->updateBets(bets, queueWaits_) : table_->updateTableBetsWidget(bets);
}

void MainView::showWinningBets(const Bets& winning, const Bets& staked) {
    table_->showWinningBetsWithAnimation(winning, staked, queueWaits_);
}

void MainView::retainChips() {
    // Takes what showWinningBets had the table remember. With nothing remembered, no animation
    // starts and the presenter's queue is not held up.
    table_->retainChipsWithAnimation(queueWaits_);
}

void MainView::highlightWinningSector(int sector) {
    table_->highlightWinningSector(sector);
}

void MainView::highlightWinningBets(const Bets& winning) {
    table_->highlightWinningBets(winning);
}

void MainView::setHighlightItems(const std::vector<std::string>& cells) {
    table_->highlightItems(cells);
}

void MainView::setStakesValues(const std::vector<int>& values) {
    // Tray and table get the same list, so that the chips on offer and the chips on the table
    // agree.
    stakes_->setStakesValues(values);
    table_->setStakesValues(values);
}

void MainView::setStakeIndex(int index) {
    // The table is not told here. It gets its bet value in onStakeIndexChanged, on the tray's
    // event or when a new game is shown.
    stakes_->setStakeIndex(index);
}

void MainView::setLimits(Money min, Money max) {
    table_->setLimits(min, max);
}

void MainView::highlightMinLimit() {
    table_->highlightMinLimit();
}

void MainView::highlightMaxLimit() {
    table_->highlightMaxLimit();
}

void MainView::setSpecificBetsConfigBets(const NumberColours& colours) {
    history_->setBetsConfig(colours);
}

void MainView::showHistory(int sector) {
    history_->showHistory(sector);
}

void MainView::showHistory(const std::vector<int>& sectors) {
    history_->showHistory(sectors);
}

}  // namespace roulette_app
