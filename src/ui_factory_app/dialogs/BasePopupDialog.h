#pragma once

#include "ui_factory_app/dialogs/BaseDialog.h"

namespace kivra::ui {
class Text;
}

namespace ui_factory_app {

/// A dialog that shows what its properties say: a header above a message, or a message alone in the centre.
/// Each comes as a text or as a key.
class BasePopupDialog : public BaseDialog {
public:
    using BaseDialog::BaseDialog;

    void setProperties(const common::StringMap& properties) override;

protected:
    bool initControls() override;
    /// What stands in for a message key that has no text.
    virtual std::string getGenericMessageKey() const { return {}; }

    /// The key of the properties, or the generic one in its place.
    const std::string& getMessageKey() const { return messageKey_; }
    /// The text that shows the message.
    kivra::ui::Text& getMessageText() const;
    /// Gives up that much at the foot of the message, whose middle so moves up by half of it.
    void raiseMessage(float height);
    void hideTexts();

private:
    common::LocalizationKeyData chooseMessage(std::string message, const char* styleKey);

    kivra::ui::Text* header_ = nullptr;
    kivra::ui::Text* message_ = nullptr;
    kivra::ui::Text* center_ = nullptr;
    std::string messageKey_;
};

}  // namespace ui_factory_app
