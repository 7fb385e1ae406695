/*
 * Makes a view and its subviews enter and leave a controller together. Detaching may start on
 * either side, and each side then calls the other; since both forget their link before calling,
 * the exchange ends after one round.
 */
#include "common/mvc/View.h"

#include <utility>

namespace common::mvc {

void View::attachController(IController* controller) {
    if (controller == controller_) return;
    detachController();
    controller_ = controller;
    if (!controller) return;
    // Walks a copy, as a subview may change the list while it joins. One whose id the controller
    // already uses is refused, and the loop goes on.
    for (const auto& [id, subview] : Views(subviews_)) controller->addView(id, subview);
}

void View::detachController() {
    // Forgotten first: the controller calls back here, and may hold the last reference to this view.
    IController* controller = std::exchange(controller_, nullptr);
    if (!controller) return;
    for (const auto& [id, subview] : Views(subviews_)) controller->detachView(subview.get());
    controller->detachView(this);
}

bool View::addSubview(int id, std::shared_ptr<IView> view) {
    return view && subviews_.emplace(id, std::move(view)).second;
}

bool View::removeSubview(int id) {
    // With a controller attached, it has to release the id first; if it refuses, the subview stays
    // in the list.
    if (!subviews_.contains(id) || (controller_ && !controller_->removeView(id))) return false;
    subviews_.erase(id);
    return true;
}

void View::execute(const std::shared_ptr<ICommand>& command) {
    if (controller_) controller_->execute(command);
}

}  // namespace common::mvc
