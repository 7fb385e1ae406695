#pragma once

#include <functional>
#include <memory>
#include <string>

#include "contract/UpdateMessages.h"
#include "engine/events/Connection.h"
#include "engine/events/Events.h"

namespace assets_manager::kivra {

class AssetsManagerEx;

/// One step of a check or an update, as the engine's dispatcher delivers it.
struct EventAssetsManagerEx : ::kivra::CustomEvent {
    using EventCode = assets_manager::EventCode;

    EventAssetsManagerEx(AssetsManagerEx& source, EventCode eventCode);

    EventCode code;
    AssetsManagerEx* manager;
    std::string message;
    std::string assetId;
    int curlEasyCode = 0;
    int curlMultiCode = 0;
    float percent = 0;
    float percentByFile = 0;
};

/// Hears the events of one manager, from `listen` until it is destroyed, which its callback may do.
class EventListenerAssetsManagerEx {
public:
    using Callback = std::function<void(const EventAssetsManagerEx&)>;

    static std::unique_ptr<EventListenerAssetsManagerEx> create(const AssetsManagerEx* manager,
                                                                Callback callback);
    /// Gives it its manager and its callback, for the next `listen`.
    void init(const AssetsManagerEx* manager, Callback callback);

    /// A like listener that is not listening yet.
    std::unique_ptr<EventListenerAssetsManagerEx> clone() const { return create(manager_, callback_); }
    bool checkAvailable() const { return manager_ && callback_; }
    /// False when it lacks its manager or its callback.
    bool listen(int priority);

private:
    const AssetsManagerEx* manager_ = nullptr;
    Callback callback_;
    ::kivra::Connection connection_;
};

}  // namespace assets_manager::kivra
