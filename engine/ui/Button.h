#pragma once

#include "engine/ui/Caption.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace kivra::ui {

/// A picture with a title that fits itself into it. It takes touches from the start.
///
/// It shows the disabled picture while it is not enabled or not bright, and otherwise the pressed one while
/// it is highlighted. In place of one that it lacks it shows the normal picture, darkened.
class Button : public Widget {
public:
    Button();

    std::string getDescription() const override { return "Button"; }

    /// See `findPicture`. An empty name means no such picture.
    void loadTextures(const std::string& normal, const std::string& pressed = {},
                      const std::string& disabled = {});
    void setNormalPicture(SpriteFrame picture);
    void setPressedPicture(SpriteFrame picture);
    void setDisabledPicture(SpriteFrame picture);
    /// Makes the pictures nine-slices.
    void setBorder(Border border) { skin_->setBorder(border); }
    /// Whether the button grows a little under the finger; off at first.
    void setPressedActionEnabled(bool zooms);

    const std::string& getTitleText() const { return title_->getString(); }
    void setTitleText(std::string text);
    void setTitleFontName(const std::string& file);
    void setTitleFontSize(float size);
    Color getTitleColor() const { return title_->getTextColor(); }
    void setTitleColor(Color color) { title_->setTextColor(color); }
    /// Centred both ways at first.
    void setTitleHorizontalAlignment(TextHAlignment alignment);
    void setTitleVerticalAlignment(TextVAlignment alignment);
    /// Whether the title may break between words; on at first.
    void setTitleWrapping(bool wraps);
    /// The room left on each side of the title; at first a tenth of the button's shorter side.
    void setTitlePadding(Vec2 padding);

    void onExit() override;

protected:
    void onSizeChanged() override;
    void onStateChanged() override;
    Widget* createCloneInstance() const override { return create<Button>(); }
    void copySpecialProperties(const Widget& source) override;

private:
    void refit();
    void showPicture();
    void zoom();

    /// Holds the skin and the title, and is what zooms.
    Ptr<Node> face_ = create<Node>();
    Ptr<Skin> skin_ = create<Skin>();
    Ptr<Caption> title_ = create<Caption>();
    SpriteFrame normal_;
    SpriteFrame pressed_;
    SpriteFrame disabled_;
    std::optional<Vec2> padding_;
    bool zooms_ = false;
};

}  // namespace kivra::ui
