/*
 * Adds the buttons to the popup and carries a press back to whoever opened it. The layout has a
 * button for each place, all hidden at first; `setSettings` picks places by the number of buttons
 * asked for, labels them and stores each action id on its button. A press reads that id back,
 * queues the callback on the app's queue and, except for the link, closes the dialog.
 * `setSettings` relies on the message text chosen by `setProperties`, so that must run before it.
 */
#include "ui_factory_app/dialogs/CustomDialog.h"

#include "common/nodes/NodeBinder.h"
#include "contract/Assertion.h"
#include "contract/DialogNames.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_factory_app/UIFactoryApp.h"

namespace ui_factory_app {
namespace {

using kivra::ui::Button;
using kivra::ui::Text;

/// In the order of CustomDialog::Place.
constexpr const char* kButtonNames[] = {"btn_left", "btn_right",  "btn_center",
                                        "btn_top",  "btn_bottom", "btn_link"};
constexpr char kCaption[] = "Text";
constexpr float kUnderlineLift = 2;

}  // namespace

void CustomDialog::setProperties(const common::StringMap& properties) {
    BasePopupDialog::setProperties(properties);
    // Kept for `localize`, which runs again on each change of language.
    errorId_ = properties.getValue(dialog_key::kErrorId);
}

void CustomDialog::EnableDialog(bool enable) {
    for (Button* button : buttons_) enableButton(*button, enable);
}

void CustomDialog::localize() {
    Text& message = getMessageText();
    // Emptied first, so that an id appended by an earlier run cannot pile up.
    message.setString({});
    BasePopupDialog::localize();
    // The generic text says nothing of the cause, so the id follows it: "Error" with id "17" reads
    // "Error [17]".
    if (getMessageKey() == kGenericErrorKey) message.setString(message.getString() + " [" + errorId_ + "]");
    // The line is as wide as the caption, so it is drawn after the texts are set.
    underlineLink();
}

// Meant for one call per dialog: a second would not hide buttons shown by the first, and with
// three buttons it would shorten the message again.
void CustomDialog::setSettings(const OpenData& data, Callback onAction) {
    const std::vector<Place> places = placesFor(data);
    for (size_t index = 0; index < places.size(); ++index) {
        // Places and buttons run in parallel, so the caller's order decides who stands where.
        showButton(places[index], data.buttons[index], data.literalButtonTexts);
    }
    // The third button sits apart from the left and right pair, and the message gives up that
    // button's height to make room.
    if (places.size() == 3) raiseMessage(buttons_[places.back()]->getContentSize().height);
    onAction_ = std::move(onAction);
    localize();
    // This comes last because `raiseMessage` and `localize` find the message by its visibility.
    if (data.verticalButtons) hideTexts();
}

bool CustomDialog::initControls() {
    if (!BasePopupDialog::initControls()) return false;
    common::NodeBinder nodes(getPanel());
    for (size_t place = 0; place < PlaceCount; ++place) {
        // A reference into the array, so that binding fills the member itself.
        Button*& button = buttons_[place];
        Text* caption = nullptr;
        if (!nodes.bind(button, kButtonNames[place]) || !common::NodeBinder(button).bind(caption, kCaption)) {
            return false;
        }
        button->setVisible(false);
        button->setPressedActionEnabled(true);
    }
    return true;
}

void CustomDialog::subscribeControls() {
    for (Place place : {Left, Right, Center, Top, Bottom, Link}) {
        // The weak pointer keeps the button from owning the dialog that owns it. It requires that
        // a `shared_ptr` already holds the dialog when `create` runs; otherwise the lock fails and
        // presses do nothing.
        buttons_[place]->addClickEventListener([this, alive = weak_from_this(), place] {
            // The press closes the dialog, which must outlive its own handler.
            if (const auto self = alive.lock()) onButton(place);
        });
    }
}

std::string CustomDialog::getGenericMessageKey() const {
    return kGenericErrorKey;
}

std::vector<CustomDialog::Place> CustomDialog::placesFor(const OpenData& data) {
    switch (data.buttons.size()) {
        case 1: return {Center};
        case 2: return data.verticalButtons ? std::vector{Top, Bottom} : std::vector{Left, Right};
        // The kind of the last button decides the third place: a link goes to Link, any other to
        // Top.
        case 3: return {Left, Right, data.buttons.back().isLink ? Link : Top};
        // For zero buttons or more than three the list is empty, so no button is shown.
        default: common::assertionFailed(); return {};
    }
}

void CustomDialog::showButton(Place place, const common::ICustomDialogController::Button& button,
                              bool literalText) {
    common::LocalizationKeyData caption{.key = button.text};
    // Literal text cannot serve as a key, so a fixed key for links or for other buttons goes with
    // it.
    if (literalText) caption = {.key = button.isLink ? "LINK_BTN" : "REGULATION_BTN", .text = button.text};
    common::LocalizationHelper::setLocalization(getButtonText(*buttons_[place]), caption);
    // `onButton` reads this back as an int, so the stored type must stay the same.
    buttons_[place]->setUserData(button.actionId);
    buttons_[place]->setVisible(true);
}

void CustomDialog::underlineLink() {
    Text& label = *getButtonText(*buttons_[Link]);
    const kivra::Rect letters = label.getTextBox();
    auto* line = kivra::create<kivra::DrawNode>();
    // The line runs along the foot of the letters: a box from (3, 4) that is 50 wide gives (3, 4)
    // to (53, 4), which the lift then raises by 2.
    line->drawLine(letters.origin, {letters.maxX(), letters.minY()}, label.getTextColor());
    line->setPositionY(kUnderlineLift);
    // Removes the line of the previous run, which was measured for the old caption.
    label.removeAllChildren();
    label.addChild(line);
}

void CustomDialog::onButton(Place place) {
    const int* actionId = buttons_[place]->getUserData<int>();
    if (!common::verify(actionId)) return;
    notifyButtonPressed(*actionId);
    if (place != Link) closeDialog();
}

void CustomDialog::notifyButtonPressed(int actionId) {
    // The callback and the id are captured by value, so the queued call does not depend on the
    // dialog, which may be gone by then.
    if (onAction_) getApp().getQueue().push_back([onAction = onAction_, actionId] { onAction(actionId); });
}

void CustomDialog::enableButton(Button& button, bool enable) {
    button.setTouchEnabled(enable);
}

Text* CustomDialog::getButtonText(const Button& button) {
    return button.findDescendant<Text>(kCaption);
}

}  // namespace ui_factory_app
