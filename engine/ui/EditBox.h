#pragma once

#include "engine/ui/TextField.h"

namespace kivra::ui {

/// A text field whose placeholder has a font of its own.
class EditBox : public TextField {
public:
    std::string getDescription() const override { return "EditBox"; }

    void setFontName(const std::string& file) override { change(textFont_.file, resolve(file)); }
    void setFontSize(float size) override { change(textFont_.size, size); }
    void setPlaceholderFontName(const std::string& file) { change(placeholderFont_.file, resolve(file)); }
    void setPlaceholderFontSize(float size) { change(placeholderFont_.size, size); }

protected:
    void refresh() override;
    Widget* createCloneInstance() const override { return create<EditBox>(); }
    void copySpecialProperties(const Widget& source) override;

private:
    struct FontChoice {
        std::string file;
        float size = Caption::kFontSize;
    };

    /// A name for the font that stays valid when the search paths change.
    std::string resolve(const std::string& file);

    FontChoice textFont_;
    FontChoice placeholderFont_;
};

}  // namespace kivra::ui
