/*
 * Keeps a picture at the size it is given when the frame changes, and turns the border into
 * nine-slice insets, which are worked out anew for each picture because they depend on its size.
 */
#include "engine/ui/Skin.h"

#include <algorithm>

namespace kivra::ui {

SpriteFrame findPicture(const std::string& name) {
    return spriteFrames().contains(name) ? spriteFrames().get(name) : SpriteFrame::fromFile(name);
}

Skin::Skin() {
    setAnchorPoint(kAnchorBottomLeft);
    setSlicingEnabled(false);
}

void Skin::setPicture(SpriteFrame picture) {
    if (picture == getSpriteFrame()) return;
    const Size size = getContentSize();
    setSpriteFrame(std::move(picture));
    setContentSize(size);
    setBorder(border_);
}

void Skin::setBorder(std::optional<Border> border) {
    border_ = border;
    setSlicingEnabled(border.has_value());
    if (!border) return;
    const auto [width, height] = getSpriteFrame().getSize();
    const auto [left, top, right, bottom] = *border;
    // A picture of 30 by 20 with a border of 8 all round has a middle of 14 by 4 at (8, 8). The
    // middle is never less than 1, even if the border takes up everything.
    setCapInsets({{left, top}, {std::max(width - left - right, 1.f), std::max(height - top - bottom, 1.f)}});
}

void Skin::copyFrom(const Skin& source) {
    setPicture(source.getSpriteFrame());
    setBorder(source.border_);
}

}  // namespace kivra::ui
