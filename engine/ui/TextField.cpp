/*
 * Turns key events into an edited UTF-8 text and shows that text, its mask or the placeholder
 * through the base Text. Focus drives the typing: a touch gives or takes it, and keys are heard
 * only while it lasts. Edits go through setString, which cuts to the maximum length and then
 * refreshes what is drawn. The happenings collect until the next update clears them.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"

namespace kivra::ui {
namespace {

bool startsCharacter(char byte) {
    // In UTF-8 the bytes that continue a character have the form 10xxxxxx, so any other byte
    // begins one.
    return (byte & 0xC0) != 0x80;
}

std::size_t countCharacters(const std::string& text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string firstCharacters(const std::string& text, std::size_t count) {
    // The count falls at each character start, and the start that finds it at 0 ends the copy.
    // With a count of 2 that is the first byte of the third character, so no character is split; a
    // shorter text is copied whole.
    const auto isOneTooMany = [&count](char byte) { return startsCharacter(byte) && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, isOneTooMany)};
}

std::string repeated(const std::string& text, std::size_t times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

}  // namespace

TextField::TextField() {
    setTextHorizontalAlignment(TextHAlignment::Left);
    setTouchEnabled(true);
}

void TextField::setString(std::string text) {
    change(text_, style_.maxLength > 0 ? firstCharacters(text, style_.maxLength) : std::move(text));
}

void TextField::setMaxLength(std::size_t length) {
    style_.maxLength = length;
    // Runs the present text through the cut again, so a lower limit shortens it at once. What is
    // cut off is not kept.
    setString(text_);
}

void TextField::refresh() {
    // The calls name Text because the overrides in this class call refresh themselves and would
    // recurse without end.
    Text::setTextColor(text_.empty() ? style_.placeholderColor : style_.textColor);
    if (text_.empty()) return Text::setString(style_.placeholder);
    Text::setString(style_.password ? repeated(style_.mask, countCharacters(text_)) : text_);
}

bool TextField::hitTest(Vec2 worldPoint) const {
    if (!style_.usesTouchSize) return Text::hitTest(worldPoint);
    // A content of 100 by 20 with a touch size of 140 by 60 gives an area from (-20, -20) to (120,
    // 40) in the field's own space.
    const Rect area{getContentSize().middle() - style_.touchSize.middle(), style_.touchSize};
    return area.contains(convertToNodeSpace(worldPoint));
}

void TextField::onEnter() {
    Text::onEnter();
    scheduleUpdate();
}

bool TextField::onTouchBegan(const Touch& touch) {
    const bool hit = Text::onTouchBegan(touch);
    setFocused(hit && isFocusEnabled());
    return hit;
}

void TextField::onFocusChanged() {
    (isFocused() ? happenings_.attached : happenings_.detached) = true;
    keys_ = isFocused() ? events().onKey(this, [this](KeyEvent& key) { onKey(key); }) : Connection();
}

void TextField::onKey(KeyEvent& key) {
    key.stopPropagation();
    if (key.code == KeyCode::Text) {
        setString(text_ + key.text);
        happenings_.inserted = true;
    } else if (key.code != KeyCode::Backspace) {
        setFocused(false);
    } else if (!text_.empty()) {
        // Of three characters the first two stay. The check for an empty text keeps the count from
        // wrapping below zero.
        setString(firstCharacters(text_, countCharacters(text_) - 1));
        happenings_.deleted = true;
    }
}

void TextField::copySpecialProperties(const Widget& source) {
    Text::copySpecialProperties(source);
    if (const auto* field = dynamic_cast<const TextField*>(&source)) {
        // The style comes first, since setString cuts by its maximum length and draws with its
        // colours and mask.
        style_ = field->style_;
        setString(field->text_);
    }
}

}  // namespace kivra::ui
