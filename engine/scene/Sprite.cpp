#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Canvas.h"

namespace kivra {
namespace {

Sprite* spriteOf(SpriteFrame frame) {
    return frame ? create<Sprite>(std::move(frame)) : nullptr;
}

/// The edges of the three slices of a length. Caps that do not fit shrink alike.
std::array<float, 4> cuts(float length, float firstCap, float lastCap) {
    const float fit = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {0, firstCap * fit, length - lastCap * fit, length};
}

}  // namespace

Sprite* Sprite::fromFile(const std::string& file) {
    return spriteOf(SpriteFrame::fromFile(file));
}

Sprite* Sprite::fromFrameName(std::string_view name) {
    return spriteOf(spriteFrames().get(name));
}

Sprite::Sprite(SpriteFrame frame) {
    setAnchorPoint(kAnchorMiddle);
    setSpriteFrame(std::move(frame));
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    restyle(frame_, frame);
    setContentSize(frame_.getSize());
}

void Sprite::draw(Canvas& canvas) {
    if (frame_ && !Rect{{}, getContentSize()}.isEmpty()) drawFrame(canvas);
}

void Sprite::drawFrame(const Canvas& canvas) const {
    canvas.drawTexture(*frame_.texture, frame_.pixels, {{}, getContentSize()});
}

void NineSliceSprite::drawFrame(const Canvas& canvas) const {
    if (!slices_) return Sprite::drawFrame(canvas);
    const SpriteFrame& frame = getSpriteFrame();
    const Size whole = frame.getSize();
    const Rect middle = capInsets_ == Rect{} ? Rect{whole.at({1, 1}) / 3, whole / 3} : capInsets_;
    const float right = std::max(whole.width - middle.maxX(), 0.f);
    const float bottom = std::max(whole.height - middle.maxY(), 0.f);

    // Rows are counted from the top, in the frame and in the content alike.
    const Size size = getContentSize();
    const auto fromX = cuts(whole.width, middle.minX(), right);
    const auto fromY = cuts(whole.height, middle.minY(), bottom);
    const auto toX = cuts(size.width, middle.minX(), right);
    const auto toY = cuts(size.height, middle.minY(), bottom);
    const float density = frame.texture->getDensity();
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Vec2 corner = frame.pixels.origin + Vec2{fromX[column], fromY[row]} * density;
            const Size slice{fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]};
            const Rect area{{toX[column], size.height - toY[row + 1]},
                            {toX[column + 1] - toX[column], toY[row + 1] - toY[row]}};
            canvas.drawTexture(*frame.texture, {corner, slice * density}, area);
        }
    }
}

}  // namespace kivra
