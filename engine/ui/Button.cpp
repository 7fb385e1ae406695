#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace kivra::ui {
namespace {

constexpr float kPressedScale = 1.06f;
constexpr float kZoomSeconds = 0.05f;
constexpr float kPaddingShare = 0.1f;
constexpr Color kPressedTint{210, 210, 210};
constexpr Color kDisabledTint{130, 130, 130};

SpriteFrame optionalPicture(const std::string& name) {
    return name.empty() ? SpriteFrame{} : findPicture(name);
}

}  // namespace

Button::Button() {
    face_->setAnchorPoint(kAnchorMiddle);
    face_->addProtectedChild(skin_);
    face_->addProtectedChild(title_);
    addProtectedChild(face_, -1);
    title_->setWrapping(true);
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    setNormalPicture(optionalPicture(normal));
    setPressedPicture(optionalPicture(pressed));
    setDisabledPicture(optionalPicture(disabled));
}

void Button::setNormalPicture(SpriteFrame picture) {
    normal_ = std::move(picture);
    showPicture();
    refit();
}

void Button::setPressedPicture(SpriteFrame picture) {
    pressed_ = std::move(picture);
    showPicture();
}

void Button::setDisabledPicture(SpriteFrame picture) {
    disabled_ = std::move(picture);
    showPicture();
}

void Button::setPressedActionEnabled(bool zooms) {
    zooms_ = zooms;
    zoom();
}

void Button::setTitleText(std::string text) {
    title_->setString(std::move(text));
    refit();
}

void Button::setTitleFontName(const std::string& file) {
    title_->setFontName(file);
    refit();
}

void Button::setTitleFontSize(float size) {
    title_->setFontSize(size);
    refit();
}

void Button::setTitleHorizontalAlignment(TextHAlignment alignment) {
    title_->setHorizontalAlignment(alignment);
    refit();
}

void Button::setTitleVerticalAlignment(TextVAlignment alignment) {
    title_->setVerticalAlignment(alignment);
    refit();
}

void Button::setTitleWrapping(bool wraps) {
    title_->setWrapping(wraps);
    refit();
}

void Button::setTitlePadding(Vec2 padding) {
    padding_ = padding;
    refit();
}

void Button::refit() {
    const bool followsTitle = !normal_ && !hasFixedSize();
    if (followsTitle) title_->setDimensions({});
    setNaturalSize(followsTitle ? title_->getContentSize() : normal_.getSize());

    const auto [width, height] = getContentSize();
    const float usual = std::min(width, height) * kPaddingShare;
    const Vec2 padding = followsTitle ? Vec2{} : padding_.value_or(Vec2{usual, usual});
    title_->fitInto({padding, {std::max(width - 2 * padding.x, 0.f), std::max(height - 2 * padding.y, 0.f)}});
}

void Button::onSizeChanged() {
    Widget::onSizeChanged();
    const Size size = getContentSize();
    face_->setContentSize(size);
    face_->setPosition(size.middle());
    skin_->setContentSize(size);
    if (hasFixedSize()) refit();
}

void Button::onStateChanged() {
    showPicture();
    zoom();
}

void Button::onExit() {
    Widget::onExit();
    zoom();
}

void Button::showPicture() {
    const bool dull = !isEnabled() || !isBright();
    const SpriteFrame& wanted = dull ? disabled_ : isHighlighted() ? pressed_ : normal_;
    skin_->setPicture(wanted ? wanted : normal_);
    face_->setColor(wanted ? kWhite : dull ? kDisabledTint : isPressed() ? kPressedTint : kWhite);
}

void Button::zoom() {
    const float scale = zooms_ && isPressed() ? kPressedScale : 1;
    face_->stopAllActions();
    if (!isRunning()) {
        face_->setScale(scale);
    } else if (face_->getScale() != scale) {
        face_->runAction(actions::scaleTo(kZoomSeconds, scale));
    }
}

void Button::copySpecialProperties(const Widget& source) {
    const auto* button = dynamic_cast<const Button*>(&source);
    if (!button) return;
    skin_->copyFrom(*button->skin_);
    title_->copyFrom(*button->title_);
    pressed_ = button->pressed_;
    disabled_ = button->disabled_;
    padding_ = button->padding_;
    zooms_ = button->zooms_;
    setNormalPicture(button->normal_);
}

}  // namespace kivra::ui
