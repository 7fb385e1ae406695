#include "engine/ui/ImageView.h"

namespace kivra::ui {

ImageView::ImageView(const std::string& picture) {
    addProtectedChild(skin_, -1);
    if (!picture.empty()) loadTexture(picture);
}

void ImageView::setPicture(SpriteFrame picture) {
    setNaturalSize(picture.getSize());
    skin_->setPicture(std::move(picture));
}

void ImageView::onSizeChanged() {
    Widget::onSizeChanged();
    skin_->setContentSize(getContentSize());
}

void ImageView::copySpecialProperties(const Widget& source) {
    if (const auto* image = dynamic_cast<const ImageView*>(&source)) {
        skin_->copyFrom(*image->skin_);
        setNaturalSize(image->getContentSize());
    }
}

}  // namespace kivra::ui
