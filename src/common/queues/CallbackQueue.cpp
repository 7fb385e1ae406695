#include "common/queues/CallbackQueue.h"

#include <utility>

namespace common {

void CallbackQueue::push_back(Callback callback) {
    callbacks_.push_back(std::move(callback));
    onAdded();
}

void CallbackQueue::clear() {
    // What a callback holds may use the queue as it dies, so the queue is emptied first.
    const auto dropped = std::exchange(callbacks_, {});
}

void CallbackQueue::pump() {
    const auto self = witness();
    while (!self.expired() && !empty() && !isHeld()) {
        const Callback next = std::move(callbacks_.front());
        callbacks_.pop_front();
        next();
    }
}

}  // namespace common
