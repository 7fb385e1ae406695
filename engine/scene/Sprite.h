#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace kivra {

/// A picture, anchored at its middle and stretched over its content size.
class Sprite : public Node {
public:
    /// Each gives null, with a log line, when there is no such picture.
    static Sprite* fromFile(const std::string& file);
    static Sprite* fromFrameName(std::string_view name);

    explicit Sprite(SpriteFrame frame = {});

    const SpriteFrame& getSpriteFrame() const { return frame_; }
    /// Also takes the frame's size as the content size.
    void setSpriteFrame(SpriteFrame frame);

    std::string getShownFrameName() const override { return frame_.name; }

protected:
    void draw(Canvas& canvas) override;
    /// Draws the frame, which has a texture, over the content.
    virtual void drawFrame(const Canvas& canvas) const;

private:
    SpriteFrame frame_;
};

/// A sprite whose corners keep their size, and whose edges keep their thickness, as it stretches.
class NineSliceSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// The part that stretches, in points from the frame's top-left corner. A zero rectangle, as at first,
    /// means the middle third.
    void setCapInsets(const Rect& middle) { restyle(capInsets_, middle); }
    /// Switched off, it stretches like any sprite.
    void setSlicingEnabled(bool enabled) { restyle(slices_, enabled); }

private:
    void drawFrame(const Canvas& canvas) const override;

    Rect capInsets_;
    bool slices_ = true;
};

}  // namespace kivra
