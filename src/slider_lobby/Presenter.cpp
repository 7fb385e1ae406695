/*
 * Carries out the presenter calls that do more than pass an argument on. A new offer resets the
 * bar before it is filled again.
 */
#include "slider_lobby/Presenter.h"

#include "common/language/LanguageListener.h"

namespace slider_lobby {

void Presenter::setScoreboardHeight(int height) {
    if (height >= 0) view_.setScoreboardHeight(height);
}

void Presenter::reset() {
    view_.reset();
    queue_.reset();
}

void Presenter::update() {
    reset();
    updateSliderMenu();
}

void Presenter::updateInfoData(const GameInfoData& info) {
    // The info is captured by value, since the queue may run this after the caller's object is
    // gone.
    queue_.push_back([this, info] { view_.updateInfoData(info); });
}

void Presenter::onLanguageChanged() {
    common::announceLanguageChange();
}

void Presenter::onItemActivated(ESMItem item) {
    // The model checks for a running round when the queued tap runs, not when it is made.
    queue_.push_back([this, item] { model_.activateItem(item); });
}

void Presenter::updateSliderMenu() {
    std::vector<ESMItem> items;
    // The map yields the items by id; the strip puts them in table order.
    for (const auto& [item, scene] : model_.getAppScenes()) items.push_back(item);
    view_.setVisible(true);
    view_.setSliderMenuItems(items);
}

}  // namespace slider_lobby
