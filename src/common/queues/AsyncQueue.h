#pragma once

#include "common/queues/CallbackQueue.h"

namespace common {

/// A callback queue that pumps itself on the next frame. A callback never runs inside `push_back`,
/// and an empty queue costs the frame nothing.
class AsyncQueue : public CallbackQueue {
public:
    ~AsyncQueue() override;

    void pump() override;
    /// The engine's per-frame call.
    void update(float /*elapsed*/) { pump(); }
    void schedulePump();
    void unschedulePump();

protected:
    void onAdded() override;
};

}  // namespace common
