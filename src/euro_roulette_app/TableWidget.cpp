/*
 * Passes the table's touches to the base and to the magnifier, and runs update from touch to
 * release so that the lit bet keeps up with the panning. The magnifier exists only after setUp,
 * which the other methods count on.
 */
#include "euro_roulette_app/TableWidget.h"

namespace euro_roulette_app {

void TableWidget::setUp() {
    Base::setUp();
    // Comes after the base's setup, since the magnifier takes the node's present place and scale
    // as its home.
    magnifier_.emplace(node());
}

void TableWidget::reset() {
    magnifier_->reset();
    Base::reset();
}

void TableWidget::clear() {
    Base::clear();
    magnifier_->clear();
}

void TableWidget::deactivate() {
    unscheduleUpdate();
    magnifier_->deactivateZoomIn();
    Base::deactivate();
}

bool TableWidget::onTouchBegan(const kivra::Touch& touch) {
    // A touch that the base refuses starts neither updates nor a zoom.
    if (!Base::onTouchBegan(touch)) return false;
    finger_ = touch.location;
    scheduleUpdate();
    magnifier_->onTouchBegan(touch.location);
    return true;
}

void TableWidget::onTouchMoved(const kivra::Touch& touch) {
    finger_ = touch.location;
    Base::onTouchMoved(touch);
    magnifier_->onTouchMoved(touch.location);
}

void TableWidget::onTouchEnded(const kivra::Touch& touch) {
    unscheduleUpdate();
    // The base handles the release first, while the table is still magnified; shrinking moves the
    // cells under the finger.
    Base::onTouchEnded(touch);
    magnifier_->onTouchEnded();
}

}  // namespace euro_roulette_app
