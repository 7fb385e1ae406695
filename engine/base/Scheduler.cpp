/*
 * Keeps two lists, updates sorted by priority and timers in order of adding, and walks them once a
 * frame. Callbacks may change the lists during the walk, so unscheduling only marks an entry as
 * removed, and `sweep` takes the marked ones out once no walk is going on. The lists belong to the
 * main thread; the mutex guards only the posted tasks, which run last, after the sweep.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace kivra {
namespace {

auto ownedBy(Scheduler::Target target) {
    return [target](const auto& entry) { return entry.target == target && !entry.removed; };
}

auto named(Scheduler::Target target, std::string_view key) {
    return [=](const auto& timer) { return ownedBy(target)(timer) && timer.key == key; };
}

void markRemoved(auto& entries, auto matches) {
    for (auto& entry : entries) entry.removed = entry.removed || matches(entry);
}

}  // namespace

void Scheduler::scheduleUpdate(Target target, int priority, Callback callback) {
    if (std::ranges::any_of(updates_, ownedBy(target))) return;
    // Goes behind entries of equal priority, so these run in the order of scheduling. An update
    // added by a running one still runs in that frame if it lands behind it, and otherwise waits
    // for the next.
    const auto later = std::ranges::upper_bound(updates_, priority, {}, &Entry::priority);
    updates_.insert(later, {target, std::move(callback), priority})->paused = isPaused(target);
}

void Scheduler::unscheduleUpdate(Target target) {
    markRemoved(updates_, ownedBy(target));
    sweep();
}

void Scheduler::schedule(Target target, std::string_view key, float interval, Callback callback) {
    addTimer({.target = target, .callback = std::move(callback), .key{key}, .interval = interval});
}

void Scheduler::scheduleOnce(Target target, std::string_view key, float delay,
                             std::function<void()> callback) {
    auto timed = [callback = std::move(callback)](float) { callback(); };
    addTimer({.target = target, .callback = std::move(timed), .key{key}, .interval = delay, .once = true});
}

void Scheduler::addTimer(Entry timer) {
    // Read before the old timer is marked, which may be the only entry that still holds the
    // target's pause.
    timer.paused = isPaused(timer.target);
    timer.birthFrame = frameCount_;
    // Done before the new timer joins the list, or it would match its own key and be removed too.
    markRemoved(timers_, named(timer.target, timer.key));
    timers_.push_back(std::move(timer));
    sweep();
}

void Scheduler::unschedule(Target target, std::string_view key) {
    markRemoved(timers_, named(target, key));
    sweep();
}

bool Scheduler::isScheduled(Target target, std::string_view key) const {
    return std::ranges::any_of(timers_, named(target, key));
}

void Scheduler::unscheduleAll(Target target) {
    markRemoved(timers_, ownedBy(target));
    unscheduleUpdate(target);
}

void Scheduler::setPaused(Target target, bool paused) {
    for (auto* entries : {&updates_, &timers_}) {
        for (Entry& entry : *entries) {
            if (entry.target == target) entry.paused = paused;
        }
    }
}

bool Scheduler::isPaused(Target target) const {
    // The pause lives in the entries, so a target with nothing scheduled is never paused.
    const auto paused = [target](const Entry& entry) { return ownedBy(target)(entry) && entry.paused; };
    return std::ranges::any_of(updates_, paused) || std::ranges::any_of(timers_, paused);
}

void Scheduler::runOnMainThread(std::function<void()> task) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Scheduler::update(float seconds) {
    ++frameCount_;
    updating_ = true;
    for (Entry& entry : updates_) {
        if (!entry.removed && !entry.paused) entry.callback(seconds);
    }
    for (Entry& timer : timers_) advance(timer, seconds);
    updating_ = false;
    sweep();
    runPostedTasks();
}

void Scheduler::advance(Entry& timer, float seconds) {
    // A timer that a callback added in this frame starts counting in the next one.
    if (timer.birthFrame == frameCount_ || timer.removed || timer.paused) return;
    timer.elapsed += seconds;
    if (!hasPassed(timer.interval, timer.elapsed)) return;
    // What is left over counts towards the next tick, but a long frame does not queue up ticks.
    timer.elapsed -= timer.interval;
    // With an interval of 0.5, a total of 0.6 ticks and keeps 0.1; a total of 1.2 leaves 0.7,
    // enough for another tick, and is cut to 0.
    if (hasPassed(timer.interval, timer.elapsed)) timer.elapsed = 0;
    // Set before the call, so the callback finds the key free and may schedule it again.
    timer.removed = timer.once;
    timer.callback(std::max(timer.interval, seconds));
}

void Scheduler::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(postedMutex_);
        // Tasks run without the lock, so they may post more; those wait for the next frame.
        tasks.swap(posted_);
    }
    for (const auto& task : tasks) task();
}

void Scheduler::sweep() {
    if (updating_) return;
    // The callbacks die only once the lists are whole again: what they captured may unschedule in turn.
    std::list<Entry> dead;
    for (auto* entries : {&updates_, &timers_}) {
        for (auto next = entries->begin(); next != entries->end();) {
            if (const auto entry = next++; entry->removed) dead.splice(dead.end(), *entries, entry);
        }
    }
}

void Scheduler::clear() {
    for (auto* entries : {&updates_, &timers_}) markRemoved(*entries, [](const Entry&) { return true; });
    sweep();
    // Declared before the lock and so destroyed after its release: what a task captured may post
    // as it dies.
    std::vector<std::function<void()>> dropped;
    const std::scoped_lock lock(postedMutex_);
    dropped.swap(posted_);
}

size_t Scheduler::size() const {
    return std::ranges::count(updates_, false, &Entry::removed) +
           std::ranges::count(timers_, false, &Entry::removed);
}

Scheduler& scheduler() {
    // Never destroyed, so that static objects and late threads can still reach it at exit.
    static auto& instance = *new Scheduler;
    return instance;
}

}  // namespace kivra
