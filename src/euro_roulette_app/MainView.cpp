/*
 * Adds the extra result panel and an optional session banner to the base screen. A spin lists the
 * player's picks, starts the large wheel and brings up the panel after a delay; the new game and
 * spin views hide it again. The table's zoom events set zoomed_, which holds back the base's
 * reaction in onReadyToSpin while the widgets around the table are away. banner_ stays null until
 * createGameSessionInfoWidget is called, so the methods that use it check it first.
 */
#include "euro_roulette_app/MainView.h"

#include "euro_roulette_app/ExtraResultWidget.h"
#include "euro_roulette_app/GameSessionInfoWidget.h"
#include "euro_roulette_app/HistoryWidget.h"
#include "euro_roulette_app/TableWidget.h"
#include "roulette_app/widgets/DecisionWidget.h"
#include "roulette_app/widgets/RouletteWheelWidget.h"
#include "roulette_app/widgets/StakesWidget.h"

namespace euro_roulette_app {
namespace {

constexpr int kPanelZ = 5;

}  // namespace

roulette_app::TableWidget* MainView::createTableWidget() const {
    return kivra::create<TableWidget>();
}

roulette_app::HistoryWidget* MainView::createHistoryWidget() const {
    return kivra::create<HistoryWidget>();
}

bool MainView::createWidgets() {
    extraResult_ = kivra::create<ExtraResultWidget>();
    // The panel goes onto the scene only when the base has made its own widgets.
    return Base::createWidgets() && addWidget(extraResult_, "ExtraResultNode", kPanelZ);
}

bool MainView::createGameSessionInfoWidget(std::string_view nodeName) {
    banner_ = kivra::create<GameSessionInfoWidget>();
    return addWidget(banner_, nodeName, kPanelZ);
}

void MainView::updateWidgetsView() {
    Base::updateWidgetsView();
    // The cast relies on createHistoryWidget, which makes this namespace's strip.
    static_cast<HistoryWidget*>(history_)->setLeftPosition(history_->convertToNodeSpace({layout_.left(), 0}));
}

void MainView::addEventListeners() {
    Base::addEventListeners();
    listen(kZoomInStartedEvent, [this] { onTableZoomInStarted(); });
    listen(kZoomOutFinishedEvent, [this] { onTableZoomOutFinished(); });
}

void MainView::onTableZoomInStarted() {
    zoomed_ = true;
    decision_->hideWithAnimation(queueWaits_);
    history_->hideWithAnimation(queueWaits_);
    stakes_->hideWithAnimation(queueWaits_);
    wheel_->hideWithAnimation(queueWaits_);
}

void MainView::onTableZoomOutFinished() {
    zoomed_ = false;
    showBettingControls();
    history_->showWithAnimation(queueWaits_);
    wheel_->showWithAnimation(queueWaits_);
}

void MainView::onReadyToSpin() {
    // While the table is magnified its surroundings stay clear; onTableZoomOutFinished shows the
    // betting controls later. The banner goes in either case.
    if (!zoomed_) Base::onReadyToSpin();
    enableGameSessionInfo(false);
}

void MainView::spinWheel(int sector) {
    if (sector < 0) return;
    // Once there are no more bets, the picks listed earlier stay as they are.
    if (!table_->isNoMoreBets()) extraResult_->setCurrentBets(table_->getCurrentBets());
    Base::spinWheel(sector);
    // Without a spin the round is over at once, and the panel would come up in the middle of the next.
    if (!wheel_->isSpinning()) return;

    // Runs after spinWheel has returned, hence the copy of the sector.
    const auto showPanel = [this, sector] {
        extraResult_->showWithAnimation(queueWaits_);
        extraResult_->spinWheel(sector);
    };
    using namespace kivra::actions;
    runAction(sequence({delay(roulette_app::WheelAnimation::kBallSeconds), call(showPanel)}));
}

void MainView::showBallWinning(int sector) {
    Base::showBallWinning(sector);
    // The base hears of a negative sector too, but the panel does not.
    if (sector < 0 || table_->isNoMoreBets()) return;
    extraResult_->setCurrentBets(table_->getCurrentBets());
    extraResult_->show();
    extraResult_->showBallWinning(sector);
}

void MainView::showWinningBets(const Bets& winning, const Bets& staked) {
    if (winning.empty() || staked.empty()) return;
    Base::showWinningBets(winning, staked);
    extraResult_->showWinningBets(winning);
}

void MainView::setSectorsCount(int count) {
    if (count < 0) return;
    Base::setSectorsCount(count);
    extraResult_->setSectorsCount(count);
}

void MainView::setBetsConfigBets(const roulette_app::BetLayout& layout) {
    // An empty layout is dropped and the earlier one stays in force. The layout must arrive before
    // the bets, because the panel looks up the numbers under each inside bet in it while listing
    // them.
    if (!layout.empty()) extraResult_->setBetsConfigBets(layout);
}

void MainView::setSpecificBetsConfigBets(const roulette_app::NumberColours& colours) {
    // Incomplete colours reach neither the base nor the panel, so both keep the set they had.
    if (!colours.isComplete()) return;
    Base::setSpecificBetsConfigBets(colours);
    extraResult_->setSpecificBetsConfigBets(colours);
}

void MainView::showDefaultView() {
    Base::showDefaultView();
    extraResult_->reset();
    // A magnifier that is reset sends no zoom-out event, so the flag is cleared here.
    zoomed_ = false;
}

void MainView::showNewGameViewWithAnimation() {
    Base::showNewGameViewWithAnimation();
    extraResult_->hideWithAnimation(queueWaits_);
}

void MainView::showSpinViewWithAnimation() {
    Base::showSpinViewWithAnimation();
    extraResult_->hideWithAnimation(queueWaits_);
}

void MainView::enableUI(bool enabled) {
    Base::enableUI(enabled);
    extraResult_->setButtonsTouchEnabled(enabled);
}

void MainView::enableGameSessionInfo(bool enabled) {
    if (!banner_) return;
    enabled ? banner_->showWithAnimation(queueWaits_) : banner_->hideWithAnimation(queueWaits_);
}

void MainView::setScoreboardHeight(int height) {
    // The scale turns the host's height into scene units: 120 at a scale of 1.5 lowers the banner
    // by 80.
    if (banner_) banner_->lowerBy(static_cast<float>(height) / layout_.scale());
}

}  // namespace euro_roulette_app
