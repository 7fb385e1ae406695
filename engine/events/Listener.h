#pragma once

#include "engine/events/EventDispatcher.h"

namespace kivra {

/// One registration with the dispatcher. It has the callback of just one kind of event.
struct Listener {
    Priority priority;
    std::string eventName;
    std::function<void(CustomEvent&)> onCustom;
    std::function<void(KeyEvent&)> onKey;
    TouchHandlers touch;
    bool removed = false;
};

}  // namespace kivra
