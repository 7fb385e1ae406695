#pragma once

#include <optional>
#include <string>

#include "engine/scene/Sprite.h"

namespace kivra::ui {

/// The rim of a picture that keeps its thickness while the middle stretches, in points.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// The sprite frame of that name or, when there is none, the file. False, with a log line, when neither
/// exists.
SpriteFrame findPicture(const std::string& name);

/// The picture of a widget. It lies at the widget's lower-left corner and keeps the size that it is given.
class Skin : public NineSliceSprite {
public:
    Skin();

    void setPicture(SpriteFrame picture);
    /// Without a border the whole picture stretches.
    void setBorder(std::optional<Border> border);
    void copyFrom(const Skin& source);

private:
    std::optional<Border> border_;
};

}  // namespace kivra::ui
