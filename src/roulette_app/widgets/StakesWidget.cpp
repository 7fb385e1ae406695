/*
 * Moves the chip tray between three heights: hidden, at rest with the chosen chip, and open with
 * the chips on offer. A click on a chip goes through `setStakeIndex`, which records the choice,
 * raises an event if it is new and then lets `selectStake` move the tray. Slides in and out are
 * tagged by `animate` and report to callbacks; opening and closing run untagged and report
 * nothing, so `isAnimating` tells the two kinds apart.
 */
#include "roulette_app/widgets/StakesWidget.h"

#include <fmt/format.h>

#include "contract/Assertion.h"
#include "engine/events/EventDispatcher.h"
#include "roulette_app/MoneyTexts.h"
#include "roulette_app/RouletteAudioEngine.h"
#include "roulette_app/table/ChipsMedia.h"
#include "roulette_app/widgets/WidgetEvents.h"

namespace roulette_app {
namespace {

constexpr float kFontSize = 24;
/// How far the tray sinks to hide; also how much of it stays below when it is open.
constexpr float kSink = 210;
// A slide may end a rounding error away from its target, so open is not tested for equality.
constexpr float kArrivalTolerance = 0.05f;

}  // namespace

void StakesWidget::findNodes(NodeBinder& nodes) {
    nodes.bind(marker_, "stake_selected_bg");
    nodes.bind(tray_, "stakes_bg");
    nodes.bind(selected_, "button_stake_selected");
    for (std::size_t index = 0; index < chips_.size(); ++index)
        nodes.bind(chips_[index], fmt::format("Button_{}", index));
}

void StakesWidget::setUp() {
    for (int index = 0; index < std::ssize(chips_); ++index) setUpChip(index);
    styleButton(*selected_, kFontSize);
    selected_->addClickEventListener([this] {
        audio().selectStake();
        selectStake();
    });
    restY_ = node().getPositionY();
    hiddenY_ = restY_ - kSink;
    // With rest at 100 and a tray 300 high, hidden is -110 and open is 190.
    openY_ = restY_ + tray_->getContentSize().height - kSink;
    node().setPositionY(hiddenY_);
}

void StakesWidget::setUpChip(int index) {
    Button& chip = *chips_[index];
    chip.setTag(index);
    styleButton(chip, kFontSize);
    chip.addClickEventListener([this, index] {
        audio().selectStake();
        setStakeIndex(index);
    });
}

Button* StakesWidget::chipAt(int index) const {
    return index >= 0 && index < std::ssize(chips_) ? chips_[index] : nullptr;
}

void StakesWidget::setStakesValues(const std::vector<int>& values) {
    for (int index = 0; index < std::ssize(values); ++index) {
        Button* chip = chipAt(index);
        // More values than chips end the loop here; with fewer, the remaining chips keep what they
        // had.
        if (!common::verify(chip)) return;
        chip->setTitleText(centsToDollars(values[index], true));
        chip->setUserData(values[index]);
    }
}

int StakesWidget::getCurrentBetValue() const {
    const Button* chip = chipAt(currentIndex_);
    const int* value = chip ? chip->getUserData<int>() : nullptr;
    return value ? *value : 0;
}

bool StakesWidget::setStakeIndex(int index) {
    const Button* chip = chipAt(index);
    if (!chip) return false;
    // Stored before the event is raised, so that a listener asking for the index or the bet gets
    // the new one.
    const bool changed = std::exchange(currentIndex_, index) != index;
    marker_->setPosition(chip->getPosition());
    if (changed) kivra::events().dispatch(event::kStakeIndexChanged);

    const std::string frame = ChipsMedia::kLook.images[index];
    selected_->setTitleText(chip->getTitleText());
    selected_->loadTextures(frame, frame, frame);
    selectStake();
    return changed;
}

void StakesWidget::selectStake() {
    const float y = node().getPositionY();
    // Hidden, or sliding in or out: the tray is shown collapsed and the slide goes on undisturbed.
    if (y < restY_ || isAnimating(node())) return minimizeStakesMenu(true);
    const bool isOpen = std::abs(y - openY_) <= kArrivalTolerance;
    // A tray caught between the two heights counts as not open and goes up.
    animatePositioning(isOpen ? restY_ : openY_);
    minimizeStakesMenu(isOpen);
}

void StakesWidget::resetPosition() {
    // A tray that is sliding in or out is left alone: the queue waits for that slide's end.
    if (node().getPositionY() <= restY_ || isAnimating(node())) return;
    animatePositioning(restY_);
    minimizeStakesMenu(true);
}

void StakesWidget::minimizeStakesMenu(bool collapsed) {
    for (Button* chip : chips_) chip->setVisible(!collapsed);
    marker_->setVisible(!collapsed);
    selected_->setVisible(collapsed);
}

void StakesWidget::animatePositioning(float y) {
    // This would also cut off a tagged slide without reporting its end, so the callers check
    // `isAnimating` first.
    node().stopAllActions();
    node().runAction(slideToY(y));
}

void StakesWidget::show() {
    enableView(true);
    // Must come before the base's `show`, which makes the widget visible. A tray in view already,
    // perhaps open, stays where it is.
    if (!isVisible()) node().setPositionY(restY_);
    SceneWidget::show();
}

void StakesWidget::hide() {
    enableView(false);
    SceneWidget::hide();
    node().setPositionY(hiddenY_);
    minimizeStakesMenu(true);
}

void StakesWidget::showWithAnimation(const AnimationCallbacks& callbacks) {
    if (isVisible() && !isAnimating(node())) return;
    SceneWidget::show();
    animate(node(), {slideToY(restY_), act::call([this] { show(); })}, callbacks);
}

void StakesWidget::hideWithAnimation(const AnimationCallbacks& callbacks) {
    if (isVisible()) animate(node(), {slideToY(hiddenY_), act::call([this] { hide(); })}, callbacks);
}

void StakesWidget::reset() {
    SceneWidget::reset();
    // The base stops the widget's own actions; the tray's slides run on the node.
    node().stopAllActions();
}

void StakesWidget::enableView(bool enabled) {
    BaseView::enableView(enabled);
    selected_->setTouchEnabled(isViewEnabled());
    for (Button* chip : chips_) chip->setTouchEnabled(isViewEnabled());
}

}  // namespace roulette_app
