/*
 * Moves a scene's content up while the keyboard covers the edited field and back to zero
 * otherwise. The last show notice and shown_ are kept between calls, so the overlap can be checked
 * again after a resize without a new notice. Each path ends in setSceneContentPos, which either
 * glides or jumps to the position.
 */
#include "core/ui/KeyboardAvoider.h"

#include <algorithm>

#include "core/ui/CoreScene.h"
#include "engine/app/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace core {
namespace {

/// The screen rectangle of the field that is being edited, or of the scroll view that holds it.
std::optional<kivra::Rect> editedBox() {
    using namespace kivra::ui;
    const Widget* field = Widget::getFocusedWidget();
    if (!dynamic_cast<const TextField*>(field)) return std::nullopt;
    const kivra::Node* parent = field->getParent();
    // Only the field's grandparent is tried as the scroll view; a field nested deeper is measured
    // by its own box.
    const Widget* scroller = parent ? dynamic_cast<const ScrollView*>(parent->getParent()) : nullptr;
    return (scroller ? scroller : field)->getWorldBox();
}

}  // namespace

void KeyboardAvoider::keyboardWillShow(CoreScene& scene, const KeyboardNotice& notice) {
    keyboard_ = notice;
    shown_ = true;
    checkForKeyboardOverlap(scene, true);
}

void KeyboardAvoider::keyboardWillHide(CoreScene& scene, const KeyboardNotice&) {
    shown_ = false;
    resetSceneContentPos(scene, true);
}

void KeyboardAvoider::checkForKeyboardOverlap(CoreScene& scene, bool animated) const {
    setSceneContentPos(scene, {0, neededLift(scene).value_or(0)}, animated);
}

void KeyboardAvoider::resetSceneContentPos(CoreScene& scene, bool animated) const {
    setSceneContentPos(scene, {0, 0}, animated);
}

std::optional<float> KeyboardAvoider::neededLift(const CoreScene& scene) const {
    std::optional<kivra::Rect> field = shown_ ? editedBox() : std::nullopt;
    if (!field) return std::nullopt;
    // Subtracting the present lift gives the field's resting place, so a repeated check yields the
    // same lift. With the content at 520, a field seen at 620 counts as 100; without this it would
    // seem clear of the keyboard and be dropped again.
    field->origin -= scene.getContentPos();

    const float keyboardTop = keyboard_.end.maxY();
    if (field->minY() > keyboardTop) return std::nullopt;
    const float screenTop = kivra::director().getVisibleSize().height;
    const float toMiddle = (keyboardTop + screenTop) / 2 - field->middle().y;
    // The field goes to the middle of the free area, but its top stays on the screen. With the
    // keyboard's top at 300 and the screen's at 1000, a field from 100 to 160 rises by 650 - 130 =
    // 520, while one from 0 to 800 rises by 200 instead of 250.
    return std::max(0.f, std::min(toMiddle, screenTop - field->maxY()));
}

void KeyboardAvoider::setSceneContentPos(CoreScene& scene, kivra::Vec2 position, bool animated) const {
    const bool glides = animated && keyboard_.duration > 0 && scene.getContentPos() != position;
    glides ? scene.moveContentTo(position, keyboard_.duration) : scene.setContentPos(position);
}

}  // namespace core
