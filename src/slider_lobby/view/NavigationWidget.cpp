/*
 * Drives the nodes of the bar: it binds them, remembers where the layout put them, spreads them
 * over the frame and turns taps into events. setWidgetNode() comes first, because the other
 * methods use the nodes unchecked. The sound state goes in a circle: a tap only asks for the
 * opposite state, and enableMuteButton() then shows and stores it. Labels and game buttons are
 * left to their own classes, which get their shifts from here.
 */
#include "slider_lobby/view/NavigationWidget.h"

#include "common/nodes/NodeBinder.h"
#include "engine/files/UserDefault.h"
#include "engine/ui/Button.h"
#include "slider_lobby/view/Events.h"

namespace slider_lobby {
namespace {

using kivra::ui::Button;
using sport_service::HintPositionType;

constexpr char kSheet[] = "RudoruDivor/SliderLobby/UI/SpriteSheet.plist";

/// The room that the labels and the game buttons take over from a hint arrow that is hidden.
constexpr float kLeftHintRoom = 30;
constexpr float kRightHintRoom = 38;
constexpr std::uint8_t kDisabledOpacity = 89;

// The listener keeps the bare pointer, so the name must outlive the widget, as a constant does.
void announceWhenTapped(kivra::ui::Widget& widget, const char* eventName) {
    widget.setTouchEnabled(true);
    widget.addClickEventListener([eventName] { kivra::events().dispatch(eventName); });
}

// A widget that isn't a Button is passed over.
void zoomWhenPressed(kivra::ui::Widget* widget, bool zooms) {
    if (auto* button = dynamic_cast<Button*>(widget)) button->setPressedActionEnabled(zooms);
}

}  // namespace

// Counts from the layout's x and not from the present one, so repeated calls don't add up.
void NavigationWidget::Anchored::shift(float by) const {
    node->setPositionX(designedX + by);
}

NavigationWidget::NavigationWidget()
    : LanguageListener(this), soundOn_(!kivra::user_default::getBool(kSoundMuted)) {}

bool NavigationWidget::setWidgetNode(kivra::Node* container) {
    common::NodeBinder nodes(container);
    nodes.bind(background_, "bg_navigation");
    nodes.bind(help_.node, "btn_help");
    nodes.bind(mute_.node, "btn_mute");
    nodes.bind(leftHint_.node, "left_hint");
    nodes.bind(rightHint_.node, "right_hint");
    games_.findNodes(nodes);
    labels_.findNodes(nodes);
    // Checked after all the binding, so that one pass reports every missing node, and before the
    // prepare calls, which need the nodes.
    if (!nodes.foundAll()) return false;

    prepareButtons();
    games_.prepare();
    labels_.prepare();
    return true;
}

void NavigationWidget::setCurrentItem(ESMItem item) {
    games_.setSelectedSliderMenuItem(item);
    help_.node->setVisible(showHelpAndMute_);
    mute_.node->setVisible(showHelpAndMute_);
    reset();
}

void NavigationWidget::setButtonsTouchEnabled(bool enabled) {
    games_.setTouchEnabled(enabled);
    mute_.node->setTouchEnabled(enabled);
    zoomWhenPressed(mute_.node, enabled);
    mute_.node->setColor(enabled ? kivra::kWhite : kivra::kBlack);
    mute_.node->setOpacity(enabled ? kivra::kOpaque : kDisabledOpacity);
}

// Also ends the wait that onMuteTapped() begins by making the button touchable again. The stored
// flag means muted, hence the negation here and in the constructor.
void NavigationWidget::enableMuteButton(bool soundOn) {
    soundOn_ = soundOn;
    mute_.node->setTouchEnabled(true);
    showSoundState();
    kivra::user_default::setBool(kSoundMuted, !soundOn);
}

// Default leaves the arrows as they are. The positions change only with the next
// updateWidgetSize().
void NavigationWidget::showHint(HintPositionType position) {
    if (position == HintPositionType::Default) return;
    // The arrow stands opposite the side that the host names.
    leftHint_.node->setVisible(position == HintPositionType::Right);
    rightHint_.node->setVisible(position == HintPositionType::Left);
}

// With a background of 640 and a frame of 840, the background is stretched by 1.3125 and the
// spread is 100 on each side. Help, mute and the left arrow move by -100 and the right arrow by
// 100. The labels' values get 100, or 130 while the left arrow is hidden; the game buttons get
// 100, or 138 without the right one.
void NavigationWidget::updateWidgetSize(kivra::Size frame) {
    const float designedWidth = background_->getContentSize().width;
    if (designedWidth <= 0) return;
    background_->setScaleX(frame.width / designedWidth);

    const float spread = (frame.width - designedWidth) / 2;
    // The list holds copies, but each copy points to the same node.
    for (const Anchored& onTheLeft : {help_, mute_, leftHint_}) onTheLeft.shift(-spread);
    rightHint_.shift(spread);
    labels_.shift(spread + (leftHint_.node->isVisible() ? 0 : kLeftHintRoom), spread);
    games_.shift(spread + (rightHint_.node->isVisible() ? 0 : kRightHintRoom), spread);
}

void NavigationWidget::reset() {
    labels_.clear();
    // A game may have emptied the cache.
    kivra::spriteFrames().addSheet(kSheet);
}

void NavigationWidget::prepareButtons() {
    for (Anchored* anchored : {&help_, &mute_, &leftHint_, &rightHint_}) {
        // Must be read before the first shift, while the node still stands where the layout put
        // it.
        anchored->designedX = anchored->node->getPositionX();
        zoomWhenPressed(anchored->node, true);
    }
    for (kivra::ui::Widget* hint : {leftHint_.node, rightHint_.node}) {
        announceWhenTapped(*hint, event::kHint);
        hint->setVisible(false);
    }
    announceWhenTapped(*help_.node, event::kHelp);
    // Mute has a listener of its own because its event carries a value.
    mute_.node->addClickEventListener([this] { onMuteTapped(); });
    showSoundState();
}

void NavigationWidget::showSoundState() {
    mute_.node->setHighlighted(soundOn_);
    mute_.node->setBright(soundOn_);
}

void NavigationWidget::onMuteTapped() {
    // Comes before the dispatch: if the answer arrives during it, enableMuteButton() has the last
    // word and the button doesn't stay locked. soundOn_ changes only with that answer.
    mute_.node->setTouchEnabled(false);
    kivra::events().dispatch(event::kMute, !soundOn_);
}

}  // namespace slider_lobby
