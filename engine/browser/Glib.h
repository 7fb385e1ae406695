// GLib's objects, signals and timers, with C++ lifetimes.
#pragma once

#include <glib-object.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kivra::browser {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

/// Holds one reference to a GObject.
template <class T>
using Owned = std::unique_ptr<T, Unref>;

template <auto Method>
struct SignalAdapter;

template <class Receiver, class Result, class... Args, Result (Receiver::*Method)(Args...)>
struct SignalAdapter<Method> {
    static Result call(gpointer /*sender*/, Args... args, gpointer receiver) {
        return (static_cast<Receiver*>(receiver)->*Method)(args...);
    }
};

/// The signal connections of one receiver, which end with it.
class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    ~Connections() { clear(); }

    /// The method takes exactly the signal's arguments, without the sender. The sender must outlive this.
    template <auto Method>
    void add(gpointer sender, const char* signal, gpointer receiver) {
        const auto call = reinterpret_cast<GCallback>(&SignalAdapter<Method>::call);
        handlers_.emplace_back(sender, g_signal_connect(sender, signal, call, receiver));
    }

    void clear() {
        for (const auto& [sender, id] : std::exchange(handlers_, {})) g_signal_handler_disconnect(sender, id);
    }

private:
    std::vector<std::pair<gpointer, gulong>> handlers_;
};

/// Calls back once, unless it is stopped, started again or destroyed first. The callback may do all three.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(std::chrono::milliseconds delay, std::function<void()> callback) {
        stop();
        callback_ = std::move(callback);
        source_ = g_timeout_add(static_cast<guint>(delay.count()), &Timer::fire, this);
    }

    void stop() {
        if (source_) g_source_remove(std::exchange(source_, 0));
    }

    bool isRunning() const { return source_ != 0; }

private:
    static gboolean fire(gpointer data) {
        auto& timer = *static_cast<Timer*>(data);
        timer.source_ = 0;
        std::exchange(timer.callback_, {})();
        return G_SOURCE_REMOVE;
    }

    guint source_ = 0;
    std::function<void()> callback_;
};

}  // namespace kivra::browser
