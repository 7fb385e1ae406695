#include "common/ui/TextFieldWithCursor.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"

namespace common::ui {
namespace {

using namespace kivra::actions;

constexpr float kFadeSeconds = 0.4f;
/// Shows nothing, and keeps the field one line tall.
constexpr const char* kBlankPlaceholder = " ";

}  // namespace

TextFieldWithCursor* TextFieldWithCursor::create() {
    return kivra::create<TextFieldWithCursor>();
}

TextFieldWithCursor* TextFieldWithCursor::create(std::string placeholder, const std::string& fontName,
                                                 int fontSize) {
    auto* field = create();
    if (!field) return nullptr;
    field->setPlaceholder(std::move(placeholder));
    field->setFontName(fontName);
    field->setFontSize(static_cast<float>(fontSize));
    return field;
}

TextFieldWithCursor* TextFieldWithCursor::create(const TextField& source, kivra::Color cursorColor,
                                                 int cursorWidth) {
    auto* field = kivra::create<TextFieldWithCursor>(cursorColor, cursorWidth);
    if (field) field->copyPropertiesFrom(source);
    return field;
}

TextFieldWithCursor::TextFieldWithCursor(kivra::Color cursorColor, int cursorWidth)
    : cursorColor_(cursorColor),
      cursorWidth_(cursorWidth),
      blink_(repeatForever(sequence({fadeOut(kFadeSeconds), fadeIn(kFadeSeconds)}))) {}

bool TextFieldWithCursor::customInit(kivra::Color color, int width) {
    if (!TextField::init()) return false;
    cursor_ = createCursor(width, std::max(static_cast<int>(getContentSize().height), 1), color);
    if (!cursor_) return false;
    addChild(cursor_);
    hideCursor();
    return true;
}

kivra::Sprite* TextFieldWithCursor::createCursor(int width, int height, kivra::Color color) {
    if (width <= 0) return nullptr;
    const auto texture = kivra::Texture::fromImage(kivra::Image::filled(width, height, color));
    if (!texture) return nullptr;
    auto* cursor = kivra::create<kivra::Sprite>(kivra::SpriteFrame::of(texture));
    cursor->setAnchorPoint(kivra::kAnchorBottomLeft);
    return cursor;
}

void TextFieldWithCursor::copyPropertiesFrom(const TextField& source) {
    copyProperties(source);
    copySpecialProperties(source);
    setContentSize(source.getContentSize());
    setTouchAreaEnabled(true);
    setTouchSize(source.getContentSize());
    setFocused(source.isFocused());
}

void TextFieldWithCursor::replace(TextField& source) {
    Node* parent = source.getParent();
    if (!parent) return;
    source.removeFromParent();
    parent->addChild(this, source.getLocalZOrder());
}

void TextFieldWithCursor::setContentSize(kivra::Size size) {
    size.width += fitCursorTo(size.height);
    TextField::setContentSize(size);
}

void TextFieldWithCursor::onSizeChanged() {
    TextField::onSizeChanged();
    fitCursorTo(getContentSize().height);
}

/// Returns how wide the cursor then is.
float TextFieldWithCursor::fitCursorTo(float height) {
    if (!cursor_) return 0;
    cursor_->setScale(height / cursor_->getContentSize().height);
    return cursor_->getBoundingBox().size.width;
}

void TextFieldWithCursor::setString(std::string text) {
    TextField::setString(std::move(text));
    if (cursor_) updateCursorPosition();
}

void TextFieldWithCursor::setCursorToStart() {
    cursor_->setPositionX(0);
}

void TextFieldWithCursor::setCursorToEnd() {
    cursor_->setPositionX(getTextBox().maxX());
}

void TextFieldWithCursor::showCursor() {
    if (cursor_->isVisible()) return;
    cursor_->setVisible(true);
    resume();
}

void TextFieldWithCursor::hideCursor() {
    cursor_->setVisible(false);
    cursor_->stopAllActions();
}

void TextFieldWithCursor::resume() {
    if (!cursor_->isVisible()) return;
    cursor_->stopAllActions();
    cursor_->setOpacity(kivra::kOpaque);
    cursor_->runAction(blink_);
}

void TextFieldWithCursor::onEnter() {
    TextField::onEnter();
    resume();
}

void TextFieldWithCursor::update(float seconds) {
    const Happenings happened = getHappenings();
    TextField::update(seconds);

    // The field's own state decides, for the keyboard may have come and gone within one frame.
    if (focused_ != isFocused()) {
        focused_ = isFocused();
        focused_ ? setFocus() : lostFocus();
    }
    if (focused_ && (happened.inserted || happened.deleted)) {
        updateCursorPosition();
        updatePlaceholder();
    }
}

void TextFieldWithCursor::setFocus() {
    showCursor();
    updateCursorPosition();
    updatePlaceholder();
}

void TextFieldWithCursor::lostFocus() {
    hideCursor();
    updatePlaceholder();
}

void TextFieldWithCursor::updatePlaceholder() {
    const bool blanked = getPlaceholder() == kBlankPlaceholder;
    if (focused_ && isEmpty() && !blanked) {
        savedPlaceholder_ = getPlaceholder();
        setPlaceholder(kBlankPlaceholder);
    } else if (!focused_ && blanked && !savedPlaceholder_.empty()) {
        setPlaceholder(std::exchange(savedPlaceholder_, {}));
    }
}

}  // namespace common::ui
