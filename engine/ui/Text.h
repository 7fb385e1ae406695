#pragma once

#include "engine/ui/Caption.h"
#include "engine/ui/Widget.h"

namespace kivra::ui {

/// A widget that shows a text. It is as large as the text until it is given a size; from then on the text is
/// aligned in that box and shrinks to fit it.
class Text : public Widget {
public:
    explicit Text(std::string text = {}, const std::string& fontFile = {},
                  float fontSize = Caption::kFontSize);

    std::string getDescription() const override { return "Text"; }

    virtual const std::string& getString() const { return caption_->getString(); }
    virtual void setString(std::string text);

    std::string getFontName() const { return caption_->getFontName(); }
    virtual void setFontName(const std::string& file);
    float getFontSize() const { return caption_->getFontSize(); }
    virtual void setFontSize(float size);
    virtual Color getTextColor() const { return caption_->getTextColor(); }
    virtual void setTextColor(Color color) { caption_->setTextColor(color); }

    /// Centred both ways at first.
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    /// Whether lines may break between words to fit the box; off at first.
    void setWrapping(bool wraps);
    /// Where the letters are, in the widget's own space.
    Rect getTextBox() const { return caption_->getTextBox(); }

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return create<Text>(); }
    void copySpecialProperties(const Widget& source) override;

private:
    void refit();

    Ptr<Caption> caption_ = create<Caption>();
};

}  // namespace kivra::ui
