#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/http/HttpClient.h"
#include "engine/http/HttpSockets.h"

namespace kivra {

/// One request on its way through libcurl, redirects included. It belongs to the worker's thread.
class HttpTransfer {
public:
    using Report = std::function<void(HttpResponse)>;

    HttpTransfer(HttpRequest request, HttpOptions options, Report report);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Whether any transfer exists. Any thread may ask.
    static bool isAnyAlive();

    /// Sets up the next exchange with the server, on sockets that the book keeps. Null, after reporting why,
    /// for a request that must not be sent.
    CURL* begin(HttpSockets& sockets);
    /// Takes the result of an exchange. True when it was reported; false when a redirect calls for another.
    bool finish(CURLcode result);

private:
    static std::size_t onBytes(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static int onConnection(void* transfer, char* remoteIp, char* localIp, int remotePort, int localPort);

    const char* findFault() const;
    void applyOptions();
    void applyRequest();
    bool takeRedirect(long status);
    void dropConnectionIfItHoldsMore();
    HttpReach reachOf(CURLcode failure, long bytesSent) const;
    std::string describe(CURLcode result) const;

    HttpRequest request_;
    HttpOptions options_;
    Report report_;
    std::chrono::steady_clock::time_point deadline_;
    HttpSockets* sockets_ = nullptr;
    int redirects_ = 0;
    /// The connection that was to carry the request held bytes before it went out.
    bool foundStaleConnection_ = false;
    bool wantsFreshConnection_ = false;
    /// The request of this exchange has gone out once, so any other send is libcurl's own.
    bool hasGoneOut_ = false;
    bool refusedResend_ = false;
    std::string body_;
    char error_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace kivra
