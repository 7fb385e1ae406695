/*
 * A binding moves through three places: the pending list while its apps are awaited, the current
 * slot once its scene is entered, and a bounded history once another scene replaces it.
 * setCurrentBinding moves it from pending to current and files the one it replaces, while
 * takePrevious leads back out of the history. The active lookups search the pending list before
 * the current slot, so an app's report reaches a switch in progress first.
 */
#include "core/apps/AppBinding.h"

#include <algorithm>

namespace core {

const AppLaunchData* AppBinding::findApp(const std::string& appName) const {
    const auto found = std::ranges::find(apps, appName, &AppLaunchData::appName);
    return found == apps.end() ? nullptr : &*found;
}

void BindingList::addBindingToPending(const AppBindingPtr& binding) {
    if (!findPendingBindingByScene(binding->sceneName)) pending_.push_back(binding);
}

void BindingList::removeBindingFromPending(const AppBindingPtr& binding) {
    std::erase(pending_, binding);
}

bool BindingList::isPending(const AppBindingPtr& binding) const {
    return std::ranges::find(pending_, binding) != pending_.end();
}

void BindingList::setCurrentBinding(const AppBindingPtr& binding, bool isMainScene) {
    removeBindingFromPending(binding);
    // One binding comes here twice, when loading and when running; the second time must not file
    // it in its own history.
    if (binding == current_) return;
    if (isMainScene) {
        history_.clear();
    } else if (current_ && current_->keepInHistory) {
        addBindingToHistory(current_);
    }
    current_ = binding;
}

AppBindingPtr BindingList::takePrevious() {
    if (history_.empty()) return nullptr;
    // With A and B in the history and C current, going back to B leaves only A: the cleared flag
    // makes setCurrentBinding drop C.
    current_->keepInHistory = false;
    AppBindingPtr previous = history_.back();
    history_.pop_back();
    return previous;
}

AppBindingPtr BindingList::findPendingBindingByApp(const std::string& appName) const {
    const auto found =
        std::ranges::find_if(pending_, [&](const auto& each) { return each->findApp(appName); });
    return found == pending_.end() ? nullptr : *found;
}

AppBindingPtr BindingList::findPendingBindingByScene(const std::string& sceneName) const {
    const auto found = std::ranges::find(pending_, sceneName, &AppBinding::sceneName);
    return found == pending_.end() ? nullptr : *found;
}

AppBindingPtr BindingList::findActiveBindingByApp(const std::string& appName) const {
    if (AppBindingPtr pending = findPendingBindingByApp(appName)) return pending;
    return current_ && current_->findApp(appName) ? current_ : nullptr;
}

AppBindingPtr BindingList::findActiveBindingByScene(const std::string& sceneName) const {
    if (AppBindingPtr pending = findPendingBindingByScene(sceneName)) return pending;
    return current_ && current_->sceneName == sceneName ? current_ : nullptr;
}

void BindingList::addBindingToHistory(const AppBindingPtr& binding) {
    history_.push_back(binding);
    // A sixth entry pushes out the oldest, at the front.
    if (history_.size() > kHistoryLength) history_.pop_front();
}

}  // namespace core
