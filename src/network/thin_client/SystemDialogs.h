#pragma once

#include <functional>
#include <list>
#include <string>

#include "contract/IViewManager.h"
#include "contract/StringMap.h"
#include "contract/Subscription.h"

namespace thin_client {

/// Numbers the requests for a turn to show a dialog, across all games.
int getNextId();

/// A game's dealings with the dialog service over the bus. No callback is called once it is destroyed.
class SystemDialogs {
public:
    using OnResult = std::function<void(const common::StringMap& result)>;

    explicit SystemDialogs(core::ICore& core) : core_(core) {}

    /// Runs the step when the service says that no other dialog is in the way.
    void whenAllowed(std::function<void()> step);

    void open(core::DialogType placement, const std::string& dialogType, common::StringMap properties,
              OnResult onResult);
    void close(const std::string& dialogType);
    /// From `open` until its result.
    bool isOpen() const { return isOpen_; }

private:
    /// Calls back for the first message that is `wanted`, and stops listening.
    template <class Message>
    void listenOnce(std::function<bool(const Message&)> wanted, std::function<void(const Message&)> callback);

    core::ICore& core_;
    std::list<core::Subscription> waiting_;
    bool isOpen_ = false;
};

}  // namespace thin_client
