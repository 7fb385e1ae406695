#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"

namespace common::ui {

/// A text field that draws a blinking cursor, and hides its placeholder, while it has the focus.
class TextFieldWithCursor : public kivra::ui::TextField {
public:
    static constexpr int kDefaultCursorWidth = 2;

    /// Each gives null when the cursor cannot be made.
    static TextFieldWithCursor* create();
    static TextFieldWithCursor* create(std::string placeholder, const std::string& fontName, int fontSize);
    /// A field that looks like `source`; `replace` then puts it in that one's place.
    static TextFieldWithCursor* create(const TextField& source, kivra::Color cursorColor, int cursorWidth);

    explicit TextFieldWithCursor(kivra::Color cursorColor = kivra::kBlack,
                                 int cursorWidth = kDefaultCursorWidth);

    bool init() override { return customInit(cursorColor_, cursorWidth_); }
    void copyPropertiesFrom(const TextField& source);
    /// Takes the place of `source` in its parent, if it has one.
    void replace(TextField& source);

    /// The width grows by that of the cursor.
    void setContentSize(kivra::Size size) override;
    void setString(std::string text) override;
    bool isEmpty() const { return getString().empty(); }

    void showCursor();
    void hideCursor();
    /// Gives up the keyboard.
    void closeIME() { setFocused(false); }

    void update(float seconds) override;
    /// Lets the cursor blink again after its action was ended, as by a removal from the parent.
    void resume();
    void onEnter() override;

protected:
    void onSizeChanged() override;

private:
    static kivra::Sprite* createCursor(int width, int height, kivra::Color color);

    bool customInit(kivra::Color color, int width);
    float fitCursorTo(float height);
    void updateCursorPosition() { isEmpty() ? setCursorToStart() : setCursorToEnd(); }
    void setCursorToStart();
    void setCursorToEnd();
    void setFocus();
    void lostFocus();
    void updatePlaceholder();

    kivra::Color cursorColor_;
    int cursorWidth_;
    kivra::Ptr<kivra::Sprite> cursor_;
    kivra::Action blink_;
    bool focused_ = false;
    std::string savedPlaceholder_;
};

}  // namespace common::ui
