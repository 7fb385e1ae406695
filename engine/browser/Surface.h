#pragma once

#include <wpe/webkit.h>

#include <string>

#include "engine/browser/Link.h"

struct wpe_fdo_shm_exported_buffer;
struct wpe_view_backend_exportable_fdo;

namespace kivra::browser {

/// What a page has in place of a window. Its pictures go to the engine one at a time, and the engine's
/// touches and keys come in through it.
class Surface {
public:
    /// Once, before the first surface. False when WebKit has nothing to draw on.
    static bool initialize();

    Surface(web::PageId page, Link link);
    Surface(const Surface&) = delete;
    ~Surface();

    /// For a web view, which takes the surface over and deletes it.
    WebKitWebViewBackend* handOver();

    void resize(int width, int height);
    void onPictureTaken();

    void touch(wpe_input_touch_event_type type, int x, int y);
    void type(const std::string& text);
    /// One of the WPE_KEY constants.
    void press(uint32_t key);

private:
    void publish(wpe_fdo_shm_exported_buffer* buffer);

    web::PageId page_;
    Link link_;
    wpe_view_backend_exportable_fdo* exporter_;
    wpe_view_backend* backend_;
};

}  // namespace kivra::browser
