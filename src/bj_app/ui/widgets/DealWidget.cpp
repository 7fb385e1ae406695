/*
 * Lets the player choose a chip, bet it, take it back and deal, while the stake itself is kept by
 * the model and changed through the view. A tap on a spot hands `chipValue_` to `addChip`, and
 * each chip that the view accepts leaves its offset in `chipHistory_`, from which `removeChip`
 * undoes the latest first. `open_` decides whether the buttons may be used: `showWithAnimation`
 * sets it, and `hide` and `hideWitAnimation` clear it.
 */
#include "bj_app/ui/widgets/DealWidget.h"

#include "bj_app/AppModelImpl.h"
#include "bj_app/Helpers.h"
#include "bj_app/ui/Style.h"
#include "bj_app/ui/ViewControllerImpl.h"
#include "common/nodes/NodeBinder.h"
#include "engine/actions/Actions.h"
#include "sportService/client/Tracker.h"

namespace bj_app {
namespace {

using kivra::Vec2;
using sport_service::Tracker;
namespace act = kivra::actions;

constexpr float kChipFontSize = 24;
constexpr float kLimitFontSize = 20;
constexpr kivra::Color kLimitColor{255, 179, 25};
constexpr float kPulseScale = 1.5f;
constexpr float kQuickSeconds = 0.2f;
constexpr float kRiseSeconds = 0.4f;
constexpr float kFirstRiseSeconds = 0.3f;
constexpr Vec2 kLowered{0, -350};

}  // namespace

bool DealWidget::init() {
    if (!loadScene("DealWidget")) return false;
    kivra::Node* controls = nullptr;
    common::NodeBinder nodes(&scene());
    nodes.bind(controls, "Controls");
    nodes.bind(stakesImage_, "StakesImage");
    nodes.bind(chipSelected_, "ChipSelected");
    if (!nodes.foundAll() || !bindNodes()) return false;
    layOut(*controls);
    // Parks the chips relative to `initPos_`, so it has to follow `layOut`.
    hide();
    return true;
}

bool DealWidget::bindNodes() {
    for (int index = 0; index < std::ssize(chipButtons_); ++index) {
        // These buttons do not count towards the result below; `setChips` checks each one before
        // it uses it.
        chipButtons_[index] =
            bindButton("ChipButton" + std::to_string(index), [this, index] { onChipButton(index); });
    }
    dealButton_ = bindButton("DealButton", withClick([this] { onDealButton(); }));
    cancelButton_ = bindButton("CancelButton", withClick([this] {
                                   resetDealState();
                                   Tracker::GetInstance()->sendEvent("ClearChipsTap");
                               }));
    revertButton_ = bindButton("RevertButton", withClick([this] {
                                   removeChip();
                                   Tracker::GetInstance()->sendEvent("UndoChipsTap");
                               }));
    minLabel_ = bindText("MinLabel", kLimitColor);
    maxLabel_ = bindText("MaxLabel", kLimitColor);
    if (dealButton_) setCaption(*dealButton_, {"SL_BJ_DEAL", 40});
    return bindSpot("AddChipButton", [this](int value) { addChip(value); }) && dealButton_ && cancelButton_ &&
           revertButton_ && minLabel_ && maxLabel_;
}

kivra::ui::Button* DealWidget::bindSpot(std::string_view name, std::function<void(int)> place) {
    Button* spot = bindButton(name, [this, place = std::move(place)] {
        // The value is 0 while no chip is offered. Nothing is placed then, but the model is still
        // asked below.
        if (chipValue_ > 0) place(chipValue_);
        // A table that was turned away may know neither chips nor limits, and take no chip: the chip is then
        // the player's only way back to a seat.
        view().model().askAgainIfTurnedAway();
    });
    if (spot) spots_.push_back(spot);
    return spot;
}

// The widget stands on the frame's lower edge. The chips stay there, the controls go back up to the table,
// and the deal button goes half way.
void DealWidget::layOut(kivra::Node& controls) {
    const float designWidth = view().getContentSize().width;
    const float width = controls.getBoundingBox().size.width;
    // Scales down and never up: controls 1200 wide in a design of 1000 shrink to about 0.83.
    if (width > designWidth) controls.setScale(designWidth / width);

    const Vec2 toFrame{view().getXOffset(), view().getYOffset()};
    // How far the visible top lies above the design's. With a top at 1000 and a design height of
    // 900 this is 100, so the controls rise by 100 on top of the frame offset, and the deal button
    // by 50.
    const float spare = view().getTopPosition() - view().getContentSize().height;
    // Read from where the scene file put the chips, so it must happen before anything moves them.
    // Both ends of the slide are derived from it.
    initPos_ = stakesImage_->getPosition() + toFrame;
    controls.setPosition(controls.getPosition() + toFrame + Vec2{0, spare});
    dealButton_->setPositionY(dealButton_->getPositionY() + spare / 2);
    setPosition({(designWidth - scene().getContentSize().width) / 2, view().getBottomPosition()});
}

// Chips

void DealWidget::setChips(const std::vector<int>& values, int index) {
    // An empty list keeps the chips that were offered before.
    if (values.empty()) return;
    chipValues_ = values;
    // Values beyond the last button are dropped, so an index into `chipValues_` also fits
    // `chipButtons_`.
    chipValues_.resize(std::min(values.size(), chipButtons_.size()));
    std::vector<int> offered;
    for (int chip = 0; chip < std::ssize(chipButtons_); ++chip) {
        Button* button = chipButtons_[chip];
        if (!common::verify(button)) continue;
        button->setVisible(chip < std::ssize(chipValues_) && chipValues_[chip] > 0);
        if (!button->isVisible()) continue;
        styleTitle(*button, kChipFontSize, kivra::kBlack);
        button->setTitleText(ChipsMedia::getChipText(chipValues_[chip]));
        offered.push_back(chip);
    }
    chipValue_ = 0;
    chipSelected_->setVisible(!offered.empty());
    // With the values 5, 0 and 25, chips 0 and 2 are offered: index 2 is selected as asked, while
    // index 1 falls back to chip 0.
    if (!offered.empty()) select(std::ranges::count(offered, index) > 0 ? index : offered.front());
}

// Expects an index that has both a value and a button, and checks neither. It does not tell the
// model, so `setChips` can use it for its own fallback.
void DealWidget::select(int index) {
    markedChip_ = index;
    chipValue_ = chipValues_[index];
    chipSelected_->setPosition(chipButtons_[index]->getPosition());
}

void DealWidget::onChipButton(int index) {
    if (index >= std::ssize(chipValues_)) return;
    // A tap on the chip that is marked already bets it, by the same way as a tap on the spot.
    if (index == markedChip_) return addChip(chipValue_);
    select(index);
    // A tap is remembered and passed to the model; a chip that `setChips` selected is not.
    currentChipIndex_ = index;
    view().model().updateBetIndex(index);
}

int DealWidget::getDealChipIndex() const {
    const auto found = std::ranges::find(chipValues_, chipValue_);
    if (found == chipValues_.end()) return -1;
    // With five values the middle is index 2, so the first chip gives -2 and the last 2. When two
    // chips have the same value, the first one's offset is returned.
    return static_cast<int>(found - chipValues_.begin() - std::ssize(chipValues_) / 2);
}

void DealWidget::addChip(int value) {
    const int chip = getDealChipIndex();
    // A refused chip makes the maximum pulse and leaves no trace in the history, which so holds
    // one entry for each accepted chip.
    if (!view().Deal_AddChip(value, chip)) return highlightMaxStake();
    chipHistory_.push_back(chip);
    setEnableDeal(true, true);
}

void DealWidget::removeChip() {
    // The view is asked to take a chip off even when none is recorded; the middle chip's offset
    // then stands in.
    if (chipHistory_.empty()) return view().Deal_RemoveChip(0);
    const int chip = chipHistory_.back();
    chipHistory_.pop_back();
    view().Deal_RemoveChip(chip);
}

void DealWidget::resetDealState() {
    view().Deal_ClearChips(0);
    chipHistory_.clear();
}

void DealWidget::onChipRemoved() {
    // Undoing one of two chips leaves a stake above 0, and the buttons stay as they are.
    if (view().model().getDealStake() == 0) setEnableDeal(false, true);
}

void DealWidget::onDealButton() {
    view().OnDeal();
    trackBet("DealTap", view().model().getDealStake());
}

// Limits

void DealWidget::setLimits(int minStake, int maxStake) {
    write(*minLabel_, {"SL_BJ_MIN", kLimitFontSize}, moneyToString(minStake, true));
    write(*maxLabel_, {"SL_BJ_MAX", kLimitFontSize}, moneyToString(maxStake, true));
}

void DealWidget::pulse(Text* label) {
    // The sequence ends at the scale read when it is built. A second pulse started half way would
    // take the enlarged scale for the normal one and leave the label too big.
    if (label->getNumberOfRunningActions() > 0) return;
    label->runAction(act::sequence(
        {act::scaleBy(kQuickSeconds, kPulseScale), act::scaleTo(kQuickSeconds, label->getScale())}));
}

// Coming and going

void DealWidget::enableView(bool enable) {
    // A closed panel stays disabled even when asked to enable, so `open_` has to be set before the
    // call.
    TableWidget::enableView(enable && open_);
    for (Button* spot : spots_) spot->setVisible(isViewEnabled());
}

void DealWidget::setEnableDeal(bool enable, bool animated) {
    // Spares the deal button a new fade with every further chip. A call without animation goes on
    // regardless, and so brings the button into a definite state.
    if (animated && dealButton_->isEnabled() == enable) return;
    showUndoAndClear(enable);
    dealButton_->setEnabled(enable);
    // A fade-out that is still running would end by hiding a button that has just been enabled.
    dealButton_->stopAllActions();
    // A button that fades out must stay visible until its sequence hides it.
    dealButton_->setVisible(enable || animated);
    if (animated) {
        dealButton_->runAction(enable ? act::fadeIn(kQuickSeconds)
                                      : act::sequence({act::fadeOut(kQuickSeconds), act::hide()}));
    } else {
        dealButton_->setOpacity(enable ? kivra::kOpaque : 0);
    }
}

void DealWidget::show() {
    enableView(true);
    setEnableDeal(view().model().getDealStake() > 0, false);
}

void DealWidget::showWithAnimation(bool animated) {
    // A repeated call does not restart the rise. The flag is set here because `enableView` below
    // depends on it.
    if (std::exchange(open_, true)) return;
    setVisible(true);
    enableView(true);
    // Without `animated` the chips still rise, in 0.3 seconds instead of 0.4, but the limits are
    // there from the start. Otherwise they appear once the chips have arrived.
    showLimits(!animated);
    stakesImage_->stopAllActions();
    stakesImage_->setPosition(getEndPos());
    const auto rise =
        act::moveTo(animated ? kRiseSeconds : kFirstRiseSeconds, initPos_).eased(kivra::ease::cubicOut);
    stakesImage_->runAction(act::sequence({rise, act::call([this] { showLimits(true); })}));
}

void DealWidget::hideWitAnimation() {
    if (!std::exchange(open_, false)) return;
    showUndoAndClear(false);
    showLimits(false);
    enableView(false);
    stakesImage_->stopAllActions();
    // The buttons and limits are gone at once, but the node stays visible until the chips are
    // down. If the panel is shown again before that, the action is stopped and its `hide` does not
    // run.
    stakesImage_->runAction(
        act::sequence({act::moveTo(kQuickSeconds, getEndPos()), act::call([this] { hide(); })}));
}

void DealWidget::hide() {
    open_ = false;
    showLimits(false);
    enableView(false);
    setVisible(false);
    // Stops a fade in progress and leaves the opacity at 0, from where the next fade-in starts.
    setEnableDeal(false, false);
    stakesImage_->stopAllActions();
    stakesImage_->setPosition(getEndPos());
}

void DealWidget::reset() {
    hide();
    // Hiding alone keeps the history, so the chips can still be undone when the panel returns. The
    // stake is not touched here.
    chipHistory_.clear();
}

void DealWidget::showLimits(bool visible) {
    minLabel_->setVisible(visible);
    maxLabel_->setVisible(visible);
}

void DealWidget::showUndoAndClear(bool visible) {
    revertButton_->setVisible(visible);
    cancelButton_->setVisible(visible);
}

Vec2 DealWidget::getEndPos() const {
    // Follows `initPos_`, so `setInitPos` shifts both ends of the slide.
    return initPos_ + kLowered;
}

}  // namespace bj_app
