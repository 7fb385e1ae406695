#include "engine/http/HttpTransfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace kivra {
namespace {

using namespace std::string_view_literals;
using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kTemporaryRedirect = 307;
constexpr long kPermanentRedirect = 308;

std::atomic<int> transfersAlive = 0;

/// libcurl's refusals of a request that no server could be asked.
bool isUnsendable(CURLcode result) {
    return result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_URL_MALFORMAT;
}

bool breaksLine(std::string_view text) {
    return text.find_first_of("\r\n\0"sv) != text.npos;
}

/// "scheme://host:port"; empty when the text is no URL.
std::string originOf(const char* text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text, 0) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which) {
        char* found = nullptr;
        curl_url_get(url.get(), which, &found, CURLU_DEFAULT_PORT);
        const std::unique_ptr<char, void (*)(void*)> owner(found, curl_free);
        return std::string(found ? found : "");
    };
    return fmt::format("{}://{}:{}", part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT));
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, HttpOptions options, Report report)
    : request_(std::move(request)),
      options_(std::move(options)),
      report_(std::move(report)),
      deadline_(Clock::now() + options_.timeout) {
    ++transfersAlive;
}

HttpTransfer::~HttpTransfer() {
    --transfersAlive;
}

bool HttpTransfer::isAnyAlive() {
    return transfersAlive > 0;
}

CURL* HttpTransfer::begin(HttpSockets& sockets) {
    sockets_ = &sockets;
    if (const char* fault = findFault()) {
        report_({.error = fault, .reach = HttpReach::Unsendable});
        return nullptr;
    }
    body_.clear();
    hasGoneOut_ = false;
    applyOptions();
    applyRequest();
    return handle_.get();
}

bool HttpTransfer::finish(CURLcode result) {
    // Nothing of the request has gone out, so it goes again at once, on a connection of its own. One that
    // holds bytes even then fails the request as unsent.
    if (result == CURLE_ABORTED_BY_CALLBACK && std::exchange(foundStaleConnection_, false)) {
        if (!std::exchange(wantsFreshConnection_, true)) return false;
        report_({.error = "The server spoke before it was asked", .reach = HttpReach::Unsent});
        return true;
    }
    if (result == CURLE_ABORTED_BY_CALLBACK && std::exchange(refusedResend_, false)) {
        report_({.error = "The connection closed without an answer", .reach = HttpReach::Unanswered});
        return true;
    }
    if (result != CURLE_OK) {
        long sent = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_REQUEST_SIZE, &sent);
        report_({.error = describe(result), .reach = reachOf(result, sent)});
        return true;
    }
    dropConnectionIfItHoldsMore();
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (takeRedirect(status)) return false;

    HttpResponse response{
        .status = static_cast<int>(status), .body = std::move(body_), .reach = HttpReach::Answered};
    if (!response.succeeded()) response.error = fmt::format("The server answered with status {}", status);
    report_(std::move(response));
    return true;
}

HttpReach HttpTransfer::reachOf(CURLcode result, long bytesSent) const {
    if (isUnsendable(result)) return HttpReach::Unsendable;
    // A redirect that was followed means that the request has reached a server already.
    const bool mayHaveArrived = bytesSent > 0 || redirects_ > 0;
    return mayHaveArrived ? HttpReach::Unanswered : HttpReach::Unsent;
}

std::size_t HttpTransfer::onBytes(char* bytes, std::size_t /*size*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.body_.size() + count > self.options_.maxAnswerSize) return 0;
    self.body_.append(bytes, count);
    return count;
}

// An answer is read only for the request that it answers. Bytes that a kept connection holds before the
// request goes out belong to no request of ours: a gateway may have written an answer twice, or the server
// may be closing the connection. Read as this request's answer, they would shift every later answer by one.
// A connection made for this request holds no answer yet; what it may hold is TLS's own, such as the tickets
// that a server sends once the handshake is done.
//
// libcurl sends a request again by itself when a kept connection closes before a byte of its answer: to
// libcurl, the server must have closed it idle. It may as well have carried the request out and closed it
// after, as a gateway that fails does. That second send is refused, and the request is reported as gone out
// unanswered, so that whoever sent it knows that the server may have acted on it.
int HttpTransfer::onConnection(void* transfer, char*, char*, int remotePort, int localPort) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.hasGoneOut_) {
        self.refusedResend_ = true;
        return CURL_PREREQFUNC_ABORT;
    }
    long connectionsMade = 0;
    curl_easy_getinfo(self.handle_.get(), CURLINFO_NUM_CONNECTS, &connectionsMade);
    if (connectionsMade == 0 && self.sockets_->holdsBytes(localPort, remotePort)) {
        self.sockets_->close(localPort, remotePort);
        self.foundStaleConnection_ = true;
        return CURL_PREREQFUNC_ABORT;
    }
    self.hasGoneOut_ = true;
    return CURL_PREREQFUNC_OK;
}

// Bytes after the answer's end are no part of it, and would be read as the next answer.
void HttpTransfer::dropConnectionIfItHoldsMore() {
    long localPort = 0;
    long remotePort = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_LOCAL_PORT, &localPort);
    curl_easy_getinfo(handle_.get(), CURLINFO_PRIMARY_PORT, &remotePort);
    const auto local = static_cast<int>(localPort);
    const auto remote = static_cast<int>(remotePort);
    if (sockets_->holdsBytes(local, remote)) sockets_->close(local, remote);
}

const char* HttpTransfer::findFault() const {
    if (!handle_) return "Out of memory";
    if (request_.method == HttpMethod::Unknown) return "The method is unknown";
    if (breaksLine(request_.url)) return "The URL holds a line break";
    if (std::ranges::any_of(request_.headers, breaksLine)) return "A header holds a line break";
    return nullptr;
}

void HttpTransfer::applyOptions() {
    CURL* const handle = handle_.get();
    const auto timeLeft = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
    // To libcurl, a time-out of 0 is none at all.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max<long>(timeLeft.count(), 1));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, onConnection);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
    sockets_->keep(handle);
    if (!options_.trustedCertificates.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, options_.trustedCertificates.c_str());
    }
}

void HttpTransfer::applyRequest() {
    CURL* const handle = handle_.get();
    // An empty "Expect" keeps libcurl from asking leave to send a large body, which costs a round trip.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& line : request_.headers) curl_slist_append(headers_.get(), line.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(handle, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, request_.sendOnce || wantsFreshConnection_ ? 1L : 0L);

    if (request_.method == HttpMethod::Post) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request_.body.data());
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }
}

// libcurl would follow a redirect to any host and take the player's token along.
bool HttpTransfer::takeRedirect(long status) {
    const char* target = nullptr;
    curl_easy_getinfo(handle_.get(), CURLINFO_REDIRECT_URL, &target);
    if (!target || request_.sendOnce || ++redirects_ > kMaxRedirects) return false;
    if (const auto origin = originOf(target); origin.empty() || origin != originOf(request_.url.c_str())) {
        return false;
    }
    request_.url = target;
    if (status != kTemporaryRedirect && status != kPermanentRedirect) request_.method = HttpMethod::Get;
    return true;
}

std::string HttpTransfer::describe(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) return "The answer is too large";
    return error_[0] ? error_ : curl_easy_strerror(result);
}

}  // namespace kivra
