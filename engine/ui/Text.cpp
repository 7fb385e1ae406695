/*
 * Shows a caption and settles whose size follows whose: without a fixed size the widget takes on
 * the caption's, and with one the caption is fitted into the widget. Setters that can change the
 * text's extent end in refit.
 */
#include "engine/ui/Text.h"

namespace kivra::ui {

Text::Text(std::string text, const std::string& fontFile, float fontSize) {
    addProtectedChild(caption_, -1);
    caption_->setFontName(fontFile);
    caption_->setFontSize(fontSize);
    // Comes last, so that its refit measures the text in the font set above.
    Text::setString(std::move(text));
}

void Text::setString(std::string text) {
    caption_->setString(std::move(text));
    refit();
}

void Text::setFontName(const std::string& file) {
    caption_->setFontName(file);
    refit();
}

void Text::setFontSize(float size) {
    caption_->setFontSize(size);
    refit();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    caption_->setHorizontalAlignment(alignment);
    refit();
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    caption_->setVerticalAlignment(alignment);
    refit();
}

void Text::setWrapping(bool wraps) {
    caption_->setWrapping(wraps);
    refit();
}

void Text::refit() {
    if (!hasFixedSize()) {
        // Drops the earlier dimensions, so that the size read next is the text's own.
        caption_->setDimensions({});
        setNaturalSize(caption_->getContentSize());
    }
    caption_->fitInto({{}, getContentSize()});
}

void Text::onSizeChanged() {
    Widget::onSizeChanged();
    // Without this test, the natural size set in refit could lead back here and into refit again.
    if (hasFixedSize()) refit();
}

void Text::copySpecialProperties(const Widget& source) {
    if (const auto* text = dynamic_cast<const Text*>(&source)) {
        caption_->copyFrom(*text->caption_);
        refit();
    }
}

}  // namespace kivra::ui
