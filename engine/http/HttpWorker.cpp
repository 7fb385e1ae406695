/*
 * Runs HTTP transfers on one thread through a single curl multi handle. Other threads queue a
 * transfer under the mutex and wake the loop, which starts what is queued, lets libcurl move
 * bytes, settles what has ended and sleeps again. A transfer that meets a redirect goes back
 * through begin for its next exchange.
 */
#include "engine/http/HttpWorker.h"

#include <utility>

namespace kivra {
namespace {

// A submission, a socket and libcurl's own timers all end the wait sooner.
constexpr int kLongestWaitMs = 60'000;

CURLM* createMulti() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

HttpWorker::HttpWorker()
    : multi_(createMulti(), curl_multi_cleanup),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

HttpWorker::~HttpWorker() {
    // The stop comes before the wakeup, or the loop could wake, see no stop and sleep again. The
    // thread is the last member, so it is joined before the pool and the sockets are destroyed.
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
}

void HttpWorker::submit(std::unique_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(mutex_);
    submitted_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_.get());
}

void HttpWorker::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        beginSubmitted();
        int stillRunning = 0;
        curl_multi_perform(multi_.get(), &stillRunning);
        finishEnded();
        curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
    }
    // Detaches the easy handles while both sides still exist, because running_ frees them before
    // multi_ is cleaned up.
    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
}

void HttpWorker::beginSubmitted() {
    // Only the swap is locked, so submit never waits while transfers are being set up.
    std::unique_lock lock(mutex_);
    auto transfers = std::exchange(submitted_, {});
    lock.unlock();
    for (auto& transfer : transfers) begin(std::move(transfer));
}

void HttpWorker::begin(std::unique_ptr<HttpTransfer> transfer) {
    if (CURL* handle = transfer->begin(sockets_)) {
        curl_multi_add_handle(multi_.get(), handle);
        running_.emplace(handle, std::move(transfer));
    }
}

void HttpWorker::finishEnded() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
        // Copied first, because removing the handle invalidates the message.
        const CURLcode result = message->data.result;
        auto ended = running_.extract(message->easy_handle);
        curl_multi_remove_handle(multi_.get(), ended.key());
        if (!ended.mapped()->finish(result)) begin(std::move(ended.mapped()));
    }
}

}  // namespace kivra
