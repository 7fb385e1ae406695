#pragma once

#include <vector>

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace kivra::ui {

/// A container, anchored at its lower-left corner, with a background colour or picture if it is given one.
class Layout : public Widget {
public:
    /// A linear layout lines its widgets up in their drawing order, from the top or from the left.
    enum class Type { Absolute, Vertical, Horizontal };

    Layout();

    std::string getDescription() const override { return "Layout"; }

    virtual Type getLayoutType() const { return type_; }
    virtual void setLayoutType(Type type);

    /// Transparent at first.
    void setBackgroundColor(Color color) { restyle(background_, color); }
    void setBackgroundPicture(SpriteFrame picture) { skin_->setPicture(std::move(picture)); }
    /// Makes the background picture a nine-slice.
    void setBackgroundBorder(Border border) { skin_->setBorder(border); }

    using Widget::addChild;
    void addChild(Node* child) override;
    void removeChild(Node* child, bool cleanup = true) override;
    Widget* findNextFocusedWidget(FocusDirection direction, Widget* current) override;
    /// The same within the line of a linear layout; null when it has no next widget that takes the focus.
    Widget* findNextInLine(FocusDirection direction, const Widget* current) const;

protected:
    void doLayout() override;
    void draw(Canvas& canvas) override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return create<Layout>(); }
    void copySpecialProperties(const Widget& source) override;

private:
    std::vector<Widget*> widgetsInLine() const;

    Type type_ = Type::Absolute;
    Color background_ = kTransparent;
    Ptr<Skin> skin_ = create<Skin>();
};

}  // namespace kivra::ui
