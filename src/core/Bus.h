#pragma once

#include <map>
#include <memory>

#include "contract/GenericDataListener.h"

namespace core {

/// Hands a message to every listener of every app but its sender. Listeners may come and go during a
/// delivery: one that is removed is never called again, and is deleted when the outermost delivery ends.
class Bus {
public:
    ~Bus() { removeAll(); }

    /// Takes the listener over and returns its id. A null, invalid or already registered one is refused
    /// with 0 and stays the caller's.
    int addDataListener(int ownerId, IDataListener* listener);
    /// False when the owner has no such listener.
    bool removeDataListener(int ownerId, int listenerId);
    void removeAppAllDataListeners(int ownerId);
    void removeAll();

    /// Delivers at once. A listener that is added meanwhile hears only later messages.
    void publishData(int senderId, IData& data);

private:
    struct ListenerInfo {
        std::unique_ptr<IDataListener> listener;
        int ownerId = 0;
        bool removalPending = false;
    };

    bool holds(const IDataListener* listener) const;
    void markForRemoval(ListenerInfo& info);
    void cleanUp();

    std::map<int, ListenerInfo> listeners_;
    int nextListenerId_ = 1;
    int deliveryDepth_ = 0;
    bool sweepPending_ = false;
};

}  // namespace core
