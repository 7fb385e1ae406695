#pragma once

#include <wpe/webkit.h>

#include <functional>
#include <string>

#include "engine/browser/Glib.h"

namespace kivra::browser {

/// Feels how a page's process is doing: tells when it has caught up with what it was given, and ends it
/// when it hangs.
class Pulse {
public:
    Pulse(WebKitWebView* view, std::function<void()> onSettled);
    ~Pulse();

    /// Calls back when the page has reacted to everything so far, and has drawn the result; or, failing
    /// that, after a few seconds.
    void settle();
    /// Calls back now.
    void stopSettling();
    bool isSettling() const { return patience_.isRunning(); }

private:
    void awaitFrame();
    void onFrame(WebKitJavascriptResult* token);
    void beat();

    WebKitWebView* view_;
    std::function<void()> onSettled_;
    int framesToGo_ = 0;
    int awaitedToken_ = 0;
    int missedBeats_ = 0;
    Owned<GCancellable> beats_{g_cancellable_new()};
    Timer patience_;
    Timer nextBeat_;
    Connections connections_;
};

/// Runs a script that shares the page's document, but none of its variables.
void runUnseen(WebKitWebView* view, const std::string& script);

}  // namespace kivra::browser
