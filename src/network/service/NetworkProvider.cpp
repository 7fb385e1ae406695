#include "network/service/NetworkProvider.h"

#include <algorithm>
#include <utility>

#include "contract/Assertion.h"

namespace http_communication {
namespace {

constexpr char kResponseTimerKey[] = "ResponseTimeout";
constexpr char kRetryTimerKey[] = "RetryTimeout";
constexpr int kStatusTooManyRequests = 429;

/// A request that the server calls wrong would be just as wrong the next time.
bool isRetryAllowed(int code) {
    const bool isClientError = code >= 400 && code < 500;
    return !isClientError || code == kStatusTimeout || code == kStatusTooManyRequests;
}

kivra::HttpMethod toEngineMethod(HttpRequestType type) {
    switch (type) {
        case HttpRequestType::POST: return kivra::HttpMethod::Post;
        case HttpRequestType::GET: return kivra::HttpMethod::Get;
    }
    common::assertionFailed();
    return kivra::HttpMethod::Unknown;
}

template <class Message>
std::shared_ptr<Message> addressedTo(const NetworkUserData& requester) {
    auto message = std::make_shared<Message>();
    message->requestId = requester.requestId;
    message->appId = requester.appId;
    message->appName = requester.appName;
    return message;
}

}  // namespace

NetworkProvider::NetworkProvider() {
    common::NetworkConnectivity::addListener(this);
}

NetworkProvider::~NetworkProvider() {
    common::NetworkConnectivity::removeListener(this);
}

void NetworkProvider::sendRequest(const HttpNetworkRequest& request) {
    if (pushToQueue(request)) return;
    common::verify(request.userData);

    const Ticket ticket = ++lastTicket_;
    RequestData& data = inFlight_[ticket];
    data.transfer = {toEngineMethod(request.method), request.url, request.headers, request.body,
                     request.repeatable};
    data.userData = request.userData;
    data.lock = request.lock;
    startTransfer(ticket);
    data.timer.start([this, ticket](float) { responseTimeout(ticket); }, responseTimeout_, false,
                     kResponseTimerKey);
}

void NetworkProvider::onNetworkConnectionStatus(const NetworkConnectionStatus& status) {
    if (status.connected) return;
    clearRequests(status.senderId);
    heldByAppName_.erase(status.senderName);
}

void NetworkProvider::disconnect() {
    inFlight_.clear();
    heldByAppName_.clear();
    http_.reset();
}

void NetworkProvider::onNetworkStatusNotification(
    std::shared_ptr<NetworkConnectionStatusNotification> notification) {
    if (client_) client_->onNetworkStatus(std::move(notification));
}

bool NetworkProvider::pushToQueue(const HttpNetworkRequest& request) {
    const auto isLocking = [](const auto& entry) { return entry.second.lock; };
    if (!request.sync || std::ranges::none_of(inFlight_, isLocking)) return false;
    heldByAppName_[request.senderName].push_back(request);
    return true;
}

void NetworkProvider::releaseHeldRequests() {
    // Those that another locking request still holds find their way back into the queues.
    for (const auto& [appName, requests] : std::exchange(heldByAppName_, {})) {
        for (const HttpNetworkRequest& request : requests) sendRequest(request);
    }
}

void NetworkProvider::startTransfer(Ticket ticket) {
    if (!http_) http_ = std::make_unique<kivra::HttpClient>();
    http_->send(inFlight_.at(ticket).transfer, [this, ticket](const kivra::HttpResponse& response) {
        onHttpRequestCompleted(ticket, response);
    });
}

void NetworkProvider::onHttpRequestCompleted(Ticket ticket, const kivra::HttpResponse& response) {
    if (!inFlight_.contains(ticket)) return;
    if (response.succeeded()) return finalizeRequest(ticket, response.status, response.error, response.body);
    const int code = response.status == 0 ? kNoStatus : response.status;
    // Whether the server carried out such a request only the game can find out, by asking how things stand.
    if (response.mayHaveArrived && !inFlight_.at(ticket).transfer.repeatable)
        return finalizeRequest(ticket, code, response.error);
    onHttpRequestError(ticket, code, response.error);
}

void NetworkProvider::onHttpRequestError(Ticket ticket, int code, const std::string& errorText) {
    RequestData& data = inFlight_.at(ticket);
    if (data.retries >= reconnectAttempts_ || !isRetryAllowed(code))
        return finalizeRequest(ticket, code, errorText);
    ++data.retries;
    data.timer.start([this, ticket](float) { onRetry(ticket); }, reconnectTimeout_, false, kRetryTimerKey);
}

void NetworkProvider::onRetry(Ticket ticket) {
    RequestData& data = inFlight_.at(ticket);
    data.timer.stop();
    startTransfer(ticket);
    if (client_ && data.userData)
        client_->onReconnect(addressedTo<NetworkReconnectNotification>(*data.userData));
}

void NetworkProvider::responseTimeout(Ticket ticket) {
    finalizeRequest(ticket, kStatusTimeout, "");
}

void NetworkProvider::finalizeRequest(Ticket ticket, int code, std::string errorText, std::string body) {
    const auto ended = inFlight_.extract(ticket);
    const RequestData& data = ended.mapped();
    if (common::verify(data.userData) && client_) {
        auto response = addressedTo<HttpNetworkResponse>(*data.userData);
        response->responseCode = code;
        response->errorText = std::move(errorText);
        response->data = std::move(body);
        client_->onResponse(std::move(response));
    }
    if (data.lock) releaseHeldRequests();
}

void NetworkProvider::clearRequests(int appId) {
    std::erase_if(inFlight_, [appId](const auto& entry) {
        const RequestData& data = entry.second;
        return !data.lock && data.userData && data.userData->appId == appId;
    });
}

}  // namespace http_communication
