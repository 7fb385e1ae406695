/*
 * Turns the engine's messages into calls on one web view and the objects around it. An order
 * enters through `obey`, and `carryOut` passes it by kind to the loader, the gate, the surface or
 * WebKit itself. The surface is made first, since the view is built upon it, and the gate and the
 * loader then work on that finished view. Destruction runs the other way, so the view outlives
 * both of them.
 */
#include "engine/browser/Page.h"

namespace kivra::browser {
namespace {

WebKitWebView* createView(WebKitWebContext* context, Surface& surface) {
    // The view takes over the surface here, which is why `Page` holds a plain pointer and does not
    // delete it.
    WebKitWebView* view = webkit_web_view_new_with_context(surface.handOver(), context);
    // A document that comes back from that cache has no response by which to judge it.
    webkit_settings_set_enable_page_cache(webkit_web_view_get_settings(view), false);
    return view;
}

}  // namespace

/// A process that hangs would not notice that its view has gone.
void Page::EndView::operator()(WebKitWebView* view) const {
    webkit_web_view_terminate_web_process(view);
    g_object_unref(view);
}

Page::Page(WebKitWebContext* context, web::PageId id, const Link& link)
    : surface_(new Surface(id, link)),
      view_(createView(context, *surface_)),
      gate_(view_.get(), link),
      loader_(view_.get(), gate_, link) {}

void Page::obey(const Message& order) {
    carryOut(order);
    // Settling starts after the order has been given, so that the wait covers its effects.
    if (web::isWork(order.kind)) loader_.settle();
}

void Page::carryOut(const Message& order) {
    WebKitWebView* view = view_.get();
    const auto& [kind, page, number, x, y, text] = order;
    switch (kind) {
        case Kind::LoadUrl: return loader_.loadUrl(number, text);
        // One text carries both strings, with `x` as the length of the base URL in bytes: at 20,
        // bytes 0 to 19 are the base URL and the rest is the HTML. An `x` beyond the end of the
        // text makes `substr` throw.
        case Kind::LoadHtml: return loader_.loadHtml(number, text.substr(x), text.substr(0, x));
        case Kind::LoadFile: return loadFile(number, text);
        case Kind::Reload: return loader_.reload(number);
        case Kind::ScaleToFit: return loader_.setScalesToFit(x);
        case Kind::Answer: return gate_.answer(number, x);

        case Kind::Stop: return webkit_web_view_stop_loading(view);
        case Kind::GoBack: return webkit_web_view_go_back(view);
        case Kind::GoForward: return webkit_web_view_go_forward(view);
        case Kind::Evaluate:
            return webkit_web_view_run_javascript(view, text.c_str(), nullptr, nullptr, nullptr);

        case Kind::Resize: return surface_->resize(x, y);
        case Kind::PictureTaken: return surface_->onPictureTaken();
        case Kind::TouchDown: return surface_->touch(wpe_input_touch_event_type_down, x, y);
        case Kind::TouchMove: return surface_->touch(wpe_input_touch_event_type_motion, x, y);
        case Kind::TouchUp: return surface_->touch(wpe_input_touch_event_type_up, x, y);
        case Kind::TypeText: return surface_->type(text);
        case Kind::PressBackspace: return surface_->press(WPE_KEY_BackSpace);
        case Kind::PressEnter: return surface_->press(WPE_KEY_Return);
        default: return;
    }
}

void Page::loadFile(int number, const std::string& path) {
    const Owned<GFile> file(g_file_new_for_path(path.c_str()));
    g_autofree char* url = g_file_get_uri(file.get());
    gate_.permitFile(url);
    loader_.loadUrl(number, url);
}

}  // namespace kivra::browser
