#pragma once

#include "common/ui/ScrollViewEx.h"
#include "engine/ui/ListView.h"

namespace common::ui {

/// A ScrollViewEx that lines its widgets up as a list, makes new ones from a model, and reports which one is
/// touched. Scene files know it as "ListViewEx".
class ListViewEx : public kivra::ui::BasicListView<ScrollViewEx> {
public:
    enum class EventType { SelectionStart, SelectionEnd };

    static ListViewEx* create() { return kivra::create<ListViewEx>(); }
    static Node* createInstance() { return create(); }

    /// A default item is a clone of the model; without a model there are none. Null is ignored.
    void setItemModel(Widget* model);
    void pushBackDefaultItem();
    void insertDefaultItem(int index);
    void removeLastItem() { removeItem(static_cast<int>(getItems().size()) - 1); }
    /// The scroll view's, and the list forgets its items.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeAllChildren(bool cleanup = true) override { removeAllChildrenWithCleanup(cleanup); }

    /// The item that was touched last.
    int getCurSelectedIndex() const { return selectedIndex_; }

    /// These listen to the selection; the base's listen to the scrolling.
    template <class Target>
    void addEventListenerListView(Target* target, void (Target::*selector)(Widget&, EventType)) {
        listeners_.setTarget(target, selector);
    }
    void addEventListener(WidgetListeners<EventType>::Callback callback) {
        listeners_.callback = std::move(callback);
    }

protected:
    void interceptTouchEvent(kivra::ui::TouchEventType type, Widget& sender,
                             const kivra::Touch& touch) override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& source) override;

private:
    void selectItemHolding(const Node* touched);

    kivra::Ptr<Widget> model_;
    int selectedIndex_ = 0;
    WidgetListeners<EventType> listeners_;
};

/// Lets scene files name "ScrollViewEx" and "ListViewEx".
void registerWidgetClasses();

}  // namespace common::ui
