#include "engine/ui/ItemList.h"

#include <algorithm>
#include <utility>

namespace kivra::ui {
namespace {

/// Nothing for a gravity that belongs to the other kind of line.
std::optional<LinearGravity> acrossLine(ListGravity gravity, bool column) {
    if (gravity == (column ? ListGravity::Left : ListGravity::Top)) return LinearGravity::Start;
    if (gravity == (column ? ListGravity::Right : ListGravity::Bottom)) return LinearGravity::End;
    if (gravity == (column ? ListGravity::CenterHorizontal : ListGravity::CenterVertical)) {
        return LinearGravity::Center;
    }
    return std::nullopt;
}

}  // namespace

void ItemList::insertCustomItem(Widget* item, int index) {
    const auto count = std::ssize(items_);
    pushBackCustomItem(item);
    if (std::ssize(items_) == count) return;
    std::rotate(items_.begin() + std::clamp<std::ptrdiff_t>(index, 0, count), items_.end() - 1, items_.end());
}

void ItemList::removeItem(int index) {
    if (Widget* item = getItem(index)) view_.removeChild(item);
}

Widget* ItemList::getItem(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index].get() : nullptr;
}

int ItemList::getIndex(const Node* item) const {
    const auto found = std::ranges::find(items_, item, &Ptr<Widget>::get);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ItemList::setGravity(Gravity gravity) {
    if (std::exchange(gravity_, gravity) != gravity) requestRefreshView();
}

void ItemList::setItemsMargin(float margin) {
    if (std::exchange(margin_, margin) != margin) requestRefreshView();
}

void ItemList::noteAdded(Node* child) {
    auto* item = dynamic_cast<Widget*>(child);
    if (!item || item->getParent() != view_.getInnerContainer() || getIndex(item) >= 0) return;
    items_.emplace_back(item);
    giveLayoutParameter(*item, getIndex(item));
    requestRefreshView();
}

void ItemList::noteRemoved(const Node* child) {
    if (std::erase(items_, child) > 0) requestRefreshView();
}

void ItemList::noteCleared() {
    items_.clear();
    requestRefreshView();
}

void ItemList::requestRefreshView() {
    needsRefresh_ = true;
    view_.requestLayout();
}

void ItemList::refreshIfRequested() {
    if (needsRefresh_) refreshView();
}

void ItemList::refreshView() {
    needsRefresh_ = false;
    // An item that took itself off its parent did so without the list hearing of it.
    std::erase_if(items_, [this](Widget* item) { return item->getParent() != view_.getInnerContainer(); });
    for (int index = 0; Widget * item : items_) {
        item->setLocalZOrder(index);
        giveLayoutParameter(*item, index++);
    }
    view_.setInnerContainerSize(measure());
    view_.getInnerContainer()->updateLayout();
}

void ItemList::giveLayoutParameter(Widget& item, int index) const {
    item.setLayoutParameter(
        {.gravity = acrossLine(gravity_, isColumn()).value_or(item.getLayoutParameter().gravity),
         .margin = index == 0 ? 0 : margin_});
}

Size ItemList::measure() const {
    const auto along = isColumn() ? &Size::height : &Size::width;
    const auto across = isColumn() ? &Size::width : &Size::height;
    Size total;
    for (const Widget* item : items_) {
        const Size size = item->getBoundingBox().size;
        total.*along += item->getLayoutParameter().margin + size.*along;
        total.*across = std::max(total.*across, size.*across);
    }
    return total;
}

}  // namespace kivra::ui
