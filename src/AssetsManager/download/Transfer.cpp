#include "AssetsManager/download/Transfer.h"

#include <array>

namespace assets_manager::kivra {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 2;
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 5;
constexpr int kLongestWaitMs = 1000;

}  // namespace

Transfer::Transfer(const std::string& url, int connectionTimeout, Sink sink) : sink_(std::move(sink)) {
    if (!handle_) return;
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectionTimeout));
    set(CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
}

void Transfer::askForHeaderOnly() {
    set(CURLOPT_NOBODY, 1L);
}

void Transfer::askForFirstByte() {
    set(CURLOPT_RANGE, "0-0");
}

void Transfer::askFrom(std::int64_t offset) {
    set(CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(offset));
}

CURLcode Transfer::result() const {
    return result_ == CURLE_OK && status() / 100 != 2 ? CURLE_HTTP_RETURNED_ERROR : result_;
}

long Transfer::status() const {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

std::int64_t Transfer::contentLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    const Transfer& transfer = *static_cast<Transfer*>(self);
    // The page that explains a refusal is no part of the file.
    const bool wanted = transfer.sink_ && transfer.status() / 100 == 2;
    return wanted && transfer.sink_({bytes, size * count}) ? size * count : 0;
}

Connections::Connections(long mostConnections, std::stop_token stop) : stop_(std::move(stop)) {
    curl_multi_setopt(multi_.get(), CURLMOPT_MAXCONNECTS, mostConnections);
}

CURLMcode Connections::run(std::span<Transfer* const> transfers) {
    for (Transfer* transfer : transfers) {
        transfer->result_ = CURLE_ABORTED_BY_CALLBACK;
        transfer->refusal_ = curl_multi_add_handle(multi_.get(), transfer->handle_.get());
    }
    const CURLMcode outcome = drive();
    collectResults();
    for (Transfer* transfer : transfers) curl_multi_remove_handle(multi_.get(), transfer->handle_.get());
    return outcome;
}

CURLMcode Connections::run(Transfer& transfer) {
    return run(std::array{&transfer});
}

CURLMcode Connections::drive() {
    const std::stop_callback wake(stop_, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop_.stop_requested()) {
        int running = 0;
        CURLMcode code = curl_multi_perform(multi_.get(), &running);
        if (code == CURLM_OK && running > 0) {
            code = curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
        }
        if (code != CURLM_OK || running == 0) return code;
    }
    return CURLM_OK;
}

void Connections::collectResults() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &waiting)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->result_ = message->data.result;
    }
}

}  // namespace assets_manager::kivra
