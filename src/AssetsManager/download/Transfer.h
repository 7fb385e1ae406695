// The updater's use of libcurl: http and https only, with verified certificates.

#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

namespace assets_manager::kivra {

/// One request and its answer. It fails when it stalls for five seconds.
class Transfer {
public:
    /// Takes the next bytes of the body; false fails the transfer.
    using Sink = std::function<bool(std::string_view bytes)>;

    /// A time-out of 0 seconds leaves libcurl's own.
    Transfer(const std::string& url, int connectionTimeout, Sink sink = {});
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// False when libcurl could not make it.
    bool isValid() const { return handle_ != nullptr; }

    void askForHeaderOnly();
    void askForFirstByte();
    /// 0 asks for the whole file.
    void askFrom(std::int64_t offset);

    /// How the last run ended. Any status but 2xx is a failure.
    CURLcode result() const;
    long status() const;
    /// The length that the answer announced, or -1.
    std::int64_t contentLength() const;
    /// Why the transfer could not be started; CURLM_OK when it was.
    CURLMcode refusal() const { return refusal_; }

private:
    friend class Connections;

    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* self);
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle_.get(), option, value);
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), &curl_easy_cleanup};
    Sink sink_;
    CURLcode result_ = CURLE_FAILED_INIT;
    CURLMcode refusal_ = CURLM_OK;
};

/// Runs transfers side by side on the calling thread, and keeps their connections open for the next ones.
class Connections {
public:
    /// Another thread can abort the transfers through the token.
    Connections(long mostConnections, std::stop_token stop);

    /// Returns when every transfer has ended, or at once when stopped; the unfinished ones have then failed.
    CURLMcode run(std::span<Transfer* const> transfers);
    CURLMcode run(Transfer& transfer);

private:
    CURLMcode drive();
    void collectResults();

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
    std::stop_token stop_;
};

}  // namespace assets_manager::kivra
