#pragma once

#include "bj_app/ui/widgets/TableWidget.h"

namespace bj_app {

/// The button that leads from a result back to betting.
class NewStakeWidget : public PopUpWidget {
public:
    explicit NewStakeWidget(ViewControllerImpl& view) : PopUpWidget(view, 0.05f) {}
    bool init() override;

    void show() { popUpHoldingQueue(); }

private:
    void onTap();
};

}  // namespace bj_app
