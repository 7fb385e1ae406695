/*
 * Keeps listeners by ascending id and calls them synchronously, skipping those of the sender.
 * Handlers may remove listeners or publish again while the map is being walked, so removal takes
 * two steps: marking a listener silences it at once, and cleanUp erases the marked ones when no
 * delivery is running.
 */
#include "core/Bus.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace core {

int Bus::addDataListener(int ownerId, IDataListener* listener) {
    if (!listener || !listener->isValid() || holds(listener)) return 0;
    listeners_[nextListenerId_] = {std::unique_ptr<IDataListener>(listener), ownerId};
    return nextListenerId_++;
}

bool Bus::removeDataListener(int ownerId, int listenerId) {
    const auto found = listeners_.find(listenerId);
    if (found == listeners_.end()) return false;
    ListenerInfo& info = found->second;
    if (info.ownerId != ownerId || info.removalPending) return false;
    markForRemoval(info);
    cleanUp();
    return true;
}

void Bus::removeAppAllDataListeners(int ownerId) {
    for (auto& [id, info] : listeners_) {
        if (info.ownerId == ownerId) markForRemoval(info);
    }
    cleanUp();
}

void Bus::removeAll() {
    for (auto& [id, info] : listeners_) markForRemoval(info);
    cleanUp();
}

void Bus::publishData(int senderId, IData& data) {
    // Ids only grow and the map is sorted by them, so the loop can stop at the first newcomer: if
    // the next id is 4 here, a listener added by a handler gets 4 and is not called.
    const int firstNewId = nextListenerId_;
    ++deliveryDepth_;
    for (const auto& [id, info] : listeners_) {
        if (id >= firstNewId) break;
        if (!info.removalPending && info.ownerId != senderId) info.listener->notify(data);
    }
    --deliveryDepth_;
    cleanUp();
}

bool Bus::holds(const IDataListener* listener) const {
    return std::ranges::any_of(listeners_,
                               [&](const auto& entry) { return entry.second.listener.get() == listener; });
}

void Bus::markForRemoval(ListenerInfo& info) {
    info.removalPending = true;
    sweepPending_ = true;
}

void Bus::cleanUp() {
    // After a nested delivery the depth is still at least 1, so the flag stays set for the outer
    // one to act on.
    if (deliveryDepth_ > 0 || !std::exchange(sweepPending_, false)) return;
    // Deleted only once the map is whole again: what a listener holds may remove other listeners.
    std::vector<std::unique_ptr<IDataListener>> removed;
    for (auto& [id, info] : listeners_) {
        if (info.removalPending) removed.push_back(std::move(info.listener));
    }
    std::erase_if(listeners_, [](const auto& entry) { return entry.second.removalPending; });
}

}  // namespace core
