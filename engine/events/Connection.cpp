/*
 * Ends a listener by removing it from the dispatcher.
 */
#include "engine/events/Connection.h"

#include <utility>

#include "engine/events/EventDispatcher.h"

namespace kivra {

Connection& Connection::operator=(Connection&& other) noexcept {
    // The old listener moves into `replaced`, whose destructor removes it when the new one is
    // already in place.
    const Connection replaced(std::exchange(listener_, std::move(other.listener_)));
    return *this;
}

void Connection::reset() {
    if (const auto listener = std::move(listener_)) events().remove(*listener);
}

}  // namespace kivra
