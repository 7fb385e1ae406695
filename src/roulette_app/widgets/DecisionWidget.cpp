/*
 * Slides the panel of spin, undo and clear between a shown and a hidden height, and turns clicks
 * into events. Both heights hang on `shownY_`: the hidden one is that plus an offset measured once
 * in `setUp`. The animated ways in and out meet in `slide`, whose last step enables the buttons or
 * calls `hide`.
 */
#include "roulette_app/widgets/DecisionWidget.h"

#include "roulette_app/widgets/WidgetEvents.h"

namespace roulette_app {
namespace {

constexpr float kFontSize = 34;

}  // namespace

void DecisionWidget::findNodes(NodeBinder& nodes) {
    nodes.bind(spin_, "btn_spin");
    nodes.bind(undo_, "btn_undo");
    nodes.bind(clear_, "btn_clear");
}

void DecisionWidget::setUp() {
    raiseOnClick(*spin_, {event::kSpinButton});
    raiseOnClick(*undo_, {event::kUndoButton});
    raiseOnClick(*clear_, {event::kClearButton});
    styleButton(*spin_, kFontSize);
    languageChanged();
    // Measured while `shownY_` is still 0. A node at 40 with a height of 100 gives -10, so a later
    // bottom offset of 20 puts the hidden place at 10.
    hiddenOffset_ = node().getPositionY() - node().getContentSize().height / 2;
    node().setPositionY(hiddenY());
}

void DecisionWidget::setBottomOffset(float y) {
    // Shifts by the change alone, which suits the panel whether it stands shown or hidden.
    node().setPositionY(node().getPositionY() + y - shownY_);
    shownY_ = y;
}

void DecisionWidget::enableWagerButtons(bool enabled) {
    undo_->setVisible(enabled);
    clear_->setVisible(enabled);
}

void DecisionWidget::show() {
    if (isVisible()) return;
    SceneWidget::show();
    scaleButtons(1);
    enableView(true);
    node().setPositionY(shownY_);
}

void DecisionWidget::hide() {
    SceneWidget::hide();
    enableWagerButtons(false);
    scaleButtons(1);
    enableView(false);
    node().setPositionY(hiddenY());
}

void DecisionWidget::showWithAnimation(const AnimationCallbacks& callbacks) {
    // A visible panel may be on its way out, and is then turned back.
    if (isVisible() && !isAnimating(node())) return;
    SceneWidget::show();
    scaleButtons(PopUpWidget::kSmall);
    slide(
        shownY_, 1, [this] { enableView(true); }, callbacks);
}

void DecisionWidget::hideWithAnimation(const AnimationCallbacks& callbacks) {
    if (!isVisible()) return;
    scaleButtons(1);
    slide(
        hiddenY(), PopUpWidget::kSmall, [this] { hide(); }, callbacks);
}

void DecisionWidget::slide(float y, float buttonScale, std::function<void()> finish,
                           const AnimationCallbacks& callbacks) {
    // The three share one scale, so the spin button's speaks for all. It is read before the move:
    // from 0.5 to 1, half way gives 0.75.
    const auto resize = [this, from = spin_->getScale(), buttonScale](float progress) {
        scaleButtons(std::lerp(from, buttonScale, progress));
    };
    animate(node(),
            {act::spawn({act::moveTo(PopUpWidget::kSeconds, {node().getPositionX(), y}),
                         act::tween(PopUpWidget::kSeconds, resize)}),
             act::call(std::move(finish))},
            callbacks);
}

void DecisionWidget::scaleButtons(float scale) {
    for (Button* button : buttons()) button->setScale(scale);
}

void DecisionWidget::reset() {
    SceneWidget::reset();
    node().stopAllActions();
}

void DecisionWidget::languageChanged() {
    if (spin_) localize(*spin_, "SL_RLT_SPIN");
}

void DecisionWidget::enableView(bool enabled) {
    BaseView::enableView(enabled);
    for (Button* button : buttons()) button->setTouchEnabled(isViewEnabled());
}

}  // namespace roulette_app
