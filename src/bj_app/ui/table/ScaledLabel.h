#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// A text on a plate that grows with it. Both are centred on the node's position.
class ScaledLabel : public kivra::Node {
public:
    /// `capRatio` is the share of the picture's width, at each end, that does not stretch. Null when the
    /// picture is missing.
    static ScaledLabel* create(const std::string& backgroundFile, float capRatio, const std::string& fontFile,
                               float fontSize);

    ScaledLabel(kivra::NineSliceSprite* background, kivra::Label* text);

    void setString(std::string text);
    void setFontSize(float size);
    /// What the plate is wider and higher than its text.
    void setMargins(kivra::Size margins) { margins_ = margins; }
    void setMinSize(kivra::Size size) { minSize_ = size; }
    kivra::Size getPictureSize() const { return background_->getSpriteFrame().getSize(); }
    void setBackgroundScale(float scale) { background_->setScale(scale); }
    /// Of the text only.
    void setColor(kivra::Color color) { text_->setTextColor(color); }
    /// Of the plate only.
    void setOpacity(uint8_t opacity) { background_->setOpacity(opacity); }

private:
    void fitBackground();

    kivra::NineSliceSprite* background_;
    kivra::Label* text_;
    kivra::Size margins_{1, 1};
    kivra::Size minSize_;
};
