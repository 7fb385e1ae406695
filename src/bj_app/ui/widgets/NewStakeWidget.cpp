/*
 * Shows a single button that asks for a new stake; a tap hides it, informs the view and reports
 * the event.
 */
#include "bj_app/ui/widgets/NewStakeWidget.h"

#include "bj_app/ui/ViewControllerImpl.h"
#include "sportService/client/Tracker.h"

namespace bj_app {
namespace {

constexpr char kButton[] = "NewStakeButton";

}  // namespace

bool NewStakeWidget::init() {
    if (!loadScene("NewStakeWidget")) return false;
    scene().setAnchorPoint(kivra::kAnchorMiddle);
    setPanel(scene().findDescendant(kButton));
    return addButton(kButton, {"SL_BJ_NEW_STAKE", 30}, [this] { onTap(); });
}

void NewStakeWidget::onTap() {
    // Comes before the view is told, so that it cannot undo a `show` the view might make in
    // response.
    hide();
    view().OnNewStake();
    sport_service::Tracker::GetInstance()->sendEvent("NewGameTap");
}

}  // namespace bj_app
