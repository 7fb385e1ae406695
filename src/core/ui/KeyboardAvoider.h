#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace core {

class CoreScene;

/// What the platform says about its software keyboard.
struct KeyboardNotice {
    kivra::Rect begin;
    kivra::Rect end;
    float duration = 0;
};

/// Lifts a scene's content so that the software keyboard does not cover the field that is being edited.
class KeyboardAvoider {
public:
    void keyboardWillShow(CoreScene& scene, const KeyboardNotice& notice);
    void keyboardWillHide(CoreScene& scene, const KeyboardNotice& notice);

    void checkForKeyboardOverlap(CoreScene& scene, bool animated) const;
    void resetSceneContentPos(CoreScene& scene, bool animated) const;

private:
    /// Nothing when the keyboard covers no field.
    std::optional<float> neededLift(const CoreScene& scene) const;
    void setSceneContentPos(CoreScene& scene, kivra::Vec2 position, bool animated) const;

    KeyboardNotice keyboard_;
    bool shown_ = false;
};

}  // namespace core
