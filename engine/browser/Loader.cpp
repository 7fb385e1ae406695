/*
 * Follows a load through its stages and tells the engine how it started and ended. A request sets
 * `Requested`, WebKit's signals move it on to `Started`, `Committed` and `Loaded`, and `conclude`
 * sends the end and sets `Done`. A page that arrives is not finished at once: it first has to
 * settle, after which `onSettled` concludes. A page may also navigate by itself, which enters at
 * `Started` and keeps the number of the last request.
 */
#include "engine/browser/Loader.h"

#include <string>
#include <utility>

namespace kivra::browser {
namespace {

// A document 800 wide in a view of 400 is zoomed to 0.5; the 1 keeps a narrow one from being
// enlarged.
constexpr char kShrinkToFit[] =
    "document.documentElement.style.zoom = Math.min(1, innerWidth / document.documentElement.scrollWidth)";

bool isCancellation(const GError* error) {
    return g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
           g_error_matches(error, WEBKIT_POLICY_ERROR,
                           WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
}

}  // namespace

Loader::Loader(WebKitWebView* view, const Gate& gate, Link link)
    : view_(view), gate_(gate), link_(std::move(link)), pulse_(view, [this] { onSettled(); }) {
    connections_.add<&Loader::onLoadChanged>(view, "load-changed", this);
    connections_.add<&Loader::onLoadFailed>(view, "load-failed", this);
    connections_.add<&Loader::onLoadingChanged>(view, "notify::is-loading", this);
    connections_.add<&Loader::onProcessEnded>(view, "web-process-terminated", this);
}

void Loader::loadUrl(int number, const std::string& url) {
    // Comes before the load call, so that signals from it find the new number and stage.
    expect(number, url);
    webkit_web_view_load_uri(view_, url_.c_str());
}

void Loader::loadHtml(int number, const std::string& html, const std::string& baseUrl) {
    expect(number, baseUrl);
    webkit_web_view_load_html(view_, html.c_str(), baseUrl.empty() ? nullptr : baseUrl.c_str());
}

void Loader::reload(int number) {
    // WebKit would reload the last document that arrived, which is not the one that failed.
    if (failed_) return loadUrl(number, url_);
    expect(number, shownUrl());
    webkit_web_view_reload(view_);
}

void Loader::settle() {
    if (hasDocument_) pulse_.settle();
}

bool Loader::isBusy() const {
    return webkit_web_view_is_loading(view_) || pulse_.isSettling();
}

// The URL is taken by value, because `reload` passes `url_` itself through `loadUrl`.
void Loader::expect(int number, std::string url) {
    number_ = number;
    url_ = std::move(url);
    stage_ = Stage::Requested;
    failed_ = false;
}

void Loader::onLoadChanged(WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_STARTED) return onStarted();
    // The rest is about the load that the requested one replaces.
    if (stage_ == Stage::Requested) return;
    if (event == WEBKIT_LOAD_COMMITTED) onCommitted();
    if (event == WEBKIT_LOAD_FINISHED) onFinished();
}

void Loader::onStarted() {
    // The previous page was still settling; its end must go out before the new start.
    if (stage_ == Stage::Loaded) conclude();
    requested_ = std::exchange(stage_, Stage::Started) == Stage::Requested;
    failed_ = false;
    // WebKit does not say where a page is going until it has arrived.
    link_.send(
        {.kind = Kind::Started, .number = number_, .text = requested_ ? url_ : gate_.lastAllowedUrl()});
}

void Loader::onCommitted() {
    WebKitWebResource* document = webkit_web_view_get_main_resource(view_);
    stage_ = Stage::Committed;
    if (document && isError(webkit_web_resource_get_response(document))) fail(shownUrl());
    // An error page counts as no document, so nothing waits for it to settle.
    hasDocument_ = !failed_;
}

void Loader::onFinished() {
    // A load that was given up before the first document has no page to wait for.
    if (failed_ || (stage_ == Stage::Started && !hasDocument_)) return conclude();
    // A load given up while an earlier document still shows stays at `Started`; once the page has
    // settled, it is reported as `Cancelled`.
    if (stage_ != Stage::Committed) return;
    stage_ = Stage::Loaded;
    url_ = shownUrl();
    if (scalesToFit_) runUnseen(view_, kShrinkToFit);
    settle();
}

gboolean Loader::onLoadFailed(WebKitLoadEvent, const char* url, GError* error) {
    // Until the requested load starts, a failure belongs to the one it replaces. A cancellation is
    // no failure either.
    if (stage_ != Stage::Requested && !isCancellation(error)) fail(url);
    return true;  // or WebKit would load an error page of its own
}

void Loader::fail(const std::string& url) {
    failed_ = true;
    // A failed request keeps the URL that was asked for, so `reload` tries that one again.
    if (!requested_) url_ = url;
}

void Loader::onLoadingChanged(GParamSpec*) {
    if (webkit_web_view_is_loading(view_)) return;
    hasDocument_ ? pulse_.settle() : pulse_.stopSettling();
}

void Loader::onProcessEnded(WebKitWebProcessTerminationReason) {
    // Moves even a finished page out of `Done`, or `conclude` would return before reporting the
    // failure.
    stage_ = Stage::Started;
    failed_ = true;
    hasDocument_ = false;
    conclude();
    pulse_.stopSettling();
}

void Loader::onSettled() {
    if (hasDocument_ && !webkit_web_view_is_loading(view_)) conclude();
    link_.workDone();
}

void Loader::conclude() {
    reportHistory();
    // The exchange lets one end go out for a load, however often this is called. A failure sends
    // `Failed` and then `Finished`.
    const Stage reached = std::exchange(stage_, Stage::Done);
    if (reached == Stage::Done) return;
    if (failed_) report(Kind::Failed);
    // A request for a place in the document that is showing is met without a load.
    const bool arrived = reached >= Stage::Committed || (reached == Stage::Requested && url_ == shownUrl());
    report(failed_ || arrived ? Kind::Finished : Kind::Cancelled);
    if (!failed_) url_ = shownUrl();
}

void Loader::reportHistory() const {
    // The two flags travel as numbers, back in x and forward in y.
    link_.send({.kind = Kind::History,
                .x = webkit_web_view_can_go_back(view_),
                .y = webkit_web_view_can_go_forward(view_)});
}

std::string Loader::shownUrl() const {
    const char* url = webkit_web_view_get_uri(view_);
    return url ? url : "";
}

}  // namespace kivra::browser
