#pragma once

#include <functional>
#include <string>

namespace common {

/// A named repeating timer on the engine's scheduler. Its callback may stop, restart or destroy it,
/// and never fires once it is destroyed.
class CasinoTimer {
public:
    using Callback = std::function<void(float elapsed)>;

    CasinoTimer() = default;
    CasinoTimer(Callback callback, float interval, bool paused = false, const std::string& key = {});
    CasinoTimer(const CasinoTimer&) = delete;
    CasinoTimer& operator=(const CasinoTimer&) = delete;
    ~CasinoTimer() { stop(); }

    /// Calls back every `interval` seconds (every frame for 0) in place of whatever ran before. An
    /// empty key is made from the timer's address. It cannot fail.
    bool start(Callback callback, float interval, bool paused = false, const std::string& key = {});
    void stop();
    /// False when the timer is not started.
    bool pause();
    /// False when the timer is not started.
    bool resume();
    bool isPaused() const;
    bool isStarted() const { return !key_.empty(); }

private:
    std::string key_;
};

}  // namespace common
