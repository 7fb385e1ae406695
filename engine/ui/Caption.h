#pragma once

#include "engine/scene/Label.h"

namespace kivra::ui {

/// The text of a widget: a label, centred at first, that can be made to fit a box.
class Caption : public Label {
public:
    static constexpr float kFontSize = 24;

    Caption();

    /// Whether lines may break between words to fit the box. Otherwise the text only shrinks.
    void setWrapping(bool wraps) { wraps_ = wraps; }
    /// Aligns the text in the box, shrunk if need be. Call it again after any change.
    void fitInto(const Rect& box);
    /// The upright box around the letters, in the parent's space.
    Rect getTextBox() const;
    void copyFrom(const Caption& source);

private:
    Vec2 alignment() const;

    bool wraps_ = false;
};

}  // namespace kivra::ui
