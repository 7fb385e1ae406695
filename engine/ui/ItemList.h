#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace kivra::ui {

/// How the items of a list sit across its line. The first three are for a column, the others for a row.
enum class ListGravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

/// What makes a scroll view a list: its widgets in order, lined up in a column or a row, in an inner
/// container that grows with them. The layout is brought up to date by the end of the frame.
class ItemList {
public:
    using Gravity = ListGravity;
    using Items = std::vector<Ptr<Widget>>;

    void pushBackCustomItem(Widget* item) { view_.addChild(item); }
    /// An index past the end appends.
    void insertCustomItem(Widget* item, int index);
    /// Nothing happens for an index out of range.
    void removeItem(int index);
    void removeAllItems() { view_.removeAllChildren(); }

    const Items& getItems() const { return items_; }
    /// Null for an index out of range.
    Widget* getItem(int index) const;
    /// -1 for what is not an item.
    int getIndex(const Node* item) const;

    Gravity getGravity() const { return gravity_; }
    void setGravity(Gravity gravity);
    float getItemsMargin() const { return margin_; }
    void setItemsMargin(float margin);

    void requestRefreshView();
    /// Lines the items up and sizes the inner container now.
    void refreshView();

protected:
    explicit ItemList(ScrollView& view) : view_(view) {}

    void noteAdded(Node* child);
    void noteRemoved(const Node* child);
    void noteCleared();
    void refreshIfRequested();

private:
    bool isColumn() const { return view_.getLayoutType() == Layout::Type::Vertical; }
    void giveLayoutParameter(Widget& item, int index) const;
    Size measure() const;

    ScrollView& view_;
    Items items_;
    Gravity gravity_ = Gravity::CenterVertical;
    float margin_ = 0;
    bool needsRefresh_ = true;
};

}  // namespace kivra::ui
