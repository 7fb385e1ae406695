/*
 * Shows a web page that a separate browser program draws, by trading messages with it. Loads,
 * input and size changes go out through `send`, which stamps them with the page; replies enter at
 * `onMessage` and end in a callback, an answer or a new picture. The first load opens the page, as
 * does the next one after the browser has been lost. `loadCount_` numbers the loads and ties an
 * outcome to the load that asked for it.
 */
#include "engine/web/WebView.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/files/Files.h"
#include "engine/render/Canvas.h"
#include "engine/web/Browser.h"

namespace kivra::ui {
namespace {

using web::browser;
using web::Kind;
using web::Message;

// Drops the fraction and keeps the result between 1 and 8192, so that a picture is never empty or
// too large for its room in the file: 320.7 gives 320, 0 gives 1 and 9000 gives 8192. Touch points
// go through it too.
int wholePixels(float length) {
    return static_cast<int>(std::clamp<float>(length, 1, web::kLongestSide));
}

Ptr<Texture> blankPicture(Size pixels) {
    return Texture::blank(wholePixels(pixels.width), wholePixels(pixels.height), 1, Texture::Format::Bgra);
}

void fill(Texture& picture, const std::vector<char>& pixels) {
    picture.update(pixels.data(), wholePixels(picture.getPixelSize().width) * web::kBytesPerPixel);
}

}  // namespace

WebView::WebView() {
    setTouchEnabled(true);
    setClippingEnabled(true);
}

WebView::~WebView() {
    browser().close(page_);
}

// To the page

void WebView::loadURL(const std::string& url) {
    load({.kind = Kind::LoadUrl, .text = url});
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseUrl) {
    load({.kind = Kind::LoadHtml, .x = static_cast<int>(baseUrl.size()), .text = baseUrl + html});
}

void WebView::loadFile(const std::string& file) {
    const std::string path = files::find(file);
    load({.kind = Kind::LoadFile, .text = path.empty() ? file : path});
}

void WebView::reload() {
    // Counts as a load of its own, so that late outcomes of the one before are dropped. `request_`
    // keeps its old number here; `load` numbers it anew when it is used again.
    if (hasPage()) return send({.kind = Kind::Reload, .number = ++loadCount_});
    if (loadCount_ > 0) load(request_);
}

void WebView::setScalesPageToFit(bool scales) {
    scalesToFit_ = scales;
    send({.kind = Kind::ScaleToFit, .x = scales});
}

void WebView::takeScreenshot() {
    scheduleOnce("screenshot", 0, [this] {
        const Ptr<Texture> copy = picture_ ? blankPicture(picture_->getPixelSize()) : nullptr;
        if (copy) fill(*copy, pixels_);
        if (const auto callback = callbacks_.screenshot) callback(copy);
    });
}

void WebView::send(Message message) const {
    message.page = page_;
    browser().send(message);
}

void WebView::load(Message request) {
    if (!hasPage()) openPage();
    request_ = std::move(request);
    request_.number = ++loadCount_;
    send(request_);
}

void WebView::openPage() {
    page_ = browser().open([this](const Message& message) { onMessage(message); });
    // A new page knows nothing of the view, so its size and scaling go out ahead of the request
    // that `load` sends next.
    sendSize();
    setScalesPageToFit(scalesToFit_);
}

void WebView::onSizeChanged() {
    Widget::onSizeChanged();
    sendSize();
}

void WebView::sendSize() const {
    const Size size = getContentSize();
    send({.kind = Kind::Resize, .x = wholePixels(size.width), .y = wholePixels(size.height)});
}

// Input

bool WebView::onTouchBegan(const Touch& touch) {
    const bool hit = Widget::onTouchBegan(touch);
    setFocused(hit);
    if (hit) sendTouch(Kind::TouchDown, touch);
    return hit;
}

void WebView::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    sendTouch(Kind::TouchMove, touch);
}

void WebView::onTouchEnded(const Touch& touch) {
    Widget::onTouchEnded(touch);
    sendTouch(Kind::TouchUp, touch);
}

void WebView::sendTouch(Kind kind, const Touch& touch) const {
    const Vec2 point = convertToNodeSpace(touch.location);
    // Node space counts y up from the bottom and the page counts it down from the top: in a view
    // 480 high, a y of 100 is sent as 380.
    send({.kind = kind, .x = wholePixels(point.x), .y = wholePixels(getContentSize().height - point.y)});
}

void WebView::onFocusChanged() {
    keys_ = isFocused() ? events().onKey(this, [this](KeyEvent& key) { onKey(key); }) : Connection();
}

void WebView::onKey(KeyEvent& key) const {
    switch (key.code) {
        case KeyCode::Back: return;
        case KeyCode::Text: send({.kind = Kind::TypeText, .text = key.text}); break;
        case KeyCode::Backspace: send({.kind = Kind::PressBackspace}); break;
        case KeyCode::Enter: send({.kind = Kind::PressEnter}); break;
    }
    key.stopPropagation();
}

// From the page

void WebView::onMessage(const Message& message) {
    keepForFrame();
    switch (message.kind) {
        case Kind::MayNavigate: return answer(message);
        case Kind::Started: return report(callbacks_.didStart, message);
        case Kind::Cancelled: return report(callbacks_.didCancel, message);
        case Kind::Failed: return report(callbacks_.didFail, message);
        case Kind::Finished: return report(callbacks_.didFinish, message);
        case Kind::Picture: return showPicture(message.x, message.y);
        case Kind::Lost: return onBrowserLost();
        case Kind::History:
            canGoBack_ = message.x;
            canGoForward_ = message.y;
            return;
        default: return;
    }
}

void WebView::answer(const Message& question) {
    // Copied, because the callback may call `setCallbacks` and so replace the very function that
    // is running.
    const auto shouldStart = callbacks_.shouldStart;
    // Clamped because `substr` throws when it starts beyond the end. With `x` at 12 and a text of
    // 30 bytes, the URL takes 12 and the referrer 18.
    const auto urlSize = static_cast<std::size_t>(std::clamp<int>(question.x, 0, question.text.size()));
    const Navigation navigation{question.text.substr(0, urlSize), question.text.substr(urlSize),
                                question.y != 0};
    send({.kind = Kind::Answer, .number = question.number, .x = !shouldStart || shouldStart(navigation)});
}

/// What was under way when a newer load was asked for must not pass for that load's outcome.
void WebView::report(UrlCallback callback, const Message& message) const {
    if (callback && message.number == loadCount_) callback(message.text);
}

void WebView::showPicture(int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    if (!picture_ || picture_->getPixelSize() != size) picture_ = blankPicture(size);
    pixels_.resize(std::size_t{web::kBytesPerPixel} * wholePixels(size.width) * wholePixels(size.height));
    if (picture_ && browser().readPicture(page_, pixels_)) fill(*picture_, pixels_);
    // Sent only after the read, since the page may then draw over the shared picture, and sent
    // even when the read fails, since the page waits for it before it draws again.
    send({.kind = Kind::PictureTaken});
}

void WebView::onBrowserLost() {
    // Cleared before the callbacks run, so that a load started in one of them opens a new page.
    page_ = web::kNoPage;
    canGoBack_ = canGoForward_ = false;
    // The number comes from `loadCount_` because `reload` raises that without touching `request_`.
    // If `didFail` starts another load, the count moves on and `didFinish` is not called for the
    // lost one.
    const Message outcome{.number = loadCount_, .text = request_.kind == Kind::LoadUrl ? request_.text : ""};
    report(callbacks_.didFail, outcome);
    report(callbacks_.didFinish, outcome);
}

/// A picture from before a change of size is not stretched: it hangs from the top-left corner.
void WebView::draw(Canvas& canvas) {
    if (!picture_) return;
    const Size size = picture_->getPixelSize();
    canvas.drawTexture(*picture_, {{}, size}, {{0, getContentSize().height - size.height}, size});
}

}  // namespace kivra::ui
