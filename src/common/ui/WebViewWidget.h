#pragma once

#include "common/ui/IWebViewWidget.h"
#include "engine/web/WebView.h"

namespace common::ui {

/// The widget over the engine's web view.
class WebViewWidget : public IWebViewWidget {
public:
    ~WebViewWidget() override;

    bool init() override;

    void loadURL(const std::string& url) override;
    void loadHTMLString(const std::string& html, const std::string& baseUrl) override {
        webView_->loadHTMLString(html, baseUrl);
    }
    void loadFile(const std::string& path) override { webView_->loadFile(path); }
    void stopLoading() override;
    void reload() override;
    bool canGoBack() const override { return webView_->canGoBack(); }
    bool canGoForward() const override { return webView_->canGoForward(); }
    void goBack() override { webView_->goBack(); }
    void goForward() override { webView_->goForward(); }
    void evaluateJS(const std::string& script) override { webView_->evaluateJS(script); }
    void setScalesPageToFit(bool scales) override { webView_->setScalesPageToFit(scales); }
    /// This platform's web view has no such setting.
    void setInlineMediaPlayback(bool) override {}
    void makeScreenShot(bool) override { webView_->takeScreenshot(); }
    void setMaxRetries(int retries) override { maxRetries_ = retries; }
    int getMaxRetries() const override { return maxRetries_; }

    /// The page takes the widget's size only now.
    void updateSizeAndPosition() override;
    void setVisible(bool visible) override;
    void setWebViewVisible(bool visible) { webView_->setVisible(visible); }
    /// The engine's web view follows its own size, so there is nothing to do.
    void updateWebViewSize() {}
    void onEnter() override;
    void onExit() override;

private:
    bool onShouldStart(const kivra::ui::WebView::Navigation& navigation);
    void onDidStart(const std::string& url);
    void onDidFinish(const std::string& url);

    bool failed_ = false;
    std::string currentUrl_;
    int maxRetries_ = 0;
    int retries_ = 0;
    kivra::Ptr<kivra::ui::WebView> webView_ = kivra::create<kivra::ui::WebView>();
};

}  // namespace common::ui
