/*
 * Turns the dialog's properties into visible texts. `initControls` finds the three text nodes and
 * hides them; `setProperties` then shows either the header with the message or the centre text
 * alone. Which node is visible is itself the state: `getMessageText` uses it to tell later callers
 * where the message went.
 */
#include "ui_factory_app/dialogs/BasePopupDialog.h"

#include "common/nodes/NodeBinder.h"
#include "common/text/Utils.h"
#include "contract/DialogNames.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "ui_factory_app/FactoryLocalizator.h"

namespace ui_factory_app {
namespace {

void show(kivra::ui::Text* text, const common::LocalizationKeyData& content) {
    text->setVisible(true);
    text->setClippingEnabled(true);  // a server's message may not fit even in the smallest type
    common::LocalizationHelper::setLocalization(text, content);
}

}  // namespace

void BasePopupDialog::setProperties(const common::StringMap& properties) {
    const std::string& header = properties.getValue(dialog_key::kInfoHeader);
    const std::string& headerKey = properties.getValue(dialog_key::kInfoHeaderKey);
    messageKey_ = properties.getValue(dialog_key::kInfoMessageKey);
    // This one is a copy, since its line endings are corrected in place.
    std::string message = properties.getValue(dialog_key::kInfoMessage);
    common::Utils::correctLineEndings(message);

    // Either form of header is enough for the two-part look. With neither, the message takes the
    // centre and the other two texts stay hidden.
    if (header.empty() && headerKey.empty()) {
        show(center_, chooseMessage(std::move(message), "CENTER_VIEW"));
    } else {
        // With no key of its own, a literal header goes under the "HEADER_VIEW" key.
        show(header_, {.key = headerKey.empty() ? "HEADER_VIEW" : headerKey, .text = header});
        show(message_, chooseMessage(std::move(message), "MESSAGE_VIEW"));
    }
}

bool BasePopupDialog::initControls() {
    kivra::Node* panel = getPanel();
    if (!panel) {
        kivra::logError("layout", "{} lacks \"pnlContainer\" inside \"pnlContainer\"", getType());
        return false;
    }
    common::NodeBinder nodes(panel);
    nodes.bind(header_, "txtHeader");
    nodes.bind(message_, "txtMessage");
    nodes.bind(center_, "txtCenter");
    if (!nodes.foundAll()) return false;

    hideTexts();
    // This node is optional, unlike the three texts, so its absence does not fail the dialog.
    if (kivra::Node* config = panel->getChildByName("btConfig")) config->setVisible(false);
    return true;
}

kivra::ui::Text& BasePopupDialog::getMessageText() const {
    // Ask before `hideTexts`: once all are hidden the answer is `message_`, even if the centre
    // held the message.
    return center_->isVisible() ? *center_ : *message_;
}

void BasePopupDialog::raiseMessage(float height) {
    kivra::ui::Text& text = getMessageText();
    const kivra::Size size = text.getContentSize();
    text.setContentSize({size.width, size.height - height});
    // For a centred anchor the top edge stays put. A text 100 high at y 200 that gives up 40
    // becomes 60 high at y 220, with its top still at 250.
    text.setPositionY(text.getPositionY() + height / 2);
}

void BasePopupDialog::hideTexts() {
    for (kivra::ui::Text* text : {header_, message_, center_}) text->setVisible(false);
}

// A literal message wins over a key, and a key without a text gives way to the generic one. When
// there is no generic key either, the text names the key that was asked for.
common::LocalizationKeyData BasePopupDialog::chooseMessage(std::string message, const char* styleKey) {
    if (!message.empty()) return {.key = styleKey, .text = std::move(message)};
    if (messageKey_.empty()) return {.key = styleKey, .text = "No message text"};

    // The copy is needed because `messageKey_` may be replaced on the next line, and the fallback
    // text must still name the given key.
    const std::string givenKey = messageKey_;
    if (!FactoryLocalizator::GetInstance()->getItem(givenKey)) messageKey_ = getGenericMessageKey();
    if (messageKey_.empty()) return {.key = styleKey, .text = "No localization for key " + givenKey};
    return {.key = messageKey_};
}

}  // namespace ui_factory_app
