#include "engine/ui/Caption.h"

#include <algorithm>

namespace kivra::ui {
namespace {

/// By how much `length` must shrink to fit in `room`. A room of 0 sets no limit.
float shrinkage(float length, float room) {
    return room > 0 && length > room ? room / length : 1;
}

}  // namespace

Caption::Caption() : Label({}, {}, kFontSize) {
    setHorizontalAlignment(TextHAlignment::Center);
    setVerticalAlignment(TextVAlignment::Center);
    setShrinkToFit(true);
}

void Caption::fitInto(const Rect& box) {
    setDimensions(wraps_ ? box.size : Size{});
    const Size size = getContentSize();
    setScale(std::min(shrinkage(size.width, box.size.width), shrinkage(size.height, box.size.height)));
    setAnchorPoint(alignment());
    setPosition(box.origin + box.size.at(alignment()));
}

Rect Caption::getTextBox() const {
    const Size size = getTextSize() * getScale();
    return {getPosition() - size.at(getAnchorPoint()), size};
}

void Caption::copyFrom(const Caption& source) {
    wraps_ = source.wraps_;
    setFontName(source.getFontName());
    setFontSize(source.getFontSize());
    setTextColor(source.getTextColor());
    setHorizontalAlignment(source.getHorizontalAlignment());
    setVerticalAlignment(source.getVerticalAlignment());
    setString(source.getString());
}

// Both alignments count 0, 1, 2: from the left, and from the top.
Vec2 Caption::alignment() const {
    return {static_cast<float>(getHorizontalAlignment()) / 2,
            1 - static_cast<float>(getVerticalAlignment()) / 2};
}

}  // namespace kivra::ui
