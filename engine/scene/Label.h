#pragma once

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace kivra {

/// UTF-8 text in a TrueType font, anchored at its middle. Its content size follows the text at once, and
/// it is sharp at any scale.
class Label : public Node {
public:
    static constexpr float kDefaultFontSize = 20;

    explicit Label(std::string text = {}, const std::string& fontFile = {},
                   float fontSize = kDefaultFontSize);

    const std::string& getString() const { return text_; }
    void setString(std::string text) { reflow(text_, std::move(text)); }

    /// The file is looked up now, through the search paths. An empty name means the default font, and so,
    /// with a log line, does a missing or broken file.
    void setFontName(const std::string& file);
    /// The full path of the font in use, which stays valid when the search paths change.
    std::string getFontName() const;
    float getFontSize() const { return style_.fontSize; }
    void setFontSize(float size) { reflow(style_.fontSize, size); }
    /// White at first. The node's colour tints it.
    Color getTextColor() const { return textColor_; }
    void setTextColor(Color color) { restyle(textColor_, color); }

    /// The box that the text wraps and is aligned in. A side of 0, as at first, follows the text.
    Size getDimensions() const { return style_.box; }
    void setDimensions(Size box) { reflow(style_.box, box); }
    TextHAlignment getHorizontalAlignment() const { return style_.horizontal; }
    void setHorizontalAlignment(TextHAlignment alignment) { reflow(style_.horizontal, alignment); }
    TextVAlignment getVerticalAlignment() const { return style_.vertical; }
    void setVerticalAlignment(TextVAlignment alignment) { reflow(style_.vertical, alignment); }
    /// Draws the text smaller when it would leave the box or have a word broken.
    void setShrinkToFit(bool shrinks) { reflow(style_.shrinksToFit, shrinks); }

    /// The room that the lines take, which may be more or less than the box.
    Size getTextSize() const { return layout_.textSize; }
    int getLineCount() const { return layout_.lineCount; }

    std::string getShownText() const override { return text_; }

protected:
    void draw(Canvas& canvas) override;

private:
    template <class T>
    void reflow(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        layOutText();
    }
    void layOutText();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Color textColor_ = kWhite;
};

}  // namespace kivra
