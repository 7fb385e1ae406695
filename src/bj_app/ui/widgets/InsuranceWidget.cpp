/*
 * Asks a yes-or-no question that has two forms. `show` stores the form in `evenMoney_`, which
 * picks both the wording and what a yes does, while a no is handled alike for both.
 */
#include "bj_app/ui/widgets/InsuranceWidget.h"

#include "bj_app/ui/ViewControllerImpl.h"

namespace bj_app {
namespace {

constexpr float kFontSize = 34;

}  // namespace

bool InsuranceWidget::init() {
    if (!loadPanel("InsuranceWidget")) return false;
    question_ = bindText("text_Insur");
    // The flag is read at the tap, not when the button is made, so one button serves both forms.
    const auto accept = [this] { evenMoney_ ? view().Take_EvenMoney() : view().Take_Insurance(); };
    return question_ && addButton("btn_Yes", {"SL_BJ_INSURANCE_YES", kFontSize}, accept) &&
           addButton("btn_No", {"SL_BJ_INSURANCE_NO", kFontSize}, [this] { view().No_Insurance(); });
}

void InsuranceWidget::show(bool evenMoney) {
    evenMoney_ = evenMoney;
    writeQuestion();
    popUp();
}

void InsuranceWidget::languageChanged() {
    PopUpWidget::languageChanged();
    // The wording depends on the current form, so it is written again here.
    writeQuestion();
}

void InsuranceWidget::writeQuestion() {
    write(*question_, {evenMoney_ ? "SL_BJ_EVEN_MONEY" : "SL_BJ_INSURANCE", kFontSize});
}

}  // namespace bj_app
