#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"
#include "engine/web/Protocol.h"

namespace kivra::ui {

/// A web page, one CSS pixel a point. It takes the touches on it, and after a tap the keys too.
///
/// A page may not go to a file, and what it opens in a new window takes its place. Without a browser every
/// load fails.
class WebView : public Widget {
public:
    using UrlCallback = std::function<void(const std::string& url)>;

    /// Where a frame of the page is about to go.
    struct Navigation {
        std::string url;
        /// The address of the page that asked for it, as the browser would send it on; a redirect keeps that
        /// of the navigation that it goes on with. Empty when the engine asked, or the page keeps it back.
        std::string referrer;
        /// Whether a server sent on the navigation that was asked about before.
        bool redirect = false;
    };

    /// Each is optional, is called during a frame, and may do anything with the view.
    struct Callbacks {
        /// Asked before every navigation and redirect of every frame.
        std::function<bool(const Navigation& navigation)> shouldStart;
        /// A new main document is on its way.
        UrlCallback didStart;
        /// It is not coming after all, and the one before it stays.
        UrlCallback didCancel;
        /// Followed by `didFinish`. A status of 400 or above is a failure, and so is a page that has crashed
        /// or hangs, whenever that happens.
        UrlCallback didFail;
        /// Unless it failed, the document has been drawn by now.
        UrlCallback didFinish;
        /// Null when the page has not been drawn yet.
        std::function<void(Texture*)> screenshot;
    };

    WebView();
    ~WebView() override;

    std::string getDescription() const override { return "WebView"; }
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

    void loadURL(const std::string& url);
    void loadHTMLString(const std::string& html, const std::string& baseUrl);
    /// The file is found through the search paths.
    void loadFile(const std::string& file);
    /// False until something is loaded.
    bool hasPage() const { return page_ != web::kNoPage; }
    /// After a failure it tries the load that failed.
    void reload();
    void stopLoading() { send({.kind = web::Kind::Stop}); }

    bool canGoBack() const { return canGoBack_; }
    bool canGoForward() const { return canGoForward_; }
    void goBack() { send({.kind = web::Kind::GoBack}); }
    void goForward() { send({.kind = web::Kind::GoForward}); }

    void evaluateJS(const std::string& script) { send({.kind = web::Kind::Evaluate, .text = script}); }
    /// Whether a document that is wider than the view is shrunk to fit when it has loaded; off at first.
    void setScalesPageToFit(bool scales);
    /// The picture comes in the next frame on stage.
    void takeScreenshot();

protected:
    void draw(Canvas& canvas) override;
    void onSizeChanged() override;
    void onFocusChanged() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void send(web::Message message) const;
    void load(web::Message request);
    void openPage();
    void sendSize() const;
    void sendTouch(web::Kind kind, const Touch& touch) const;
    void onKey(KeyEvent& key) const;

    void onMessage(const web::Message& message);
    void answer(const web::Message& question);
    void report(UrlCallback callback, const web::Message& message) const;
    void showPicture(int width, int height);
    void onBrowserLost();

    Callbacks callbacks_;
    web::PageId page_ = web::kNoPage;
    /// The last load that was asked for, by which a lost page is brought back.
    web::Message request_;
    int loadCount_ = 0;
    bool canGoBack_ = false;
    bool canGoForward_ = false;
    bool scalesToFit_ = false;
    std::vector<char> pixels_;
    Ptr<Texture> picture_;
    Connection keys_;
};

}  // namespace kivra::ui
