#pragma once

#include <array>

#include "common/commands/Controllers.h"
#include "ui_factory_app/dialogs/BasePopupDialog.h"

namespace kivra::ui {
class Button;
}

namespace ui_factory_app {

/// A popup with one, two or three buttons of the caller's choosing. Every button but a link closes it.
class CustomDialog : public BasePopupDialog {
public:
    using OpenData = common::ICustomDialogController::OpenData;
    using Callback = common::ICustomDialogController::Callback;

    using BasePopupDialog::BasePopupDialog;

    void setProperties(const common::StringMap& properties) override;
    void EnableDialog(bool enable) override;
    void localize() override;

    /// Shows the buttons. The callback hears of a press on the next frame, when the dialog has closed.
    void setSettings(const OpenData& data, Callback onAction);

private:
    /// The buttons of the layout.
    enum Place { Left, Right, Center, Top, Bottom, Link, PlaceCount };

    bool initControls() override;
    void subscribeControls() override;
    std::string getGenericMessageKey() const override;

    static std::vector<Place> placesFor(const OpenData& data);
    void showButton(Place place, const common::ICustomDialogController::Button& button, bool literalText);
    void underlineLink();
    void onButton(Place place);
    void notifyButtonPressed(int actionId);
    static void enableButton(kivra::ui::Button& button, bool enable);
    static kivra::ui::Text* getButtonText(const kivra::ui::Button& button);

    std::array<kivra::ui::Button*, PlaceCount> buttons_{};
    Callback onAction_;
    std::string errorId_;
};

}  // namespace ui_factory_app
