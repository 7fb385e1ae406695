#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kivra {

/// Runs callbacks as game time passes. Each frame it runs the updates by priority, then the timers that
/// are due, then what was posted to the main thread.
///
/// A callback belongs to a target, which is any address; a target that is not a node unschedules itself
/// before it dies. A callback may schedule and unschedule anything, itself included.
class Scheduler {
public:
    using Target = const void*;
    /// Takes the seconds since it last ran.
    using Callback = std::function<void(float seconds)>;

    /// Runs `callback` every frame, lower priorities first. A target has one update; a second is ignored.
    void scheduleUpdate(Target target, int priority, Callback callback);
    void unscheduleUpdate(Target target);

    /// Runs `callback` each time `interval` seconds have passed, at most once a frame. It replaces the
    /// target's timer of the same key.
    void schedule(Target target, std::string_view key, float interval, Callback callback);
    /// The same, but the timer is gone by the time that it calls, once, after `delay` seconds.
    void scheduleOnce(Target target, std::string_view key, float delay, std::function<void()> callback);
    void unschedule(Target target, std::string_view key);
    bool isScheduled(Target target, std::string_view key) const;

    /// Removes the target's update and its timers.
    void unscheduleAll(Target target);

    /// Stops time for the callbacks that the target has now, and for those that join them.
    void pause(Target target) { setPaused(target, true); }
    void resume(Target target) { setPaused(target, false); }
    bool isPaused(Target target) const;

    /// Runs `task` in the next frame, in the order of posting. The one call that any thread may make.
    void runOnMainThread(std::function<void()> task);

    /// Runs one frame.
    void update(float seconds);
    /// How many frames have begun.
    uint64_t getFrameCount() const { return frameCount_; }
    /// Forgets every callback and task.
    void clear();
    /// How many updates and timers are scheduled.
    size_t size() const;

private:
    struct Entry {
        Target target;
        Callback callback;
        int priority = 0;
        std::string key;
        float interval = 0;
        double elapsed = 0;
        bool once = false;
        bool paused = false;
        bool removed = false;
        uint64_t birthFrame = 0;
    };

    void addTimer(Entry timer);
    void setPaused(Target target, bool paused);
    void advance(Entry& timer, float seconds);
    void runPostedTasks();
    void sweep();

    std::list<Entry> updates_;
    std::list<Entry> timers_;
    uint64_t frameCount_ = 0;
    bool updating_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

/// The process's scheduler. It always exists.
Scheduler& scheduler();

}  // namespace kivra
