/*
 * Looks a channel's reactor up in the cache and asks the factory only on a miss.
 */
#include "core/ControllerImpl.h"

namespace core {

ICommandReactor* ControllerImpl::getReactor(int id) {
    if (ICommandReactor* cached = getReactorFromCache(id)) return cached;
    ICommandReactor* created = factory_ ? factory_->createReactor(id) : nullptr;
    // The map owns the reactor, and callers only borrow the pointer.
    if (created) reactors_[id].reset(created);
    return created;
}

ICommandReactor* ControllerImpl::getReactorFromCache(int id) const {
    const auto found = reactors_.find(id);
    return found == reactors_.end() ? nullptr : found->second.get();
}

}  // namespace core
