#pragma once

#include <concepts>

#include "engine/ui/ItemList.h"

namespace kivra::ui {

/// A scroll view of the given kind whose child widgets are the items of an ItemList. It is a column at first.
template <std::derived_from<ScrollView> Scroller>
class BasicListView : public Scroller, public ItemList {
public:
    using Direction = ScrollView::Direction;

    BasicListView() : ItemList(static_cast<ScrollView&>(*this)) {
        this->setLayoutType(Layout::Type::Vertical);
    }

    std::string getDescription() const override { return "ListView"; }

    /// Vertical makes it a column and Horizontal a row. Both leaves the line as it is, and None is ignored.
    void setDirection(Direction direction) override {
        if (direction == Direction::None) return;
        if (direction == Direction::Vertical) this->setLayoutType(Layout::Type::Vertical);
        if (direction == Direction::Horizontal) this->setLayoutType(Layout::Type::Horizontal);
        Scroller::setDirection(direction);
        requestRefreshView();
    }

    using Scroller::addChild;
    void addChild(Node* child) override {
        Scroller::addChild(child);
        noteAdded(child);
    }
    void removeChild(Node* child, bool cleanup = true) override {
        noteRemoved(child);
        Scroller::removeChild(child, cleanup);
    }
    void removeAllChildren(bool cleanup = true) override {
        Scroller::removeAllChildren(cleanup);
        noteCleared();
    }

protected:
    void doLayout() override { refreshIfRequested(); }
    void onSizeChanged() override {
        Scroller::onSizeChanged();
        requestRefreshView();
    }

    void copySpecialProperties(const Widget& source) override {
        Scroller::copySpecialProperties(source);
        if (const auto* list = dynamic_cast<const BasicListView*>(&source)) {
            setGravity(list->getGravity());
            setItemsMargin(list->getItemsMargin());
        }
    }
    void copyClonedWidgetChildren(const Widget& source) override {
        if (const auto* list = dynamic_cast<const ItemList*>(&source)) {
            for (const Widget* item : list->getItems()) pushBackCustomItem(item->clone());
        }
    }
};

class ListView : public BasicListView<ScrollView> {
protected:
    Widget* createCloneInstance() const override { return create<ListView>(); }
};

}  // namespace kivra::ui
