#pragma once

#include "engine/ui/Text.h"

namespace kivra::ui {

/// A line of text that the player types. A tap on it gives it the focus and with that the keyboard; Enter, or
/// a tap elsewhere, takes them away. While it is empty it shows its placeholder.
class TextField : public Text {
public:
    /// What has happened since the last `update`.
    struct Happenings {
        bool attached = false;
        bool detached = false;
        bool inserted = false;
        bool deleted = false;
    };

    TextField();

    std::string getDescription() const override { return "TextField"; }

    const std::string& getString() const override { return text_; }
    /// Cuts the text to the maximum length.
    void setString(std::string text) override;
    Color getTextColor() const override { return style_.textColor; }
    void setTextColor(Color color) override { change(style_.textColor, color); }

    const std::string& getPlaceholder() const { return style_.placeholder; }
    void setPlaceholder(std::string text) { change(style_.placeholder, std::move(text)); }
    void setPlaceholderColor(Color color) { change(style_.placeholderColor, color); }

    /// In characters; 0, as at first, sets no limit.
    void setMaxLength(std::size_t length);
    /// Shows the mask in place of each character.
    void setPasswordEnabled(bool enabled) { change(style_.password, enabled); }
    void setPasswordStyleText(std::string mask) { change(style_.mask, std::move(mask)); }

    /// Once enabled, this area around the field's middle takes the taps, in place of the content.
    Size getTouchSize() const { return style_.touchSize; }
    void setTouchSize(Size size) { style_.touchSize = size; }
    void setTouchAreaEnabled(bool enabled) { style_.usesTouchSize = enabled; }
    bool hitTest(Vec2 worldPoint) const override;

    const Happenings& getHappenings() const { return happenings_; }
    void update(float /*seconds*/) override { happenings_ = {}; }
    void onEnter() override;

protected:
    /// Shows the text, its mask or the placeholder.
    virtual void refresh();

    bool onTouchBegan(const Touch& touch) override;
    void onFocusChanged() override;
    Widget* createCloneInstance() const override { return create<TextField>(); }
    void copySpecialProperties(const Widget& source) override;

    template <class T>
    void change(T& member, T value) {
        member = std::move(value);
        refresh();
    }

private:
    struct Style {
        Color textColor = kWhite;
        std::string placeholder;
        Color placeholderColor{128, 128, 128};
        std::size_t maxLength = 0;
        bool password = false;
        std::string mask = "*";
        Size touchSize;
        bool usesTouchSize = false;
    };

    void onKey(KeyEvent& key);

    std::string text_;
    Style style_;
    Happenings happenings_;
    Connection keys_;
};

}  // namespace kivra::ui
