/*
 * Counts overlapping animations: with two running, the first end leaves the count at 1 and the
 * pump holds.
 */
#include "common/queues/UIQueue.h"

#include "contract/Assertion.h"

namespace common {

void UIQueue::onEnded() {
    if (!verify(isBusy())) return;
    --animations_;
    pump();
}

void UIQueue::reset() {
    clear();
    animations_ = 0;
}

}  // namespace common
