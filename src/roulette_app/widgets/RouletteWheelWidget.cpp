/*
 * Plays a spin to a given sector, and slides the wheel and scales its new-game button in and out.
 * The spin's timers run on the widget itself, the slides on the scene's node and the scaling on
 * the button, so `animate` on one does not stop the others. The completion event comes from a
 * timer of `kSpinSeconds`, not from the wheel animation.
 */
#include "roulette_app/widgets/RouletteWheelWidget.h"

#include "roulette_app/RouletteAudioEngine.h"
#include "roulette_app/widgets/WidgetEvents.h"

namespace roulette_app {
namespace {

constexpr int kSpinTag = 2;
constexpr float kSpinSoundSeconds = 5;
constexpr float kButtonFontSize = 45;
/// The wheel leaves upwards, by this share of its height.
constexpr float kSlideShare = 0.25f;

}  // namespace

void RouletteWheelWidget::findNodes(NodeBinder& nodes) {
    wheel_.bind(nodes);
    nodes.bind(newGame_, "btn_new_game");
}

void RouletteWheelWidget::setUp() {
    // Read before anything here moves the node; slides and `resetView` return to it.
    home_ = node().getPosition();
    styleButton(*newGame_, kButtonFontSize);
    newGame_->addClickEventListener([this] { onNewGameButton(); });
    newGame_->setVisible(false);
    languageChanged();
}

void RouletteWheelWidget::onNewGameButton() {
    clickAndRaise({event::kNewGameButton, event::kDisableHighlightWinning});
}

void RouletteWheelWidget::startSpin(int sector) {
    const WheelOrder order(sectorsCount_);
    if (sector < 0 || order.empty() || isSpinning()) return;

    kivra::events().dispatch(event::kSpinStart);
    wheel_.spin(order, sector);
    // The sound starts 5 seconds before the ball's time is up: with 8 seconds for the ball it
    // would wait 3.
    runAction(act::sequence({act::delay(WheelAnimation::kBallSeconds - kSpinSoundSeconds),
                             act::call([] { audio().spinWheel(); })}));
    // The tag is what `isSpinning` looks for, so a second `startSpin` is refused until this ends.
    runAction(
        act::sequence({act::delay(WheelAnimation::kSpinSeconds), act::call([this] { onSpinComplete(); })}),
        kSpinTag);
}

void RouletteWheelWidget::onSpinComplete() {
    kivra::events().dispatch(event::kSpinComplete);
}

bool RouletteWheelWidget::isSpinning() const {
    return isActionRunning(kSpinTag);
}

void RouletteWheelWidget::showBallWinning(int sector) {
    const WheelOrder order(sectorsCount_);
    if (sector >= 0 && !order.empty()) wheel_.placeBall(order, sector);
}

void RouletteWheelWidget::hide() {
    SceneWidget::hide();
    enableView(false);
}

void RouletteWheelWidget::showWithAnimation(const AnimationCallbacks& callbacks) {
    if (isVisible()) return;
    show();
    animate(node(), {slideTo(home_)}, callbacks);
}

void RouletteWheelWidget::hideWithAnimation(const AnimationCallbacks& callbacks) {
    if (!isVisible()) return;
    // Reckoned from home and not from where the node stands, so repeated hiding does not drift. A
    // height of 400 gives 100 above home.
    const kivra::Vec2 away = home_ + node().getContentSize().at({0, kSlideShare});
    animate(node(), {act::moveTo(0.2f, away), act::call([this] { hide(); })}, callbacks);
}

void RouletteWheelWidget::showButton() {
    newGame_->setScale(1);
    newGame_->setVisible(true);
}

void RouletteWheelWidget::hideButton() {
    newGame_->setScale(1);
    newGame_->setVisible(false);
    enableView(false);
}

void RouletteWheelWidget::showButtonWithAnimation(const AnimationCallbacks& callbacks) {
    // A visible button that is still animating may be shrinking, so it is made to grow again.
    if (newGame_->isVisible() && !isAnimating(*newGame_)) return;
    showButton();
    // Undoes the full scale that `showButton` has just set, to grow from half size.
    newGame_->setScale(PopUpWidget::kSmall);
    animate(*newGame_, {act::scaleTo(PopUpWidget::kSeconds, 1), act::call([this] { enableView(true); })},
            callbacks);
}

void RouletteWheelWidget::hideButtonWithAnimation(const AnimationCallbacks& callbacks) {
    if (!newGame_->isVisible()) return;
    newGame_->setScale(1);
    animate(*newGame_,
            {act::scaleTo(PopUpWidget::kSeconds, PopUpWidget::kSmall), act::call([this] { hideButton(); })},
            callbacks);
}

void RouletteWheelWidget::reset() {
    // Stops the timers of `startSpin` too: a spin cut off here raises no completion event.
    SceneWidget::reset();
    hideButton();
    resetView();
}

void RouletteWheelWidget::resetView() {
    node().setPosition(home_);
    wheel_.reset();
}

void RouletteWheelWidget::languageChanged() {
    if (newGame_) localize(*newGame_, "SL_RLT_NEW_GAME");
}

void RouletteWheelWidget::enableView(bool enabled) {
    BaseView::enableView(enabled);
    newGame_->setTouchEnabled(isViewEnabled());
}

}  // namespace roulette_app
