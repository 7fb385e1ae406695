#pragma once

#include <wpe/webkit.h>

#include <string>

#include "engine/browser/Gate.h"
#include "engine/browser/Glib.h"
#include "engine/browser/Link.h"
#include "engine/browser/Pulse.h"

namespace kivra::browser {

/// Loads a page's main document, and makes one outcome of WebKit's many signals: finished, failed and
/// finished, or cancelled.
class Loader {
public:
    Loader(WebKitWebView* view, const Gate& gate, Link link);

    /// Each takes the number by which the engine knows the load.
    void loadUrl(int number, const std::string& url);
    void loadHtml(int number, const std::string& html, const std::string& baseUrl);
    void reload(int number);

    void setScalesToFit(bool scales) { scalesToFit_ = scales; }
    /// Stays busy until the page has reacted to what it was just given.
    void settle();
    bool isBusy() const;

private:
    enum class Stage { Done, Requested, Started, Committed, Loaded };

    void expect(int number, std::string url);
    void onLoadChanged(WebKitLoadEvent event);
    void onStarted();
    void onCommitted();
    void onFinished();
    gboolean onLoadFailed(WebKitLoadEvent event, const char* url, GError* error);
    void onLoadingChanged(GParamSpec* property);
    void onProcessEnded(WebKitWebProcessTerminationReason reason);
    void onSettled();

    void fail(const std::string& url);
    void conclude();
    void report(Kind kind) const { link_.send({.kind = kind, .number = number_, .text = url_}); }
    void reportHistory() const;
    std::string shownUrl() const;

    WebKitWebView* view_;
    const Gate& gate_;
    Link link_;
    Pulse pulse_;
    Stage stage_ = Stage::Done;
    int number_ = 0;
    /// What `reload` would load: the URL that was asked for, that failed, or that is showing.
    std::string url_;
    /// Whether the engine asked for this load, and not the page.
    bool requested_ = false;
    bool failed_ = false;
    bool hasDocument_ = false;
    bool scalesToFit_ = false;
    Connections connections_;
};

}  // namespace kivra::browser
