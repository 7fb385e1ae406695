#pragma once

#include "common/queues/CallbackQueue.h"

namespace common {

/// Plays view steps in order, holding the next one back while an animation runs. A step pushed on an
/// idle queue runs at once, inside `push_back`.
class UIQueue : private CallbackQueue {
public:
    using CallbackQueue::empty;
    using CallbackQueue::push_back;

    /// Runs steps until one starts an animation.
    void pumpQueue() { pump(); }
    /// An animation began: steps wait until every animation has ended.
    void onStarted() { ++animations_; }
    /// An animation ended. An end without a start only writes an assertion line.
    void onEnded();
    /// Drops the waiting steps and forgets the running animations.
    void reset();
    bool isBusy() const { return animations_ > 0; }

private:
    void onAdded() override { pump(); }
    bool isHeld() const override { return isBusy(); }

    int animations_ = 0;
};

}  // namespace common
