/*
 * Shows the amount won on a plate that is hidden without a win, and offers two rebet buttons that
 * raise events. The amount is kept, so that a change of language can write it anew. `PopUpWidget`
 * runs the animations and calls `show` or `hide` as their last step, which is when the buttons'
 * touch changes.
 */
#include "roulette_app/widgets/ResultWidget.h"

#include "roulette_app/MoneyTexts.h"
#include "roulette_app/widgets/WidgetEvents.h"

namespace roulette_app {
namespace {

constexpr float kButtonFontSize = 34;
constexpr float kHeadingFontSize = 24;
constexpr float kValueFontSize = 32;

}  // namespace

void ResultWidget::findNodes(NodeBinder& nodes) {
    nodes.bind(plate_, "bg_results_panel");
    nodes.bind(doubleRebet_, "btn_2x_bet");
    nodes.bind(rebet_, "btn_rebet");
    nodes.bind(heading_, "label_result_text");
    nodes.bind(value_, "label_result_value");
}

void ResultWidget::setUp() {
    raiseOnClick(*doubleRebet_, {event::kDoubleRebetButton, event::kDisableHighlightWinning});
    raiseOnClick(*rebet_, {event::kRebetButton, event::kDisableHighlightWinning});
    styleButton(*doubleRebet_, kButtonFontSize);
    styleButton(*rebet_, kButtonFontSize);
    styleText(*heading_, kAmber, kHeadingFontSize);
    styleText(*value_, kivra::kWhite, kValueFontSize);
    // After the styling, so that a font size from the language wins. It also applies the amount of
    // 0, which hides the plate.
    languageChanged();
}

void ResultWidget::setResultAmount(Money amount) {
    amount_ = amount;
    const bool hasWon = amount > 0;
    plate_->setVisible(hasWon);
    value_->setString(hasWon ? moneyToString(amount, true) : "");
    hasWon ? localize(*heading_, "SL_RLT_TOTAL_WIN") : heading_->setString("");
}

void ResultWidget::show() {
    PopUpWidget::show();
    enableView(true);
}

void ResultWidget::hide() {
    PopUpWidget::hide();
    enableView(false);
}

void ResultWidget::languageChanged() {
    // Null until the nodes are bound.
    if (!value_) return;
    localize(*doubleRebet_, "SL_RLT_DOUBLE_REBET");
    localize(*rebet_, "SL_RLT_REBET");
    setResultAmount(amount_);
}

void ResultWidget::enableView(bool enabled) {
    BaseView::enableView(enabled);
    doubleRebet_->setTouchEnabled(isViewEnabled());
    rebet_->setTouchEnabled(isViewEnabled());
}

}  // namespace roulette_app
