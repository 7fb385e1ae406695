/*
 * Answers WebKit's policy questions for a page. A navigation is held in `questions_` under a
 * number and sent over the link, and stays undecided until `answer` comes with that number.
 * Responses are judged on the spot, and a request for a new window becomes a load in the same
 * view, which is then asked about as other navigations are. The bytes of the waiting URLs are
 * counted, which bounds what a page can pile up.
 */
#include "engine/browser/Gate.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace kivra::browser {
namespace {

constexpr std::size_t kMostUnansweredBytes = 512 * 1024;

/// WebKit gives URLs with their scheme in lower case.
bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
    return std::ranges::find(schemes, url.substr(0, url.find(':'))) != schemes.end();
}

bool isOnTheWeb(std::string_view url) {
    return hasScheme(url, {"http", "https"});
}

bool isLocal(std::string_view url) {
    return url.empty() || hasScheme(url, {"about", "blob", "data", "file", "javascript"});
}

std::string urlOf(WebKitNavigationAction* action) {
    return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

WebKitNavigationAction* actionOf(WebKitPolicyDecision* navigation) {
    return webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(navigation));
}

std::string urlOf(WebKitPolicyDecision* navigation) {
    return urlOf(actionOf(navigation));
}

/// WebKit sets it on the request of a page's navigation, and of its redirects, but not on the engine's own.
std::string referrerOf(WebKitNavigationAction* action) {
    SoupMessageHeaders* headers =
        webkit_uri_request_get_http_headers(webkit_navigation_action_get_request(action));
    const char* referrer = headers ? soup_message_headers_get_one(headers, "Referer") : nullptr;
    return referrer ? referrer : "";
}

void decide(WebKitPolicyDecision* decision, bool goOn) {
    goOn ? webkit_policy_decision_use(decision) : webkit_policy_decision_ignore(decision);
}

}  // namespace

Gate::Gate(WebKitWebView* view, Link link) : view_(view), link_(std::move(link)) {
    connections_.add<&Gate::onDecidePolicy>(view, "decide-policy", this);
    connections_.add<&Gate::onNewWindow>(view, "create", this);
}

gboolean Gate::onDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    // Left to WebKit, whose default goes on to emit "create", handled by `onNewWindow`.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return false;
    type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE ? judgeResponse(decision) : ask(decision);
    return true;
}

void Gate::ask(WebKitPolicyDecision* navigation) {
    // Checked before the new URL is added, so the sum can pass the limit by one URL.
    if (unansweredBytes_ > kMostUnansweredBytes) return decide(navigation, false);
    const std::string url = urlOf(navigation);
    if (hasScheme(url, {"file"}) && !permittedFiles_.contains(url)) return decide(navigation, false);
    unansweredBytes_ += url.size();
    // The reference keeps the decision alive after this signal returns, and the map's entry
    // releases it.
    questions_.emplace(++lastQuestion_, WEBKIT_POLICY_DECISION(g_object_ref(navigation)));
    WebKitNavigationAction* action = actionOf(navigation);
    // The text is the URL and the referrer run together; x is the URL's length in bytes, where the
    // receiver can part them.
    link_.send({.kind = Kind::MayNavigate,
                .number = lastQuestion_,
                .x = static_cast<int>(url.size()),
                .y = webkit_navigation_action_is_redirect(action),
                .text = url + referrerOf(action)});
}

void Gate::answer(int question, bool allowed) {
    const auto asked = questions_.extract(question);
    // An unknown number, or one already answered, changes nothing.
    if (!asked) return;
    const std::string url = urlOf(asked.mapped().get());
    unansweredBytes_ -= url.size();
    // A link such as "mailto:" would fail to load, and take the page with it.
    const bool goesOn = allowed && (isOnTheWeb(url) || isLocal(url));
    // Set before WebKit is let go on, since `Loader` reads it when the load starts.
    if (goesOn) lastAllowedUrl_ = url;
    decide(asked.mapped().get(), goesOn);
}

/// WebKit drops what it cannot show without a word, unless it is told to use it: then the load fails.
void Gate::judgeResponse(WebKitPolicyDecision* decision) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    decide(decision, webkit_response_policy_decision_is_mime_type_supported(response) ||
                         isError(webkit_response_policy_decision_get_response(response)));
}

WebKitWebView* Gate::onNewWindow(WebKitNavigationAction* action) {
    // An empty or local URL, such as "about:blank", is dropped, so that it does not replace the
    // page.
    if (!isLocal(urlOf(action)))
        webkit_web_view_load_request(view_, webkit_navigation_action_get_request(action));
    return nullptr;
}

bool isError(WebKitURIResponse* response) {
    // Client and server errors alike, from 400 up. A document without a response counts as no
    // error.
    return response && webkit_uri_response_get_status_code(response) >= SOUP_STATUS_BAD_REQUEST;
}

}  // namespace kivra::browser
