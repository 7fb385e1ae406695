#pragma once

#include "bj_app/ui/widgets/TableWidget.h"

namespace bj_app {

/// Hit, stand, double and split.
class DecisionWidget : public PopUpWidget {
public:
    explicit DecisionWidget(ViewControllerImpl& view) : PopUpWidget(view, 0.1f) {}
    bool init() override;

    /// A widget that is in view already keeps the buttons that it has.
    void show(bool canDouble, bool canSplit, bool canHit, bool canStand);
};

}  // namespace bj_app
