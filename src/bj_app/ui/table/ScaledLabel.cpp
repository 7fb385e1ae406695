/*
 * Keeps a nine-slice plate fitted to a text. `create` works out which parts of the picture may
 * stretch, and each later change of text or font size ends in `fitBackground`. Margins and minimum
 * size are merely stored until then, so set them before the text.
 */
#include "bj_app/ui/table/ScaledLabel.h"

#include <algorithm>

ScaledLabel* ScaledLabel::create(const std::string& backgroundFile, float capRatio,
                                 const std::string& fontFile, float fontSize) {
    const kivra::SpriteFrame picture = kivra::SpriteFrame::fromFile(backgroundFile);
    if (!picture) return nullptr;
    auto* background = kivra::create<kivra::NineSliceSprite>(picture);
    const kivra::Size size = picture.getSize();
    const float cap = size.width * capRatio;
    // For a picture 100 wide and a ratio of 0.17, each end keeps 17 and the 66 between them
    // stretch.
    background->setCapInsets({{cap, 0}, {size.width - 2 * cap, size.height}});
    return kivra::create<ScaledLabel>(background, kivra::create<kivra::Label>("", fontFile, fontSize));
}

ScaledLabel::ScaledLabel(kivra::NineSliceSprite* background, kivra::Label* text)
    : background_(background), text_(text) {
    addChild(background_, 0, "plate");
    addChild(text_, 0, "text");
}

void ScaledLabel::setString(std::string text) {
    text_->setString(std::move(text));
    fitBackground();
}

void ScaledLabel::setFontSize(float size) {
    text_->setFontSize(size);
    fitBackground();
}

void ScaledLabel::fitBackground() {
    const kivra::Size text = text_->getContentSize();
    // With margins of 40 by 10 and a minimum of 80 by 30, a text of 20 by 18 wants 60 by 30 and
    // gets 80 by 30, while one of 60 by 18 gets 100 by 30.
    const kivra::Size wanted{text.width + margins_.width,
                             std::max(text.height + margins_.height, minSize_.height)};
    background_->setContentSize(wanted.width > minSize_.width ? wanted : minSize_);
}
