/*
 * Ties the queue to the scheduler: the first callback added starts the per-frame update, and a
 * finished pump ends it.
 */
#include "common/queues/AsyncQueue.h"

#include "engine/base/Scheduler.h"

namespace common {
namespace {

/// After the updates of the scene's nodes.
constexpr int kPumpPriority = 1;

}  // namespace

AsyncQueue::~AsyncQueue() {
    clear();
    // Comes last because a dropped callback may append as it dies, which schedules the pump again.
    unschedulePump();
}

void AsyncQueue::pump() {
    const auto self = witness();
    CallbackQueue::pump();
    // A callback may have destroyed the queue.
    if (!self.expired()) unschedulePump();
}

void AsyncQueue::schedulePump() {
    kivra::scheduler().scheduleUpdate(this, kPumpPriority, [this](float elapsed) { update(elapsed); });
}

void AsyncQueue::unschedulePump() {
    kivra::scheduler().unscheduleUpdate(this);
}

void AsyncQueue::onAdded() {
    if (size() == 1) schedulePump();
}

}  // namespace common
