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

kivra::Action moveAndScale(kivra::Vec2 position, float scale) {
    return act::spawn({act::moveTo(kMoveSeconds, position), act::scaleTo(kMoveSeconds, scale)});
}

}  // namespace

void TableContainer::placeInMiddle() {
    place(kMiddle, fittedScale());
}

void TableContainer::moveHome(std::function<void()> arrived, const AnimationCallbacks& callbacks) {
    animate(node_, {moveAndScale(home_, 1), act::call(std::move(arrived))}, callbacks);
}

void TableContainer::moveToMiddle(const AnimationCallbacks& callbacks) {
    animate(node_, {moveAndScale(kMiddleBelowBar, fittedScale())}, callbacks);
}

float TableContainer::fittedScale() const {
    const kivra::Size size = node_.getContentSize();
    return kFittedShare *
           std::min(FrameLayout::kDesign.width / size.width, FrameLayout::kDesign.height / size.height);
}

void TableContainer::place(kivra::Vec2 position, float scale) {
    node_.setPosition(position);
    node_.setScale(scale);
}

}  // namespace roulette_app
