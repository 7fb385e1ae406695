#pragma once

#include "bj_app/ui/widgets/TableWidget.h"

namespace bj_app {

/// A bubble that tells the player that a game session has begun.
class TooltipWidget : public TableWidget {
public:
    using TableWidget::TableWidget;
    bool init() override;

    void show();
    void hide() { setVisible(false); }
    void languageChanged() override;

private:
    Text* message_ = nullptr;
};

}  // namespace bj_app
