#pragma once

#include <functional>
#include <list>

#include "common/queues/Lifetime.h"

namespace common {

/// Callbacks that wait, first in first out, until their owner pumps them. Destroying the queue drops
/// them unrun; a running callback may do that too.
class CallbackQueue {
public:
    using Callback = std::function<void()>;

    CallbackQueue() = default;
    CallbackQueue(const CallbackQueue&) = delete;
    CallbackQueue& operator=(const CallbackQueue&) = delete;
    virtual ~CallbackQueue() = default;

    void push_back(Callback callback);
    /// Drops every waiting callback unrun.
    void clear();
    /// Runs callbacks until none is left, including those that they append.
    virtual void pump();
    bool empty() const { return callbacks_.empty(); }
    std::size_t size() const { return callbacks_.size(); }

protected:
    /// Called after every append.
    virtual void onAdded() {}
    /// Whether a pump must stop short of the next callback.
    virtual bool isHeld() const { return false; }
    Lifetime::Witness witness() const { return lifetime_.witness(); }

private:
    std::list<Callback> callbacks_;
    Lifetime lifetime_;
};

}  // namespace common
