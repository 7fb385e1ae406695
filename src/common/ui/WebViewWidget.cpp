#include "common/ui/WebViewWidget.h"

#include "common/url/UrlProcessor.h"

namespace common::ui {

IWebViewWidget* IWebViewWidget::create() {
    return kivra::create<WebViewWidget>();
}

WebViewWidget::~WebViewWidget() {
    webView_->setCallbacks({});
    if (webView_->hasPage()) webView_->loadURL("about:blank");
}

bool WebViewWidget::init() {
    webView_->setName("page");
    webView_->setAnchorPoint(kivra::kAnchorBottomLeft);
    webView_->setScalesPageToFit(false);
    webView_->setCallbacks({
        .shouldStart = [this](const auto& navigation) { return onShouldStart(navigation); },
        .didStart = [this](const std::string& url) { onDidStart(url); },
        .didCancel = [this](const std::string& url) { cancelledSignal.trigger(url); },
        .didFail = [this](const std::string&) { failed_ = true; },
        .didFinish = [this](const std::string& url) { onDidFinish(url); },
        .screenshot = [this](kivra::Texture* picture) { screenshotSignal.trigger(picture); },
    });
    addChild(webView_);
    setVisible(false);
    return true;
}

void WebViewWidget::loadURL(const std::string& url) {
    currentUrl_ = url;
    failed_ = false;
    retries_ = 0;
    webView_->loadURL(url);
}

void WebViewWidget::stopLoading() {
    currentUrl_.clear();
    webView_->stopLoading();
}

void WebViewWidget::reload() {
    failed_ = false;
    webView_->reload();
}

void WebViewWidget::updateSizeAndPosition() {
    webView_->setContentSize(getContentSize());
    webView_->updateSizeAndPosition();
}

void WebViewWidget::setVisible(bool visible) {
    if (visible == isVisible()) return;
    IWebViewWidget::setVisible(visible);
    setWebViewVisible(visible);
}

void WebViewWidget::onEnter() {
    IWebViewWidget::onEnter();
    setWebViewVisible(isVisible());
}

void WebViewWidget::onExit() {
    IWebViewWidget::onExit();
    setWebViewVisible(false);
}

bool WebViewWidget::onShouldStart(const kivra::ui::WebView::Navigation& navigation) {
    return UrlProcessor::matchUrls(navigation.url, currentUrl_) || shouldStartSignal.empty() ||
           shouldStartSignal.trigger(navigation);
}

void WebViewWidget::onDidStart(const std::string& url) {
    failed_ = false;
    startedSignal.trigger(url);
}

void WebViewWidget::onDidFinish(const std::string& url) {
    if (!failed_) return finishedSignal.trigger(url);
    if (retries_ >= maxRetries_) return failedSignal.trigger(url);
    ++retries_;
    reload();
}

}  // namespace common::ui
