/*
 * Wraps one scheduler entry, with `key_` doubling as the started flag: it is set just before
 * scheduling and emptied on stop.
 */
#include "common/queues/CasinoTimer.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/Scheduler.h"

namespace common {

using kivra::scheduler;

CasinoTimer::CasinoTimer(Callback callback, float interval, bool paused, const std::string& key) {
    start(std::move(callback), interval, paused, key);
}

bool CasinoTimer::start(Callback callback, float interval, bool paused, const std::string& key) {
    stop();
    // Timers without a key get distinct ones while they coexist, such as "timer_0x7f10" for an
    // object at that address.
    key_ = key.empty() ? fmt::format("timer_{}", static_cast<const void*>(this)) : key;
    scheduler().schedule(this, key_, interval, std::move(callback));
    // Must follow the lines above, since `pause` does nothing while `key_` is empty.
    if (paused) pause();
    return true;
}

void CasinoTimer::stop() {
    // `key_` is already empty when `unschedule` runs, so a nested `stop` does nothing.
    if (isStarted()) scheduler().unschedule(this, std::exchange(key_, {}));
}

bool CasinoTimer::pause() {
    if (isStarted()) scheduler().pause(this);
    return isStarted();
}

bool CasinoTimer::resume() {
    if (isStarted()) scheduler().resume(this);
    return isStarted();
}

bool CasinoTimer::isPaused() const {
    return isStarted() && scheduler().isPaused(this);
}

}  // namespace common
