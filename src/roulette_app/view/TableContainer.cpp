/*
 * Moves and scales the table's node between its home, at scale 1, and the middle of the screen,
 * where it is fitted to the design size. The place methods jump there at once, while the move
 * methods glide there and report to the callbacks.
 */
#include "roulette_app/view/TableContainer.h"

#include "slidergame_app/table/FrameLayout.h"

namespace roulette_app {
namespace {

using slidergame_app::FrameLayout;

constexpr kivra::Vec2 kMiddle = FrameLayout::kDesign.middle();
/// The middle of what the lobby bar leaves free.
constexpr kivra::Vec2 kMiddleBelowBar = kMiddle - kivra::Vec2{0, 54};
constexpr float kFittedShare = 0.94f;
constexpr float kMoveSeconds = 0.4f;

}  // namespace

void TableContainer::placeInMiddle() {
    place(kMiddle, fittedScale());
}

void TableContainer::moveHome(std::function<void()> arrived, const AnimationCallbacks& callbacks) {
    moveTableContainer(home_, 1, std::move(arrived), callbacks);
}

void TableContainer::moveToMiddle(const AnimationCallbacks& callbacks) {
    moveTableContainer(
        kMiddleBelowBar, fittedScale(), [] {}, callbacks);
}

void TableContainer::moveTableContainer(kivra::Vec2 position, float scale, std::function<void()> arrived,
                                        const AnimationCallbacks& callbacks) {
    // Position and scale change together over the same time; `arrived` is called only when both
    // are done.
    const kivra::Action move =
        act::spawn({act::moveTo(kMoveSeconds, position), act::scaleTo(kMoveSeconds, scale)});
    animate(node_, {move, act::call(std::move(arrived))}, callbacks);
}

float TableContainer::fittedScale() const {
    const kivra::Size size = node_.getContentSize();
    // The smaller ratio wins, so that the table fits both ways. With ratios of 0.8 for the width
    // and 0.6 for the height the scale is 0.94 * 0.6 = 0.564. The node must have a content size
    // above zero.
    return kFittedShare *
           std::min(FrameLayout::kDesign.width / size.width, FrameLayout::kDesign.height / size.height);
}

void TableContainer::place(kivra::Vec2 position, float scale) {
    node_.setPosition(position);
    node_.setScale(scale);
}

}  // namespace roulette_app
