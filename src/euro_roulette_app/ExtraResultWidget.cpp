/*
 * Fills in the result panel for a sector and turns its small wheel and ball to it. Both spinWheel
 * and showBallWinning first run showSectorInfo, which sets the labels and stores winningNumber_,
 * and then turnTo. showWinningBets reads that number, so it has to follow one of them. The sector
 * count and colours must be set before: without colours the labels stay as they were, and without
 * a wheel order nothing turns.
 */
#include "euro_roulette_app/ExtraResultWidget.h"

#include "roulette_app/widgets/WheelAnimation.h"

namespace euro_roulette_app {
namespace {

using roulette_app::EBetId;
using roulette_app::localized;

constexpr kivra::Color kGrey{132, 132, 132};
constexpr float kPickFontSize = 24;
constexpr float kRunOutDegrees = 120;

constexpr int kHalf = 18;
constexpr int kDozen = 12;
constexpr const char* kDozenKeys[] = {"SL_RLT_1ST_12", "SL_RLT_2ND_12", "SL_RLT_3RD_12"};

// Expects 1 or more, as zero would be counted into the first dozen. 12 gives 11 / 12 = 0, 13 gives
// 1, and 37 gives 3, which is past the last key and yields an empty text.
std::string dozenOf(int number) {
    const int dozen = (number - 1) / kDozen;
    return dozen < std::ssize(kDozenKeys) ? localized(kDozenKeys[dozen]) : "";
}

}  // namespace

void ExtraResultWidget::findNodes(common::NodeBinder& nodes) {
    picks_.bind(nodes);
    nodes.bind(pickLabel_, "label_your_pick");
    nodes.bind(leftBigCell_, "left_big_cell");
    nodes.bind(rightBigCell_, "right_big_cell");
    nodes.bind(colourPatch_, "panel_cell_color");
    nodes.bind(parity_, "label_even_odd");
    nodes.bind(dozen_, "label_dozen");
    nodes.bind(half_, "label_half");
    nodes.bind(miniWheel_, "bg_mini_roulette_wheel");
    nodes.bind(ballContainer_, "ball_container");
}

void ExtraResultWidget::setUp() {
    roulette_app::styleText(*pickLabel_, kGrey, kPickFontSize);
    languageChanged();
    showBigCells(false);
    picks_.reset();
    hide();
}

void ExtraResultWidget::spinWheel(int sector) {
    showSectorInfo(sector);
    // For a pocket at 90 degrees the wheel starts at -210 and the ball at -120, and the turn of
    // 120 brings them to -90 and 0. Both run the same action, so the ball stays in its pocket.
    if (!turnTo(sector, kRunOutDegrees)) return;
    const kivra::Action runOut =
        kivra::actions::rotateBy(roulette_app::WheelAnimation::kRunOutSeconds, kRunOutDegrees)
            .eased(kivra::ease::cubicOut);
    miniWheel_->runAction(runOut);
    ballContainer_->runAction(runOut);
}

void ExtraResultWidget::showBallWinning(int sector) {
    showSectorInfo(sector);
    turnTo(sector, 0);
}

bool ExtraResultWidget::turnTo(int sector, float degreesShort) {
    const roulette_app::WheelOrder order(sectorsCount_);
    if (order.empty()) return false;
    miniWheel_->setRotation(-order.angleOf(order.getposition(sector)) - degreesShort);
    ballContainer_->setRotation(-degreesShort);
    return true;
}

void ExtraResultWidget::showSectorInfo(int sector) {
    if (sector < 0 || colours_.red.empty()) return;
    winningNumber_ = sector;
    showBigCells(!roulette_app::isZero(sector));
    // A zero has no parity, half or dozen here, so the labels are left alone.
    if (roulette_app::isZero(sector)) return;

    const bool isRed = colours_.getSectorType(sector) == roulette_app::NumberColours::Type::Red;
    colourPatch_->setBackgroundColor(isRed ? kRedCell : kBlackCell);
    parity_->setString(localized(sector % 2 == 1 ? "SL_RLT_ODD" : "SL_RLT_EVEN"));
    half_->setString(sector > kHalf ? "19-36" : "1-18");
    dozen_->setString(dozenOf(sector));
}

void ExtraResultWidget::showBigCells(bool shown) {
    leftBigCell_->setVisible(shown);
    rightBigCell_->setVisible(shown);
}

void ExtraResultWidget::showWinningBets(const Bets& winning) {
    for (const auto& [name, amount] : winning) {
        if (amount > 0) picks_.highlight(name);
    }
    // A bet on several numbers has no cell of its own in the centre list, so the cell of the
    // number that came up is framed separately.
    picks_.highlight(getBetName(EBetId{winningNumber_}));
}

void ExtraResultWidget::reset() {
    PopUpWidget::reset();
    picks_.reset();
}

void ExtraResultWidget::languageChanged() {
    if (pickLabel_) roulette_app::localize(*pickLabel_, "SL_RLT_YOUR_PICK");
}

}  // namespace euro_roulette_app
