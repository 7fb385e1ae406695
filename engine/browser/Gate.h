#pragma once

#include <wpe/webkit.h>

#include <map>
#include <set>
#include <string>

#include "engine/browser/Glib.h"
#include "engine/browser/Link.h"

namespace kivra::browser {

/// Decides where a page may go. Each navigation waits for the engine's answer, but none may reach a file
/// that the engine did not load, open a window or save a download. A page that navigates faster than the
/// engine answers is refused until it has caught up.
class Gate {
public:
    Gate(WebKitWebView* view, Link link);

    void permitFile(std::string url) { permittedFiles_.insert(std::move(url)); }
    void answer(int question, bool allowed);
    bool isAwaitingAnswers() const { return !questions_.empty(); }
    /// In whichever frame.
    const std::string& lastAllowedUrl() const { return lastAllowedUrl_; }

private:
    gboolean onDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
    void ask(WebKitPolicyDecision* navigation);
    void judgeResponse(WebKitPolicyDecision* decision);
    WebKitWebView* onNewWindow(WebKitNavigationAction* action);

    WebKitWebView* view_;
    Link link_;
    std::set<std::string> permittedFiles_;
    std::map<int, Owned<WebKitPolicyDecision>> questions_;
    int lastQuestion_ = 0;
    std::size_t unansweredBytes_ = 0;
    std::string lastAllowedUrl_;
    Connections connections_;
};

/// Whether the server says that it could not give the document.
bool isError(WebKitURIResponse* response);

}  // namespace kivra::browser
