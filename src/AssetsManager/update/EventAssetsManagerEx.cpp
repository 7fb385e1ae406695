#include "AssetsManager/update/EventAssetsManagerEx.h"

#include "AssetsManager/update/AssetsManagerEx.h"
#include "engine/events/EventDispatcher.h"

namespace assets_manager::kivra {

EventAssetsManagerEx::EventAssetsManagerEx(AssetsManagerEx& source, EventCode eventCode)
    : CustomEvent(source.getEventName()), code(eventCode), manager(&source) {}

bool EventListenerAssetsManagerEx::listen(int priority) {
    if (!checkAvailable()) return false;
    connection_ = ::kivra::events().onCustom(
        manager_->getEventName(), priority, [callback = callback_](::kivra::CustomEvent& event) {
            if (const auto* step = dynamic_cast<EventAssetsManagerEx*>(&event)) callback(*step);
        });
    return true;
}

}  // namespace assets_manager::kivra
