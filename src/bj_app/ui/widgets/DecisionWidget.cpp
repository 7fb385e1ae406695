/*
 * Offers the moves on a hand and passes each tap straight to the view. The buttons are known by
 * their names in the scene: `init` binds them, and `show` finds them again to set which ones are
 * offered before the panel pops up.
 */
#include "bj_app/ui/widgets/DecisionWidget.h"

#include "bj_app/ui/ViewControllerImpl.h"

namespace bj_app {
namespace {

constexpr char kHit[] = "btn_hit";
constexpr char kStand[] = "btn_stand";
constexpr char kSplit[] = "btn_split";
constexpr char kDouble[] = "btn_double";

}  // namespace

bool DecisionWidget::init() {
    if (!loadPanel("DecisionWidget")) return false;
    scene().setPositionX(view().getXOffset());
    // The chain stops at the first button that cannot be added, and `init` fails.
    return addButton(kHit, {"SL_BJ_HIT", 40}, [this] { view().Decision_Hit(); }) &&
           addButton(kStand, {"SL_BJ_STAND", 34}, [this] { view().Decision_Stand(); }) &&
           addButton(kSplit, {"SL_BJ_SPLIT", 35}, [this] { view().Decision_Split(); }) &&
           addButton(kDouble, {"SL_BJ_DOUBLE", 28}, [this] { view().Decision_Double(); });
}

void DecisionWidget::show(bool canDouble, bool canSplit, bool canHit, bool canStand) {
    if (!isOpen()) {
        // These lookups are used unchecked, so `show` may be called only after `init` has
        // succeeded.
        scene().findDescendant(kDouble)->setVisible(canDouble);
        scene().findDescendant(kSplit)->setVisible(canSplit);
        scene().findDescendant(kHit)->setVisible(canHit);
        scene().findDescendant(kStand)->setVisible(canStand);
    }
    popUp();
}

}  // namespace bj_app
