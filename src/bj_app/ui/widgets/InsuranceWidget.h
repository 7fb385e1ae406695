#pragma once

#include "bj_app/ui/widgets/TableWidget.h"

namespace bj_app {

/// Asks whether to insure against the dealer's ace or, with a blackjack, whether to take even money.
class InsuranceWidget : public PopUpWidget {
public:
    explicit InsuranceWidget(ViewControllerImpl& view) : PopUpWidget(view, 0.05f) {}
    bool init() override;

    void show(bool evenMoney);
    void languageChanged() override;

private:
    void writeQuestion();

    Text* question_ = nullptr;
    bool evenMoney_ = false;
};

}  // namespace bj_app
