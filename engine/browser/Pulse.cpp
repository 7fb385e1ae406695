/*
 * Watches a web process in two independent ways. To settle, it asks the page for one animation
 * frame after another and calls back after the last, or when patience runs out. Meanwhile a beat
 * puts a question to the process each second, and too many beats without an answer end the
 * process. Scripts run in a world of their own, where the page's scripts cannot see the message
 * handler.
 */
#include "engine/browser/Pulse.h"

#include <utility>

namespace kivra::browser {
namespace {

using namespace std::chrono_literals;

constexpr char kOwnWorld[] = "kivra";

/// A tap passes between the processes five times before it is a navigation.
constexpr int kFramesToSettle = 6;
constexpr auto kPatience = 5s;

constexpr auto kBeat = 1s;
// If the question at second 1 and those after it go unanswered, the count reaches 16 at second 16,
// and the process is ended.
constexpr int kMissedBeatsOfAHang = 15;

}  // namespace

Pulse::Pulse(WebKitWebView* view, std::function<void()> onSettled)
    : view_(view), onSettled_(std::move(onSettled)) {
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
    // Connected before the handler is registered, so that no message arrives unheard.
    connections_.add<&Pulse::onFrame>(content, "script-message-received::frame", this);
    webkit_user_content_manager_register_script_message_handler_in_world(content, "frame", kOwnWorld);
    nextBeat_.start(kBeat, [this] { beat(); });
}

Pulse::~Pulse() {
    // A pending question still gets its callback after this, when the pulse is gone. The cancelled
    // state is what tells that callback to leave `self` alone.
    g_cancellable_cancel(beats_.get());
}

void Pulse::settle() {
    framesToGo_ = kFramesToSettle;
    patience_.start(kPatience, onSettled_);
    awaitFrame();
}

void Pulse::stopSettling() {
    // Stopped first, so that the callback already finds `isSettling` false.
    patience_.stop();
    onSettled_();
}

void Pulse::awaitFrame() {
    runUnseen(view_, "void requestAnimationFrame(() => webkit.messageHandlers.frame.postMessage(" +
                         std::to_string(++awaitedToken_) + "))");
}

void Pulse::onFrame(WebKitJavascriptResult* token) {
    // Each request has a new token, so a frame left over from an earlier `settle` does not count
    // towards the present one.
    if (!isSettling() || jsc_value_to_int32(webkit_javascript_result_get_js_value(token)) != awaitedToken_)
        return;
    --framesToGo_ > 0 ? awaitFrame() : stopSettling();
}

/// Any question that the page's own thread must answer would do, and this one has no effect.
void Pulse::beat() {
    nextBeat_.start(kBeat, [this] { beat(); });
    if (++missedBeats_ > kMissedBeatsOfAHang) {
        // Another process may take the place of this one, and starts with a clean count.
        missedBeats_ = 0;
        return webkit_web_view_terminate_web_process(view_);
    }
    const auto onAnswer = [](GObject*, GAsyncResult* answer, gpointer self) {
        const bool destroyed = g_cancellable_is_cancelled(g_task_get_cancellable(G_TASK(answer)));
        if (!destroyed) static_cast<Pulse*>(self)->missedBeats_ = 0;
    };
    webkit_web_view_can_execute_editing_command(view_, WEBKIT_EDITING_COMMAND_COPY, beats_.get(), onAnswer,
                                                this);
}

void runUnseen(WebKitWebView* view, const std::string& script) {
    webkit_web_view_run_javascript_in_world(view, script.c_str(), kOwnWorld, nullptr, nullptr, nullptr);
}

}  // namespace kivra::browser
