#include "engine/ui/EditBox.h"

namespace kivra::ui {

std::string EditBox::resolve(const std::string& file) {
    TextField::setFontName(file);
    return getFontName();
}

void EditBox::refresh() {
    const FontChoice& font = getString().empty() ? placeholderFont_ : textFont_;
    TextField::setFontName(font.file);
    TextField::setFontSize(font.size);
    TextField::refresh();
}

void EditBox::copySpecialProperties(const Widget& source) {
    if (const auto* box = dynamic_cast<const EditBox*>(&source)) {
        textFont_ = box->textFont_;
        placeholderFont_ = box->placeholderFont_;
    }
    TextField::copySpecialProperties(source);
}

}  // namespace kivra::ui
