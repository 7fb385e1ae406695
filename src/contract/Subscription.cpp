/*
 * Removes its bus listener on cancelling, unless the core has already gone.
 */
#include "contract/Subscription.h"

#include <utility>

#include "contract/ICore.h"

namespace core {

Subscription::Subscription(ICore& core, int listenerId) : core_(core.weak()), listenerId_(listenerId) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    cancel();
    core_ = std::move(other.core_);
    listenerId_ = other.listenerId_;
    return *this;
}

void Subscription::cancel() {
    // Emptying core_ before the call makes a repeated or nested cancel do nothing.
    if (const auto core = std::exchange(core_, {}).lock()) core->removeDataListener(listenerId_);
}

}  // namespace core
