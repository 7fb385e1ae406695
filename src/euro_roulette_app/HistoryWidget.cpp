/*
 * Slides the strip between its home and a place beyond the left edge; setUp has to store home_
 * before any slide or reset.
 */
#include "euro_roulette_app/HistoryWidget.h"

namespace euro_roulette_app {

using roulette_app::animate;
using roulette_app::slideTo;

void HistoryWidget::setUp() {
    roulette_app::HistoryWidget::setUp();
    home_ = node().getPosition();
}

void HistoryWidget::showWithAnimation(const AnimationCallbacks& callbacks) {
    if (isVisible()) return;
    show();
    animate(node(), {slideTo(home_)}, callbacks);
}

void HistoryWidget::hideWithAnimation(const AnimationCallbacks& callbacks) {
    if (!isVisible()) return;
    // One width past the edge: left_.x of 20 and a width of 300 give -280.
    const kivra::Vec2 away{left_.x - node().getContentSize().width, home_.y};
    // Hiding comes last, or the slide would not be seen.
    animate(node(), {slideTo(away), kivra::actions::call([this] { hide(); })}, callbacks);
}

void HistoryWidget::reset() {
    roulette_app::HistoryWidget::reset();
    node().setPosition(home_);
}

}  // namespace euro_roulette_app
