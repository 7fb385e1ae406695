#pragma once

#include <string>

#include "common/signals/Signal.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"
#include "engine/web/WebView.h"

namespace common::ui {

/// A web page that is tried again when it fails to load. It is hidden at first.
class IWebViewWidget : public kivra::ui::Widget {
public:
    using UrlSignal = simpsig::Signal<const std::string&>;

    static IWebViewWidget* create();

    virtual void loadURL(const std::string& url) = 0;
    virtual void loadHTMLString(const std::string& html, const std::string& baseUrl) = 0;
    virtual void loadFile(const std::string& path) = 0;
    virtual void stopLoading() = 0;
    virtual void reload() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void evaluateJS(const std::string& script) = 0;
    virtual void setScalesPageToFit(bool scales) = 0;
    virtual void setInlineMediaPlayback(bool playsInline) = 0;
    /// The picture comes through `screenshotSignal`.
    virtual void makeScreenShot(bool afterUpdates) = 0;
    /// For each `loadURL`; 0 at first.
    virtual void setMaxRetries(int retries) = 0;
    virtual int getMaxRetries() const = 0;

    /// Asked about every navigation but one to the URL of the last `loadURL`. One yes allows it, and so does
    /// having nobody to ask.
    simpsig::Signal2<simpsig::aggregator::AnySucceeded, const kivra::ui::WebView::Navigation&>
        shouldStartSignal;
    /// A new main document is on its way.
    UrlSignal startedSignal;
    /// It is not coming after all, and the one before it stays.
    UrlSignal cancelledSignal;
    UrlSignal finishedSignal;
    /// In place of `finishedSignal`, when no retry is left.
    UrlSignal failedSignal;
    simpsig::Signal<kivra::Texture*> screenshotSignal;
};

}  // namespace common::ui
