/*
 * Shows one localised message in a bubble that bounces into view, writing the text anew on every
 * show.
 */
#include "bj_app/ui/widgets/TooltipWidget.h"

#include "bj_app/ui/Style.h"
#include "engine/actions/Actions.h"

namespace bj_app {

bool TooltipWidget::init() {
    if (!loadScene("TooltipWidget")) return false;
    scene().setAnchorPoint(kivra::kAnchorMiddle);
    message_ = bindText("message", kivra::kBlack);
    if (message_) message_->setFontName(kLightFont);
    return message_ != nullptr;
}

void TooltipWidget::show() {
    using namespace kivra::actions;
    languageChanged();
    setVisible(true);
    // The message's parent is scaled, so the bubble and its text move together.
    Node& panel = *message_->getParent();
    panel.stopAllActions();
    panel.setScale(0.5f);
    // Grows from half size to slightly too large, dips below full size and settles at 1, in 0.22
    // seconds altogether.
    panel.runAction(sequence({scaleTo(0.06f, 1.05f), scaleTo(0.08f, 0.95f), scaleTo(0.08f, 1)}));
}

void TooltipWidget::languageChanged() {
    write(*message_, {"GAME_SESSIONS_INFO", 26});
}

}  // namespace bj_app
