/*
 * Fills a list with clones of a model and turns touches on its items into selection events. A
 * touch passes through the base list first, then updates the selected index, and only then reaches
 * the listeners, which can therefore read the new index.
 */
#include "common/ui/ListViewEx.h"

#include "engine/loader/ObjectFactory.h"

namespace common::ui {

using kivra::ui::TouchEventType;

void ListViewEx::setItemModel(Widget* model) {
    if (model) model_ = model;
}

void ListViewEx::pushBackDefaultItem() {
    // The list gets a clone, so the model stays out of it and can serve again.
    if (model_) pushBackCustomItem(model_->clone());
}

void ListViewEx::insertDefaultItem(int index) {
    if (model_) insertCustomItem(model_->clone(), index);
}

void ListViewEx::removeAllChildrenWithCleanup(bool cleanup) {
    ScrollViewEx::removeAllChildrenWithCleanup(cleanup);
    noteCleared();
}

void ListViewEx::interceptTouchEvent(TouchEventType type, Widget& sender, const kivra::Touch& touch) {
    BasicListView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::Moved) return;
    selectItemHolding(&sender);
    // The index has already changed by now; a sender that is not pressed only goes unreported.
    if (!sender.isPressed()) return;

    const EventType event =
        type == TouchEventType::Began ? EventType::SelectionStart : EventType::SelectionEnd;
    listeners_.fire(*this, event);
    fireGeneralEvent(static_cast<int>(event));
}

// Climbs from the touched node to the direct child of the inner container, which is the item. If
// the climb runs out of parents, the old index stays.
void ListViewEx::selectItemHolding(const Node* touched) {
    while (touched && touched->getParent() != getInnerContainer()) touched = touched->getParent();
    if (touched) selectedIndex_ = getIndex(touched);
}

void ListViewEx::copySpecialProperties(const Widget& source) {
    BasicListView::copySpecialProperties(source);
    // The selected index is not copied, so a clone starts at 0.
    if (const auto* list = dynamic_cast<const ListViewEx*>(&source)) {
        model_ = list->model_;
        listeners_ = list->listeners_;
    }
}

void registerWidgetClasses() {
    kivra::objectFactory().registerClass("ScrollViewEx", ScrollViewEx::createInstance);
    kivra::objectFactory().registerClass("ListViewEx", ListViewEx::createInstance);
}

}  // namespace common::ui
