#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace kivra::ui {

/// A widget that shows a picture, stretched over its size.
class ImageView : public Widget {
public:
    /// See `findPicture`. An empty name shows nothing.
    explicit ImageView(const std::string& picture = {});

    std::string getDescription() const override { return "ImageView"; }

    void loadTexture(const std::string& picture) { setPicture(findPicture(picture)); }
    void setPicture(SpriteFrame picture);
    /// Makes the picture a nine-slice.
    void setBorder(Border border) { skin_->setBorder(border); }

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return create<ImageView>(); }
    void copySpecialProperties(const Widget& source) override;

private:
    Ptr<Skin> skin_ = create<Skin>();
};

}  // namespace kivra::ui
