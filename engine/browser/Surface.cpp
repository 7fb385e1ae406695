/*
 * Stands in for a window between WebKit and the engine. A finished picture arrives in `publish`,
 * is copied into the page's part of a shared file, and is announced by a message with its size.
 * WebKit is told that the frame is complete when the engine has taken the picture, which holds
 * drawing to the engine's pace. Touches and keys go the other way, as events dispatched to the
 * view backend.
 */
#include "engine/browser/Surface.h"

#include <fcntl.h>
#include <unistd.h>
#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>

#include <utility>

namespace kivra::browser {
namespace {

uint32_t nowInMilliseconds() {
    // The cast keeps the low 32 bits, so the time wraps to 0 after about 49 days.
    return static_cast<uint32_t>(g_get_monotonic_time() / G_TIME_SPAN_MILLISECOND);
}

/// False for a picture that is too large, or whose rows are padded.
bool writePicture(web::PageId page, wl_shm_buffer* picture) {
    const int pitch = wl_shm_buffer_get_stride(picture);
    // Multiplied in 64 bits, since the product of two ints could overflow before it is compared.
    const auto size = std::int64_t{pitch} * wl_shm_buffer_get_height(picture);
    // Rows must follow each other without a gap, because the message gives width and height but no
    // pitch. At 4 bytes a pixel, a picture 100 wide must have a pitch of exactly 400.
    if (size > web::kPictureRoom || pitch != wl_shm_buffer_get_width(picture) * web::kBytesPerPixel)
        return false;
    // A short write counts as a failure too, so a picture that is cut off is not announced.
    return pwrite(web::kPicturesDescriptor, wl_shm_buffer_get_data(picture), size,
                  web::pictureOffset(page)) == size;
}

}  // namespace

bool Surface::initialize() {
    return wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
}

Surface::Surface(web::PageId page, Link link) : page_(page), link_(std::move(link)) {
    // Static, because the exporter keeps the pointer to it after the constructor has returned.
    static constexpr wpe_view_backend_exportable_fdo_client kClient{
        .export_shm_buffer = [](void* self, wpe_fdo_shm_exported_buffer* buffer) {
            static_cast<Surface*>(self)->publish(buffer);
        }};
    // The size of 1 by 1 is a start, until `resize` gives the real one. The exporter also holds
    // `this`, so the surface must stay where it is.
    exporter_ = wpe_view_backend_exportable_fdo_create(&kClient, this, 1, 1);
    backend_ = wpe_view_backend_exportable_fdo_get_view_backend(exporter_);
    // A page that the engine hides must go on drawing, for it is shown the moment that it has loaded.
    wpe_view_backend_add_activity_state(backend_, wpe_view_activity_state_visible |
                                                      wpe_view_activity_state_focused |
                                                      wpe_view_activity_state_in_window);
}

Surface::~Surface() {
    wpe_view_backend_exportable_fdo_destroy(exporter_);
    // Gives back the storage of this page's pictures but keeps the file's length, so the offsets
    // of other pages still hold.
    fallocate(web::kPicturesDescriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, web::pictureOffset(page_),
              web::kPictureRoom);
}

WebKitWebViewBackend* Surface::handOver() {
    return webkit_web_view_backend_new(
        backend_, [](gpointer self) { delete static_cast<Surface*>(self); }, this);
}

void Surface::resize(int width, int height) {
    wpe_view_backend_dispatch_set_size(backend_, width, height);
}

void Surface::publish(wpe_fdo_shm_exported_buffer* buffer) {
    wl_shm_buffer* picture = wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer);
    // The size is read before the buffer is released, after which `picture` must not be used.
    const Message news{
        .kind = Kind::Picture, .x = wl_shm_buffer_get_width(picture), .y = wl_shm_buffer_get_height(picture)};
    const bool written = writePicture(page_, picture);
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(exporter_, buffer);
    // A picture that was not written is not announced, so no answer would come for it. The frame
    // is completed here instead, or the page would wait forever.
    written ? link_.send(news) : onPictureTaken();
}

void Surface::onPictureTaken() {
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(exporter_);
}

void Surface::touch(wpe_input_touch_event_type type, int x, int y) {
    const wpe_input_touch_event_raw finger{.type = type, .time = nowInMilliseconds(), .x = x, .y = y};
    // The event points to `finger` on the stack, so it is good for the duration of the dispatch.
    wpe_input_touch_event event{
        .touchpoints = &finger, .touchpoints_length = 1, .type = type, .time = finger.time};
    wpe_view_backend_dispatch_touch_event(backend_, &event);
}

void Surface::type(const std::string& text) {
    // The loop steps by the length that each first byte declares, and broken UTF-8 could lead it
    // past the end. Such text is dropped whole.
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) return;
    for (const char* character = text.c_str(); *character; character = g_utf8_next_char(character)) {
        press(wpe_unicode_to_key_code(g_utf8_get_char(character)));
    }
}

void Surface::press(uint32_t key) {
    // Down and then up, so that no key stays held.
    for (const bool pressed : {true, false}) {
        wpe_input_keyboard_event event{.time = nowInMilliseconds(), .key_code = key, .pressed = pressed};
        wpe_view_backend_dispatch_keyboard_event(backend_, &event);
    }
}

}  // namespace kivra::browser
