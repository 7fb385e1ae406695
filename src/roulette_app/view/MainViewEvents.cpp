// What the main view does when a widget, the lobby bar or the device has something to say.

#include "contract/LobbyMessages.h"
#include "engine/app/Director.h"
#include "roulette_app/RouletteApp.h"
#include "roulette_app/table/TableWidget.h"
#include "roulette_app/view/MainView.h"
#include "roulette_app/widgets/DecisionWidget.h"
#include "roulette_app/widgets/StakesWidget.h"
#include "roulette_app/widgets/WidgetEvents.h"
#include "sportService/client/Tracker.h"

namespace roulette_app {
namespace {

constexpr int kListenerPriority = 1;

void track(const std::string& event) {
    sport_service::Tracker::GetInstance()->sendEvent(event);
}

}  // namespace

void MainView::addEventListeners() {
    listen(event::kSpinStart, [this] { onSpinStarted(); });
    listen(event::kSpinComplete, [this] { onSpinFinished(); });
    listen(event::kSpinButton, [this] { onSpinButtonClick(); });
    listen(event::kUndoButton, [this] { onUndoButtonClick(); });
    listen(event::kClearButton, [this] { onClearButtonClick(); });
    listen(event::kStakeIndexChanged, [this] { onStakeIndexChanged(); });
    listen(event::kRebetButton, [this] { onRebetButtonClick(); });
    listen(event::kDoubleRebetButton, [this] { onDoubleRebetButtonClick(); });
    listen(event::kNewGameButton, [this] { onNewGameButtonClick(); });
    listen(event::kDisableHighlightWinning, [this] { onDisableHighlightWinning(); });
    listen(event::kUpdateTotalBet, [this] { onUpdateTotalBet(); });
    listen(event::kReadyToSpin, [this] { onReadyToSpin(); });
    // Registered without listen, because this handler needs the event itself: the name of the bet
    // travels in its user data. A selection without a name is ignored.
    listeners_.push_back(kivra::events().onCustom(
        event::kSelectTableItem, kListenerPriority, [this](kivra::CustomEvent& selection) {
            if (const auto* betName = selection.getUserData<std::string>()) onSelectTableItem(*betName);
        }));
    listeners_.push_back(kivra::events().onKey(this, [](kivra::KeyEvent& key) {
        if (key.code == kivra::KeyCode::Back) kivra::director().end();
    }));
    // Not kept in listeners_, so it outlasts a reset and ends only in uninitialize. The test keeps
    // a later initialize from subscribing a second time.
    if (!viewParams_) viewParams_ = app_.getCore()->subscribe(this, &MainView::onViewParamsChanged);
}

void MainView::listen(const char* event, std::function<void()> handler) {
    listeners_.push_back(kivra::events().onCustom(event, kListenerPriority, std::move(handler)));
}

void MainView::onSpinButtonClick() {
    trackBet("SpinTap");
    // The presenter may refuse the spin. Then the controls stay usable, while the highlight and
    // the tray are reset either way.
    if (presenter_->onSpin(table_->getCurrentBets())) {
        decision_->enableView(false);
        table_->enableView(false);
        stakes_->enableView(false);
    }
    table_->disableHighlightSelected();
    stakes_->resetPosition();
}

void MainView::onRebetButtonClick() {
    if (presenter_->onRebet()) enableNextRound(false);
    // Sent after the presenter has acted, so the total is the one it holds after the rebet. A spin
    // is reported before onSpin instead.
    trackBet("RebetTap");
}

void MainView::onDoubleRebetButtonClick() {
    if (presenter_->onDoubleRebet()) enableNextRound(false);
    trackBet("2xBetTap");
}

void MainView::onNewGameButtonClick() {
    track("NewGameTap");
    // The new game may have to wait its turn, behind the finish of a restored round.
    enableNextRound(false);
    presenter_->onNewGame();
    // enableNextRound has just locked the table along with the result and the wheel. The table is
    // opened again for bets, while the other two stay locked against a second tap.
    table_->enableView(true);
}

void MainView::onUndoButtonClick() {
    track("UndoChipsTap");
    table_->undoTableBets(queueWaits_);
    // The bet is gone from the table's data at once, though its chip is still flying, so the
    // buttons already follow what is left.
    updateWagerButtons();
    stakes_->resetPosition();
}

void MainView::onClearButtonClick() {
    track("ClearChipsTap");
    table_->clearTableBetsWithAnimation(queueWaits_);
    updateWagerButtons();
    stakes_->resetPosition();
}

void MainView::onDisableHighlightWinning() {
    table_->disableHighlightWinning(true);
}

void MainView::onUpdateTotalBet() {
    // Adding, undoing and clearing all end up here through kUpdateTotalBet. The presenter gets the
    // whole set of bets, not the change, so the event must follow the change to the table.
    presenter_->onUpdateTotalBet(table_->getCurrentBets());
}

void MainView::onReadyToSpin() {
    // Set to true outright and not through updateWagerButtons: the event is sent before the first
    // bet is added, when the table still counts as empty and the buttons would stay off.
    decision_->enableWagerButtons(true);
}

void MainView::updateWagerButtons() {
    decision_->enableWagerButtons(!table_->isNoMoreBets());
}

// Also called when a new game is shown, so that table and presenter take over the tray's present
// choice even if no event has announced it.
void MainView::onStakeIndexChanged() {
    table_->setBetValue(stakes_->getCurrentBetValue());
    presenter_->updateBetIndex(stakes_->getCurrentIndex());
}

void MainView::onSelectTableItem(const std::string& betName) {
    presenter_->onSelectTableItem(betName);
    stakes_->resetPosition();
}

void MainView::onViewParamsChanged(const slider_lobby::ViewParams& params) {
    // Stored before getChipsInitPosition is asked below, which adds it to the height. A bar
    // position of 30 raises both the scene and the chips' starting point by 30.
    lobbyOffset_ = static_cast<float>(params.getBarPosition());
    sceneRoot_->setPositionY(lobbyOffset_);
    setScoreboardHeight(params.getScoreHeight());
    table_->setChipOrigin(getChipsInitPosition());
}

void MainView::trackBet(const std::string& event) const {
    sport_service::Tracker::GetInstance()->sendEvent(event, presenter_->getTotalBet(),
                                                     app_.getSliderGameConfig().getCurrencyCode());
}

}  // namespace roulette_app
