#include "AssetsManager/update/EventAssetsManagerEx.h"

#include <utility>

#include "AssetsManager/update/AssetsManagerEx.h"
#include "engine/events/EventDispatcher.h"

namespace assets_manager::kivra {

EventAssetsManagerEx::EventAssetsManagerEx(AssetsManagerEx& source, EventCode eventCode)
    : CustomEvent(source.getEventName()), code(eventCode), manager(&source) {}

std::unique_ptr<EventListenerAssetsManagerEx> EventListenerAssetsManagerEx::create(
    const AssetsManagerEx* manager, Callback callback) {
    auto listener = std::make_unique<EventListenerAssetsManagerEx>();
    listener->init(manager, std::move(callback));
    return listener;
}

void EventListenerAssetsManagerEx::init(const AssetsManagerEx* manager, Callback callback) {
    manager_ = manager;
    callback_ = std::move(callback);
}

bool EventListenerAssetsManagerEx::listen(int priority) {
    if (!checkAvailable()) return false;
    connection_ = ::kivra::events().onCustom(
        manager_->getEventName(), priority, [callback = callback_](::kivra::CustomEvent& event) {
            if (const auto* step = dynamic_cast<EventAssetsManagerEx*>(&event)) callback(*step);
        });
    return true;
}

}  // namespace assets_manager::kivra
