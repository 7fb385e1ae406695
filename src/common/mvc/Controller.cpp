/*
 * Keeps shared models and views by id and brings them together whichever arrives first: a new
 * model is shown to the views present, and a new view is shown the models present. The notifying
 * loops walk copies of the maps, because a callback may add or remove entries, and the copied
 * pointers keep the objects alive meanwhile.
 */
#include "common/mvc/Controller.h"

#include <algorithm>
#include <utility>

namespace common::mvc {

Controller::~Controller() {
    // The map is emptied first, so a view that calls detachView from here finds no entry and the
    // call ends.
    for (const auto& [id, view] : std::exchange(views_, {})) view->detachController();
}

void Controller::execute(const std::shared_ptr<ICommand>& command) {
    if (command) command->execute(*this);
}

void Controller::detachView(IView* view) {
    const auto found =
        std::ranges::find_if(views_, [view](const auto& entry) { return entry.second.get() == view; });
    if (found == views_.end()) return;
    // Taken out before the callbacks, so a nested detach of the same view returns above. The
    // extracted entry keeps the view alive until the end.
    const auto keptAlive = views_.extract(found);
    showModelsTo(*view);
    view->detachController();
}

bool Controller::addModel(int id, std::shared_ptr<IModel> model) {
    if (!model || !models_.emplace(id, model).second) return false;
    for (const auto& [viewId, view] : Views(views_)) view->onModel(id, model->getValue());
    return true;
}

bool Controller::removeModel(int id) {
    const auto model = getModel(id);
    if (!model) return false;
    // The model is still registered while the views are told, so getModel finds it from the
    // callback.
    for (const auto& [viewId, view] : Views(views_)) view->onModelRemoved(id, model->getValue());
    models_.erase(id);
    return true;
}

bool Controller::addView(int id, std::shared_ptr<IView> view) {
    if (!view || !views_.emplace(id, view).second) return false;
    view->attachController(this);
    showModelsTo(*view);
    return true;
}

bool Controller::removeView(int id) {
    const auto view = getView(id);
    detachView(view.get());
    return view != nullptr;
}

void Controller::showModelsTo(IView& view) const {
    for (const auto& [id, model] : Models(models_)) view.onModel(id, model->getValue());
}

}  // namespace common::mvc
