/*
 * Places chips on the main stake and the two pair spots, and takes them back in reverse order. A
 * press on any spot ends in the same method, which asks the view to place the chip and records it
 * only if the view accepts. Undo pops that record to learn which chip and which bet to take back.
 * The amounts are kept in the model, and the spots' names are shown or hidden from them.
 */
#include "perfect_blackjack_app/DealWidget.h"

#include "bj_app/AppModelImpl.h"
#include "perfect_blackjack_app/ViewControllerImpl.h"

namespace perfect_blackjack_app {
namespace {

constexpr float kSpotFontSize = 18;
constexpr kivra::Color kSpotTextColor{247, 242, 228};

}  // namespace

DealWidget::DealWidget(ViewControllerImpl& view) : bj_app::DealWidget(view), table_(view) {}

bool DealWidget::init() {
    if (!bj_app::DealWidget::init()) return false;
    playersSpot_ =
        bindSpot("AddPlayersSideChipButton", [this](int value) { onAddPlayersSideChipButton(value); });
    dealersSpot_ =
        bindSpot("AddDealersSideChipButton", [this](int value) { onAddDealersSideChipButton(value); });
    if (!playersSpot_ || !dealersSpot_) return false;
    setCaption(*playersSpot_, {"SL_BJ_PLAYERS_PAIR", kSpotFontSize, kSpotTextColor});
    setCaption(*dealersSpot_, {"SL_BJ_DEALERS_PAIR", kSpotFontSize, kSpotTextColor});
    return true;
}

void DealWidget::addSideChip(int value, ChipType type) {
    const PlacedChip chip{getDealChipIndex(), type};
    // A refused chip must stay out of the history, or undo would take back a chip that was never
    // placed.
    if (!place(value, chip)) return highlightMaxStake();
    history_.push_back(chip);
    setEnableDeal(true, true);
    nameEmptySpots();
}

bool DealWidget::place(int value, PlacedChip chip) {
    switch (chip.type) {
        case ChipType::Main: return table_.Deal_AddChip(value, chip.button);
        case ChipType::PlayersPair: return table_.Deal_AddPlayersSideChip(value, chip.button);
        case ChipType::DealersPair: return table_.Deal_AddDealersSideChip(value, chip.button);
    }
    return false;
}

void DealWidget::removeChip() {
    // With an empty history the defaults are passed on: button -1 and the main stake.
    PlacedChip last;
    if (!history_.empty()) {
        last = history_.back();
        history_.pop_back();
    }
    table_.Deal_RemoveChip(last.button, last.type);
}

void DealWidget::resetDealState() {
    table_.Deal_ClearChips(0);
    history_.clear();
}

void DealWidget::onChipRemoved() {
    if (table_.model().getTotalBet() == 0) setEnableDeal(false, true);
    nameEmptySpots();
}

void DealWidget::enableView(bool enable) {
    bj_app::DealWidget::enableView(enable);
    nameEmptySpots();
}

void DealWidget::nameEmptySpots() {
    // Both pointers are null until `init` has bound the spots, so an earlier call does nothing.
    if (!playersSpot_ || !dealersSpot_) return;
    const auto colorFor = [](bj_app::Money stake) {
        // The caption stays set and only turns transparent, so it shows again when the stake
        // returns to 0.
        return stake == 0 ? kSpotTextColor : kivra::kTransparent;
    };
    playersSpot_->setTitleColor(colorFor(table_.model().getPlayersPairStake()));
    dealersSpot_->setTitleColor(colorFor(table_.model().getDealersPairStake()));
}

void DealWidget::reset() {
    bj_app::DealWidget::reset();
    history_.clear();
}

}  // namespace perfect_blackjack_app
